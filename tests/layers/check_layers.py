#!/usr/bin/env python3
"""Keeps the include layers: reads the layer table of CONVENTIONS.md, every
include of the sources and every import of the Python modules, and fails, naming
file and line, on an include or import the table does not allow, on a system header
outside the backends, their entry points and the folders that may include a backend,
on two folders that include each other, on a Python module found only by a path set
by hand, on a file in backends/ that is neither code nor built into the program, and
on a line past 100 columns.
Usage: check_layers.py [--root DIR]"""
import argparse
import ast
import os
import re
import subprocess
import sys

CONVENTIONS = "CONVENTIONS.md"
TABLE_HEADING = "## Layers and folders"
SYSTEM = "<system>"
# Folders under backends/ that are no backend, so <system> never names them.
SHARED_BACKEND_FOLDERS = {"common", "headless"}
SOURCE_SUFFIXES = (".c", ".cpp", ".h", ".hpp", ".rc", ".rc.in")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
BACKTICKED = re.compile(r"`([^`]*)`")
# What a backend's folder may hold: its code, and what is built into the program with it
# (the resource script and the manifest it embeds, the page, its style and its JavaScript glue).
BACKEND_FILE_SUFFIXES = (".cpp", ".h", ".rc.in", ".manifest.in", ".html.in", ".css", ".js")
BACKEND_BUILD_FILE = "CMakeLists.txt"

MAX_COLUMNS = 100
# What the column limit holds for, by the name's ending once a configured file's
# ".in" is dropped: C++, CMake, Python, JavaScript, shell, NSIS, YAML, hand-written
# JSON and the prose of Markdown, whose tables may run wider.
MEASURED_SUFFIXES = (".c", ".cpp", ".h", ".hpp", ".rc", ".cmake", "CMakeLists.txt", ".py", ".js",
                     ".mjs", ".sh", ".nsi", ".nsh", ".yml", ".yaml", ".json", ".webmanifest",
                     ".md")
# Scripts without a suffix, known by their first line.
MEASURED_SHEBANG = re.compile(r"#!.*\b(sh|bash|python3?)\b")
# Written by tools, not by hand: npm's lock file, the changelog dch keeps, the fuzzers' inputs.
UNMEASURED = re.compile(r"(^|/)package-lock\.json$|^debian/changelog$|^fuzz/corpus/")

# Headers of an operating system or a windowing library, by their name as
# included, lower-cased. Windows spells its headers in any case.
SYSTEM_HEADERS = [
    re.compile(pattern) for pattern in (
        r"sdl",  # SDL.h, SDL_video.h, SDL2/SDL.h
        r"emscripten",
        r"x11/", r"xcb/", r"wayland-", r"xkbcommon/", r"libdecor",
        r"gl/", r"gles\d*/", r"egl/", r"vulkan/",
        r"win[a-z0-9]*\.h$",  # windows.h, winver.h, winuser.h, winsock2.h
        r"[a-z0-9]+api\.h$",  # shellapi.h, timeapi.h, processthreadsapi.h
        r"(mmsystem|mmreg|shlobj|shlwapi|shobjidl|xinput|dinput|dwmapi|commctrl|commdlg"
        r"|objbase|ole2|versionhelpers|dbghelp|psapi|tlhelp32|hidsdi|setupapi|uxtheme"
        r"|imm|dsound|xaudio2|audioclient|mmdeviceapi|d3d\w*|dxgi\w*)\.h$",
        r"(unistd|poll|fcntl|dlfcn|pthread|termios|dirent|spawn|pwd|grp)\.h$",
        r"(sys|arpa|netinet|net)/",
    )
]


class TableError(Exception):
    pass


class Row:
    def __init__(self, folder, may_include, line, includes_a_backend):
        self.folder = folder
        self.may_include = may_include
        self.line = line
        self.includes_a_backend = includes_a_backend


def backend_names(root):
    folder = os.path.join(root, "backends")
    if not os.path.isdir(folder):
        return []
    return sorted(name for name in os.listdir(folder)
                  if os.path.isdir(os.path.join(folder, name))
                  and name not in SHARED_BACKEND_FOLDERS)


def folders_in(cell, line):
    folders = BACKTICKED.findall(cell)
    for folder in folders:
        if not folder.endswith("/"):
            raise TableError(f"{CONVENTIONS}:{line}: `{folder}` is no folder (no trailing /)")
    return folders


def read_table(root):
    """The rows of the layer table, with <system> bound to each backend in turn."""
    with open(os.path.join(root, CONVENTIONS), encoding="utf-8") as file:
        lines = file.read().splitlines()
    try:
        start = lines.index(TABLE_HEADING)
    except ValueError:
        raise TableError(f"{CONVENTIONS}: no heading '{TABLE_HEADING}'") from None
    table = []
    for number, text in enumerate(lines[start + 1:], start + 2):
        if text.startswith("## ") or (table and not text.startswith("|")):
            break
        if text.startswith("|"):
            table.append((number, [cell.strip() for cell in text.strip().strip("|").split("|")]))
    body = table[2:]  # past the heading and the rule
    if not body:
        raise TableError(f"{CONVENTIONS}:{start + 1}: no table under '{TABLE_HEADING}'")
    systems = backend_names(root)
    rows = {}
    for number, cells in body:
        if len(cells) != 3:
            raise TableError(f"{CONVENTIONS}:{number}: a row has three columns")
        folder = folders_in(cells[0], number)
        if len(folder) != 1:
            raise TableError(f"{CONVENTIONS}:{number}: the first column names one folder")
        listed = [] if cells[2] == "nothing" else folders_in(cells[2], number)
        if not listed and cells[2] != "nothing":
            raise TableError(f"{CONVENTIONS}:{number}: 'may include' lists folders or 'nothing'")
        bound = SYSTEM in folder[0]
        if not bound and any(SYSTEM in entry for entry in listed):
            raise TableError(f"{CONVENTIONS}:{number}: {SYSTEM} is listed but not in the folder")
        for system in systems if bound else [None]:
            name = folder[0].replace(SYSTEM, system) if bound else folder[0]
            if name in rows:
                raise TableError(f"{CONVENTIONS}:{number}: `{name}` has a row already")
            may = [entry.replace(SYSTEM, system) if bound else entry for entry in listed]
            backends = {"backends/"} | {f"backends/{other}/" for other in systems}
            rows[name] = Row(name, may, number, any(entry in backends for entry in may))
    return rows


def row_of(path, rows):
    """The row whose folder is the longest prefix of the path, if any."""
    owners = [folder for folder in rows if path.startswith(folder)]
    return rows[max(owners, key=len)] if owners else None


def reaches(row, path, rows):
    """Whether a file of the row may include the file at path: a listed folder
    with a row of its own stands for that row's files, one without a row for
    everything under it."""
    target = row_of(path, rows)
    if target is row:
        return True
    for entry in row.may_include:
        if entry in rows:
            if target is not None and target.folder == entry:
                return True
        elif path.startswith(entry):
            return True
    return False


def table_reaches(row, other, rows):
    """Whether the table lets files of the row include some of the other row's."""
    for entry in row.may_include:
        if entry == other.folder:
            return True
        if entry not in rows and (other.folder.startswith(entry) or row_of(entry, rows) is other):
            return True
    return False


def is_system_header(name):
    name = name.lower()
    return any(pattern.match(name) for pattern in SYSTEM_HEADERS)


# A backend's headers name its system's types, so a folder that may include a
# backend may include the system's headers too.
def may_use_system_headers(row):
    return row.includes_a_backend or row.folder.startswith(("backends/", "app/"))


def files(root):
    for folder, subfolders, names in os.walk(root):
        # Build trees hold generated and third-party sources of their own.
        subfolders[:] = sorted(
            name for name in subfolders
            if not name.startswith(".") and name != "node_modules"
            and not os.path.isfile(os.path.join(folder, name, "CMakeCache.txt")))
        for name in sorted(names):
            yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def sources(root):
    return (path for path in files(root) if path.endswith(SOURCE_SUFFIXES))


def python_modules(root):
    return (path for path in files(root) if path.endswith(".py"))


def tracked_files(root):
    """The files git tracks, or every file where there is no git (a made-up tree,
    an unpacked source)."""
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z"], capture_output=True,
                            check=False)
    if listed.returncode != 0:
        return list(files(root))
    return [path for path in listed.stdout.decode().split("\0")
            if path and os.path.isfile(os.path.join(root, path))]


def is_measured(root, path):
    if UNMEASURED.search(path):
        return False
    if path.removesuffix(".in").endswith(MEASURED_SUFFIXES):
        return True
    if "." in os.path.basename(path):
        return False
    with open(os.path.join(root, path), "rb") as file:
        first = file.readline().decode("utf-8", errors="replace")
    return bool(MEASURED_SHEBANG.match(first))


def long_lines(root):
    problems = []
    for path in tracked_files(root):
        if not is_measured(root, path):
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as file:
            for number, text in enumerate(file, 1):
                text = text.rstrip("\n")
                if len(text) > MAX_COLUMNS and not (path.endswith(".md") and text.startswith("|")):
                    problems.append(f"{path}:{number}: runs to {len(text)} columns, past the "
                                    f"{MAX_COLUMNS} of {CONVENTIONS}")
    return problems


def shipping_in_backends(root):
    """Files in backends/ that are neither code nor built into the program."""
    return [f"{path}:1: is neither code nor built into the program; what ships the game "
            f"goes to packaging/"
            for path in files(root)
            if path.startswith("backends/") and not path.endswith(BACKEND_FILE_SUFFIXES)
            and os.path.basename(path) != BACKEND_BUILD_FILE]


def resolve(root, including, kind, name):
    """The repository file an include names, as the compiler finds it (a quoted
    name beside the including file first, then from the root), or None."""
    candidates = [name]
    if kind == '"':
        candidates.insert(0, os.path.join(os.path.dirname(including), name))
    for candidate in candidates:
        path = os.path.normpath(candidate).replace(os.sep, "/")
        if not path.startswith("../") and os.path.isfile(os.path.join(root, path)):
            return path
    return None


SYSTEM_HEADER = "system header"
HAND_SET_PATH = "hand-set path"


class Reference:
    """An include or an import: its line, how it reads, the repository file it
    names (None for a system, third-party or standard one) and, for those, what
    it is: SYSTEM_HEADER, HAND_SET_PATH or None."""

    def __init__(self, line, shown, target, outside=None):
        self.line = line
        self.shown = shown
        self.target = target
        self.outside = outside


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as file:
        for number, text in enumerate(file, 1):
            match = INCLUDE.match(text)
            if match:
                kind, name = match.group(1), match.group(2)
                shown = f"{kind}{name}{'>' if kind == '<' else kind}"
                target = resolve(root, path, kind, name)
                system = target is None and is_system_header(name)
                yield Reference(number, f"includes {shown}", target,
                                SYSTEM_HEADER if system else None)


def import_roots(root, path):
    """Where Python finds the modules a file names: beside it, above its package
    when it lies in one (the folder its scripts run from), and the root."""
    folder = os.path.dirname(path)
    above = folder
    while above and os.path.isfile(os.path.join(root, above, "__init__.py")):
        above = os.path.dirname(above)
    return [folder, above, ""]


def module_file(root, base, dotted):
    stem = os.path.join(base, *dotted.split("."))
    for candidate in (stem + ".py", os.path.join(stem, "__init__.py")):
        if os.path.isfile(os.path.join(root, candidate)):
            return os.path.normpath(candidate).replace(os.sep, "/")
    return None


def imported_names(tree):
    """(line, the module named, the dotted names it may bring, likeliest first) per import."""
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            for alias in node.names:
                yield node.lineno, alias.name, [alias.name]
        elif isinstance(node, ast.ImportFrom) and node.level == 0 and node.module:
            yield node.lineno, node.module, [f"{node.module}.{alias.name}" for alias in
                                              node.names] + [node.module]


def imports(root, path, stems):
    """The imports of a Python module; one that names no file from where Python
    looks, but a module of the repository elsewhere, works only by a hand-set path."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as file:
        tree = ast.parse(file.read(), path)
    bases = import_roots(root, path)
    for number, module, candidates in imported_names(tree):
        found = (module_file(root, base, name) for base in bases for name in candidates)
        target = next((found_path for found_path in found if found_path), None)
        by_hand = target is None and module.split(".")[0] in stems
        yield Reference(number, f"imports {module}", target, HAND_SET_PATH if by_hand else None)


def module_stems(root):
    """The names a module or package of the repository could be imported by alone."""
    stems = set()
    for path in python_modules(root):
        name = os.path.basename(path)[:-3]
        stems.add(os.path.basename(os.path.dirname(path)) if name == "__init__" else name)
    return stems - set(sys.stdlib_module_names)


def reference_problems(path, row, reference, rows):
    """What is wrong with one include or import of a file of the row."""
    place = f"{path}:{reference.line}: {reference.shown}"
    problems = []
    if reference.outside == HAND_SET_PATH:
        problems.append(f"{place}, which only a hand-set path finds: name it from the "
                        f"repository's root")
    if reference.target is None:
        if reference.outside == SYSTEM_HEADER and not may_use_system_headers(row):
            problems.append(f"{place}, a {SYSTEM_HEADER}, which only backends/, app/ and the "
                            f"folders that may include a backend may")
    elif not reaches(row, reference.target, rows):
        target_row = row_of(reference.target, rows)
        where = f"`{target_row.folder}`" if target_row else "no folder of the table"
        problems.append(f"{place}, of {where}, which `{row.folder}` may not include")
    return problems


def check(root):
    rows = read_table(root)
    problems = []
    for name, row in rows.items():
        for other in rows.values():
            if name < other.folder and table_reaches(row, other, rows) \
                    and table_reaches(other, row, rows):
                problems.append(f"{CONVENTIONS}:{row.line}: the table lets `{name}` and "
                                f"`{other.folder}` include each other")
    # The first include from one row into another, by (from, to) folder.
    crossings = {}
    stems = module_stems(root)
    references = [(path, includes(root, path)) for path in sources(root)]
    references += [(path, imports(root, path, stems)) for path in python_modules(root)]
    for path, found in references:
        row = row_of(path, rows)
        if row is None:
            problems.append(f"{path}:1: lies in no folder of the layer table")
            continue
        for reference in found:
            problems += reference_problems(path, row, reference, rows)
            target_row = row_of(reference.target, rows) if reference.target else None
            if target_row is not None and target_row is not row:
                crossings.setdefault((row.folder, target_row.folder),
                                     (path, reference.line, reference.shown))
    for (source, target), (path, number, shown) in sorted(crossings.items()):
        back = crossings.get((target, source))
        if back and source < target:
            problems.append(f"{path}:{number}: `{source}` and `{target}` include each other: "
                            f"this {shown}, and {back[0]}:{back[1]} {back[2]}")
    return problems + shipping_in_backends(root) + long_lines(root)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                        help="the repository to check (default: this script's)")
    root = os.path.abspath(parser.parse_args().root)
    try:
        problems = check(root)
    except TableError as error:
        sys.exit(f"layers: {error}")
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(f"layers: {len(problems)} problem(s) against the layers of {CONVENTIONS}")
    print(f"layers: every include and import keeps the layers of {CONVENTIONS}, and no line "
          f"runs past {MAX_COLUMNS} columns")


if __name__ == "__main__":
    main()

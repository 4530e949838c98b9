#!/usr/bin/env python3
"""The installer under Wine. Silent, into the default folder: the game's files,
a Start menu shortcut and an uninstall record, and the game starts from there
with its 561 x 561 window and quits with Escape; while it runs, a second
install refuses. The silent uninstall then takes every file, the folder, the
shortcut and the record away. Silent again, into a folder named by /D= that
holds a file of the player's: the uninstall leaves that file alone.

Then an upgrade: the next version's installer, built by makensis alone from the
configured script with the version raised and a read-me that names it, installs
silently over this version and the player's file. One record then shows the new
version and the same build number, one Start menu shortcut remains, the game's
files are the new ones, the player's file stays and the game runs. This
version over the newer one is refused, silently with an exit code of its own
and with a message in Spanish otherwise; the newer one again repairs a removed
game; its uninstall leaves nothing of ours.

A folder of the player's, holding a README.txt and a carta.docx of their own,
chosen for the game, silently and then with the installer's pages: the game
goes into a folder "Brenmoor Snake" inside it, and the player's files stay
byte for byte through the install, the upgrade and the uninstall, which
leaves the folder as it was. Where that inner folder holds someone else's
files too, the install refuses with an exit code of its own and writes
nothing. An install into a new folder moves the game there: the old copy
goes, and one record remains."""

import argparse
import filecmp
import hashlib
import os
import pwd
import re
import shutil
import subprocess
import sys
import time

from tools.desktops.screen_checks import SIZE, TIMEOUT, Screenshot, is_title
from tools.desktops.x_session import CheckFailed, XSession, wait_for

# A whole install, or Wine's first start in a prefix, on a loaded machine.
WINE_TIMEOUT = 6 * TIMEOUT
# The uninstaller's copy of itself removes the files after the first has returned.
UNINSTALL_TIMEOUT = 3 * TIMEOUT
RETRY_KEY_AFTER = 3  # seconds: a page takes a key well within it

TITLE = "Brenmoor Snake"
EXE = "brenmoor-snake.exe"
UNINSTALLER = "desinstalar.exe"
RECORD_FILE = "desinstalar.dat"  # the list of what the install wrote
INSTALLED = {EXE, UNINSTALLER, RECORD_FILE, "README.txt", "LICENSE.txt", "LICENSE-font.txt"}
UNINSTALL_KEY = rf"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\{TITLE}"
RECORD = {
    "DisplayName": ("REG_SZ", TITLE),
    "Publisher": ("REG_SZ", "the Brenmoor Snake developers"),
    "NoModify": ("REG_DWORD", "0x1"),
    "NoRepair": ("REG_DWORD", "0x1"),
}
KEY_NOT_FOUND = b"Unable to find the specified registry key"
ABORTED = 2  # NSIS's exit code for an install the script stopped
PLAYERS_FILE = "mis-records.txt"
PLAYERS_TEXT = "1500 puntos\n"
CUSTOM_FOLDER = r"C:\Juegos\Serpiente"
CUSTOM_FOLDER_IN_PREFIX = ("Juegos", "Serpiente")
# A player's own files, of the names the game's own could take, in the folder they choose.
PLAYERS_FILES = {"README.txt": b"Mis notas\r\n", "carta.docx": bytes(range(256)) * 4}
PLAYERS_FOLDER = "Documentos"
# NSIS's Spanish captions end with a space.
SETUP_WINDOW = f"Instalación de {TITLE} "
UNINSTALL_WINDOW = f"Desinstalación de {TITLE} "


def check(condition, problem):
    if not condition:
        raise CheckFailed(problem)


class Installer:
    def __init__(self, session, setup):
        self.session = session
        self.setup = setup
        self.user = pwd.getpwuid(os.getuid()).pw_name  # Wine names the profile after it

    def wine(self, *command, check_code=True):
        result = self.session.run(["wine", *command], check=False, timeout=WINE_TIMEOUT)
        if check_code and result.returncode != 0:
            raise CheckFailed(f"wine {' '.join(command)} ended with {result.returncode}: "
                              f"{result.stderr.decode(errors='replace')}")
        return result

    def drive_c(self, *parts):
        return os.path.join(self.session.wine_prefix, "drive_c", *parts)

    def profile(self, *parts):
        return self.drive_c("users", self.user, *parts)

    def install(self, *options):
        return self.wine(self.setup, "/S", *options, check_code=False).returncode

    def record(self):
        """The uninstall record's values, name to (type, data); None without it."""
        query = self.wine("reg", "query", UNINSTALL_KEY, check_code=False)
        if query.returncode != 0:
            check(KEY_NOT_FOUND in query.stdout + query.stderr,
                  f"reg query ended with {query.returncode}: {query.stdout + query.stderr}")
            return None
        values = {}
        for line in query.stdout.decode(errors="replace").splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = (parts[1], parts[2])
        return values

    def uninstall(self, folder):
        """The uninstaller copies itself away and returns at once: done when
        its record and its own file are gone. Gives its first run's result."""
        result = self.wine(os.path.join(folder, UNINSTALLER), "/S")
        wait_for(lambda: not os.path.exists(os.path.join(folder, UNINSTALLER))
                 and self.record() is None, "the uninstaller to finish",
                 timeout=UNINSTALL_TIMEOUT)
        return result


def installed_folder(installer):
    """Where the installer puts the game unless told otherwise, on this machine."""
    return installer.profile("AppData", "Local", "Programs", TITLE)


def leave_players_file(folder):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, PLAYERS_FILE), "w") as players:
        players.write(PLAYERS_TEXT)


def players_file_kept(folder):
    with open(os.path.join(folder, PLAYERS_FILE)) as players:
        return players.read() == PLAYERS_TEXT


def files_in(folder):
    return set(os.listdir(folder)) if os.path.isdir(folder) else set()


def check_record(record, file_version, folder_windows, files_bytes):
    check(record is not None, "no uninstall record")
    for name, expected in dict(RECORD, DisplayVersion=("REG_SZ", file_version)).items():
        check(record.get(name) == expected, f"{name} is {record.get(name)}, not {expected}")
    check(record.get("DisplayIcon", ("", ""))[1].lower() == rf"{folder_windows}\{EXE}".lower(),
          f"DisplayIcon is {record.get('DisplayIcon')}")
    kind, size = record.get("EstimatedSize", ("", "0"))
    kib = int(size, 16)
    # The files the installer brought, the uninstaller aside, in KiB.
    check(kind == "REG_DWORD" and files_bytes // 1024 <= kib <= files_bytes // 1024 + 8,
          f"EstimatedSize is {record.get('EstimatedSize')} for {files_bytes} bytes")


def start_menu(installer):
    return installer.profile("AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                             "Programs")


def default_install(session, installer, build_exe, file_version):
    folder = installed_folder(installer)
    folder_windows = rf"C:\users\{installer.user}\AppData\Local\Programs\{TITLE}"
    code = installer.install()
    check(code == 0, f"the silent install ended with {code}")
    found = files_in(folder)
    check(found == INSTALLED, f"{folder} holds {sorted(found)}")
    check(filecmp.cmp(os.path.join(folder, EXE), build_exe, shallow=False),
          "the installed game is not the packed one")

    shortcut = os.path.join(start_menu(installer), f"{TITLE}.lnk")
    check(os.path.isfile(shortcut), f"no shortcut {shortcut}")
    with open(shortcut, "rb") as link:
        target = link.read()
    check(EXE.encode() in target or EXE.encode("utf-16-le") in target,
          f"the shortcut does not name {EXE}")
    host_menu = os.path.expanduser("~/.local/share/applications/wine")
    check(not any(TITLE in name for _, _, names in os.walk(host_menu) for name in names),
          "Wine copied the shortcut to this machine's menus")

    files_bytes = sum(os.path.getsize(os.path.join(folder, name))
                      for name in INSTALLED - {UNINSTALLER})
    check_record(installer.record(), file_version, folder_windows, files_bytes)

    game = session.launch_game(os.path.join(folder, EXE))
    game.focus()
    game.wait_for_window(is_title, "the installed game's title screen")
    check(game.geometry()[2:] == (SIZE, SIZE), f"the window is {game.geometry()[2:]}")
    code = installer.install()
    check(code == ABORTED, f"installing over the running game ended with {code}, not {ABORTED}")
    code = game.hold_until_exit("Escape")
    check(code == 0, f"Escape ended the installed game with {code}")

    installer.uninstall(folder)
    check(not os.path.exists(folder), f"the uninstall left {folder}")
    check(not os.path.exists(shortcut), "the uninstall left the shortcut")


def install_beside_players_file(installer):
    folder = installer.drive_c(*CUSTOM_FOLDER_IN_PREFIX)
    leave_players_file(folder)
    code = installer.install(f"/D={CUSTOM_FOLDER}")
    check(code == 0, f"the install into {CUSTOM_FOLDER} ended with {code}")
    check(files_in(folder) == {PLAYERS_FILE, TITLE}, f"{folder} holds {sorted(files_in(folder))}")
    game_folder = os.path.join(folder, TITLE)
    found = files_in(game_folder)
    check(found == INSTALLED, f"{game_folder} holds {sorted(found)}")
    location = (installer.record() or {}).get("InstallLocation")
    check(location == ("REG_SZ", rf"{CUSTOM_FOLDER}\{TITLE}"), f"InstallLocation is {location}")
    installer.uninstall(game_folder)
    found = files_in(folder)
    check(found == {PLAYERS_FILE}, f"after the uninstall {folder} holds {sorted(found)}")
    shutil.rmtree(installer.drive_c(CUSTOM_FOLDER_IN_PREFIX[0]))


def leave_players_files(folder):
    os.makedirs(folder, exist_ok=True)
    for name, content in PLAYERS_FILES.items():
        with open(os.path.join(folder, name), "wb") as players:
            players.write(content)


def check_players_files(folder, when):
    """The player's files, byte for byte, and nothing else of ours beside them."""
    found = files_in(folder) - {TITLE}
    check(found == set(PLAYERS_FILES), f"{when}, {folder} holds {sorted(files_in(folder))}")
    for name, content in PLAYERS_FILES.items():
        with open(os.path.join(folder, name), "rb") as players:
            kept = players.read()
        check(kept == content, f"{when}, the player's {name} is not theirs: sha256 "
              f"{hashlib.sha256(kept).hexdigest()[:16]}, {len(kept)} bytes")


def check_game_in(installer, folder_windows, folder, when):
    check(files_in(folder) == INSTALLED, f"{when}, {folder} holds {sorted(files_in(folder))}")
    location = (installer.record() or {}).get("InstallLocation")
    check(location == ("REG_SZ", folder_windows), f"{when}, InstallLocation is {location}")
    check(len(uninstall_records(installer)) == 1,
          f"{when}, records: {uninstall_records(installer)}")


class Pages:
    """The installer and the uninstaller driven through their pages with
    Return, as a player takes each page's default button."""

    def __init__(self, session):
        self.session = session

    def shot(self, window):
        """The window's picture, kept for a failure's report."""
        ppm = self.session.run(["import", "-window", str(window), "-depth", "8", "ppm:-"],
                               check=False).stdout
        if ppm:
            self.session.record("pages", Screenshot.from_ppm(ppm))

    def window(self, title):
        found = wait_for(lambda: [w for w in self.session.window_ids(title)
                                  if self.session.viewable(w)], f"the window \"{title}\"",
                         timeout=WINE_TIMEOUT)
        self.session.activate(found[0])
        return found[0]

    def gone(self, window):
        return window not in self.session.window_ids(".*")

    def press_return_until(self, window, done, what, timeout):
        """Return, again every few seconds until done: Wine can drop a key
        that comes while a page is being replaced."""
        presses = []

        def pressed_and_done():
            if done():
                return True
            if not presses or time.monotonic() - presses[-1] > RETRY_KEY_AFTER:
                self.shot(window)
                self.session.activate(window)
                self.session.press("Return")
                presses.append(time.monotonic())
            return False
        wait_for(pressed_and_done, what, timeout=timeout)

    def install(self, setup, folder_windows, record_path):
        """Licence and folder, each taken with Return, the files, then Finish,
        which starts the game."""
        process = self.session.spawn(["wine", setup, f"/D={folder_windows}"])
        window = self.window(SETUP_WINDOW)
        self.press_return_until(window, lambda: os.path.exists(record_path),
                                "the install's record", WINE_TIMEOUT)
        self.press_return_until(window, lambda: process.poll() is not None,
                                "the installer to finish", WINE_TIMEOUT)
        code = process.returncode
        check(code == 0, f"the install with its pages ended with {code}")
        game = wait_for(lambda: [w for w in self.session.window_ids(TITLE)
                                 if self.session.viewable(w)], "the game the finish page starts",
                        timeout=WINE_TIMEOUT)[0]
        self.session.activate(game)
        with self.session.held("Escape"):
            wait_for(lambda: self.gone(game), "Escape to end the game", timeout=WINE_TIMEOUT)

    def uninstall(self, installer, folder):
        """Its confirmation, the removal, then Close, each taken with Return."""
        self.session.spawn(["wine", os.path.join(folder, UNINSTALLER)])
        window = self.window(UNINSTALL_WINDOW)
        self.press_return_until(window, lambda: installer.record() is None, "the uninstall",
                                UNINSTALL_TIMEOUT)
        self.press_return_until(window, lambda: self.gone(window), "the uninstaller to close",
                                WINE_TIMEOUT)


def players_folder(session, installer, later, with_pages):
    """Into a folder of the player's documents, which holds a README.txt and a
    carta.docx: the install, the next version over it, and the uninstall. Not
    the prefix's Documents, which Wine links to this machine's home folder."""
    folder = installer.profile(PLAYERS_FOLDER)
    folder_windows = rf"C:\users\{installer.user}\{PLAYERS_FOLDER}"
    game_folder = os.path.join(folder, TITLE)
    game_folder_windows = rf"{folder_windows}\{TITLE}"
    leave_players_files(folder)
    how = "with its pages" if with_pages else "silent"
    pages = Pages(session)
    for step, setup in ((f"after the install {how}", installer.setup),
                        (f"after the upgrade {how}", later.setup)):
        if with_pages:
            pages.install(setup, folder_windows, os.path.join(game_folder, RECORD_FILE))
        else:
            code = Installer(session, setup).install(f"/D={folder_windows}")
            check(code == 0, f"{step}: the installer ended with {code}")
        check_players_files(folder, step)
        check_game_in(installer, game_folder_windows, game_folder, step)
    if with_pages:
        pages.uninstall(installer, game_folder)
    else:
        later.uninstall(game_folder)
    check_players_files(folder, f"after the uninstall {how}")
    check(not os.path.exists(game_folder), f"the uninstall {how} left {game_folder}")
    shutil.rmtree(folder)


def folder_taken(installer, code_wanted):
    """The inner folder holds someone else's file: the install writes nothing."""
    folder = installer.drive_c(*CUSTOM_FOLDER_IN_PREFIX)
    leave_players_files(folder)
    leave_players_file(os.path.join(folder, TITLE))
    code = installer.install(f"/D={CUSTOM_FOLDER}")
    check(code == code_wanted, f"the install into a taken folder ended with {code}, "
          f"not {code_wanted}")
    check_players_files(folder, "after the refused install")
    check(files_in(os.path.join(folder, TITLE)) == {PLAYERS_FILE},
          f"the refused install wrote {files_in(os.path.join(folder, TITLE))}")
    check(installer.record() is None, "the refused install left a record")
    shutil.rmtree(installer.drive_c(CUSTOM_FOLDER_IN_PREFIX[0]))


def moved(installer):
    """Installed again into another new folder: one copy, one record."""
    first = installer.drive_c("Juegos")
    first_windows = r"C:\Juegos"
    second = installer.drive_c("Otros", "Serpiente")
    second_windows = r"C:\Otros\Serpiente"
    check(installer.install(f"/D={first_windows}") == 0, f"the install into {first_windows}")
    check_game_in(installer, first_windows, first, "after the first install")
    check(installer.install(f"/D={second_windows}") == 0, f"the install into {second_windows}")
    check_game_in(installer, second_windows, second, "after the move")
    check(not os.path.exists(first), f"the move left {first}: {files_in(first)}")
    installer.uninstall(second)
    check(not os.path.exists(installer.drive_c("Otros")),
          "the uninstall left the folders the install made")


def replaced_once(text, pattern, replacement):
    """text with the one line that matches pattern replaced."""
    new, count = re.subn(pattern, lambda _: replacement, text, flags=re.MULTILINE)
    check(count == 1, f"{count} lines of the script match {pattern}")
    return new


def later_installer(args, later_version):
    """The installer of later_version: the configured script with the version,
    the package folder and the output raised, and the package's read-me, the
    one file that names the version, rewritten; built by makensis alone."""
    with open(args.script, encoding="utf-8") as source:
        script = source.read()
    package = re.search(r'^!define PACKAGE_DIR "(.*)"$', script, re.MULTILINE).group(1)
    later_package = os.path.join(args.work_dir, "package")
    shutil.copytree(package, later_package)
    readme = os.path.join(later_package, "README.txt")
    with open(readme, encoding="utf-8") as source:
        text = source.read()
    check(f"{TITLE} {args.version} " in text, f"README.txt does not name {args.version}")
    with open(readme, "w", encoding="utf-8") as target:
        target.write(text.replace(f"{TITLE} {args.version} ", f"{TITLE} {later_version} "))
    setup = os.path.join(args.work_dir, f"setup-{later_version}.exe")
    script = replaced_once(script, r'^!define VERSION ".*"$', f'!define VERSION "{later_version}"')
    script = replaced_once(script, r'^!define PACKAGE_DIR ".*"$',
                           f'!define PACKAGE_DIR "{later_package}"')
    script = replaced_once(script, r'^OutFile ".*"$', f'OutFile "{setup}"')
    later_script = os.path.join(args.work_dir, "later.nsi")
    with open(later_script, "w", encoding="utf-8") as target:
        target.write(script)
    subprocess.run([args.makensis, "-V2", "-INPUTCHARSET", "UTF8", later_script], check=True)
    return setup, readme


def raised(version):
    major, minor, patch = version.split(".")
    return f"{major}.{minor}.{int(patch) + 1}"


def uninstall_records(installer):
    query = installer.wine("reg", "query", UNINSTALL_KEY.rsplit("\\", 1)[0])
    return [line for line in query.stdout.decode(errors="replace").splitlines()
            if TITLE in line]


def refused_interactively(session, installer, code_wanted, shot_path):
    """Runs the installer with its pages: it shows its refusal, which Return closes."""
    setup = session.spawn(["wine", installer.setup])
    window = wait_for(lambda: session.window_ids(f"Instalación de {TITLE}"),
                      "the installer's refusal")[0]
    session.activate(window)
    session.run(["import", "-window", "root", shot_path])
    session.press("Return")
    code = setup.wait(timeout=UNINSTALL_TIMEOUT)
    check(code == code_wanted, f"the refused installer ended with {code}, not {code_wanted}")


def upgrade(session, installer, args, later, later_readme):
    """This version, then the next over it with a player's file beside."""
    later_version = raised(args.version)
    later_file_version = f"{later_version}.{args.build_number}"
    folder = installed_folder(installer)
    check(installer.install() == 0, "the first install failed")
    leave_players_file(folder)

    code = later.install()
    check(code == 0, f"{later_version} over {args.version} ended with {code}")
    records = uninstall_records(installer)
    check(len(records) == 1, f"uninstall records: {records}")
    version = (installer.record() or {}).get("DisplayVersion")
    check(version == ("REG_SZ", later_file_version), f"DisplayVersion is {version}")
    shortcuts = [name for name in files_in(start_menu(installer)) if TITLE in name]
    check(shortcuts == [f"{TITLE}.lnk"], f"Start menu entries: {shortcuts}")
    check(files_in(folder) == INSTALLED | {PLAYERS_FILE}, f"{folder} holds {files_in(folder)}")
    check(players_file_kept(folder), "the upgrade changed the player's file")
    check(filecmp.cmp(os.path.join(folder, "README.txt"), later_readme, shallow=False),
          f"README.txt is not {later_version}'s")
    game = session.launch_game(os.path.join(folder, EXE))
    game.focus()
    game.wait_for_window(is_title, "the upgraded game's title screen")
    check(game.hold_until_exit("Escape") == 0, "Escape did not end the upgraded game with 0")

    code = installer.install()
    check(code == args.newer_installed_code,
          f"{args.version} over {later_version} ended with {code}, "
          f"not {args.newer_installed_code}")
    refused_interactively(session, installer, args.newer_installed_code,
                          os.path.join(args.work_dir, "refused.png"))
    version = (installer.record() or {}).get("DisplayVersion")
    check(version == ("REG_SZ", later_file_version), f"after the refusals: {version}")

    os.remove(os.path.join(folder, EXE))
    code = later.install()
    check(code == 0 and os.path.exists(os.path.join(folder, EXE)),
          f"{later_version} again ended with {code} and did not put the game back")

    later.uninstall(folder)
    check(files_in(folder) == {PLAYERS_FILE} and players_file_kept(folder),
          f"after the uninstall {folder} holds {sorted(files_in(folder))}")
    check(not uninstall_records(installer), "the uninstall left a record")
    check(not any(TITLE in name for name in files_in(start_menu(installer))),
          "the uninstall left a shortcut")
    shutil.rmtree(folder)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--setup", required=True, help="the installer")
    parser.add_argument("--exe", required=True, help="the game as the zip packs it")
    parser.add_argument("--script", required=True, help="the installer's configured script")
    parser.add_argument("--makensis", required=True)
    parser.add_argument("--version", required=True, help="the build's, as 1.0.0")
    parser.add_argument("--build-number", required=True)
    parser.add_argument("--newer-installed-code", type=int, required=True,
                        help="the installer's exit code when a newer version is installed")
    parser.add_argument("--folder-taken-code", type=int, required=True,
                        help="the installer's exit code when the game's folder holds others' files")
    parser.add_argument("--work-dir", required=True, help="where the next version is built")
    parser.add_argument("--wine-prefix", required=True)
    parser.add_argument("--failure-dir", required=True, help="where a failing run's shots go")
    args = parser.parse_args()
    shutil.rmtree(args.work_dir, ignore_errors=True)
    os.makedirs(args.work_dir)
    try:
        with XSession(args.failure_dir, args.wine_prefix) as session:
            # Else Wine would copy the Start menu shortcut to this machine's menus.
            session.env["WINEDLLOVERRIDES"] = "winemenubuilder.exe=d"
            installer = Installer(session, args.setup)
            file_version = f"{args.version}.{args.build_number}"
            later_setup, later_readme = later_installer(args, raised(args.version))
            later = Installer(session, later_setup)
            for with_pages in (False, True):
                players_folder(session, installer, later, with_pages)
            folder_taken(installer, args.folder_taken_code)
            moved(installer)
            default_install(session, installer, args.exe, file_version)
            install_beside_players_file(installer)
            upgrade(session, installer, args, later, later_readme)
    except (CheckFailed, subprocess.TimeoutExpired):
        return 1  # the session has said why
    print("installer: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

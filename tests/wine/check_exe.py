#!/usr/bin/env python3
"""Checks the Windows game's .exe: it imports only Known DLLs, which Windows
takes from System32 alone, and names XInput to load it at run time, since not
every Windows has that; it loads at a random address and keeps its data out of execution (Windows'
hardening); its header holds no time, so that two builds give the same bytes;
its version record names the product in Spanish with code page 1252, and its
icon holds every size Windows asks for. With --installer, it checks the
installer's version record, like the game's but for its description and name,
and its icon, the game's."""

import argparse
import re
import struct
import subprocess
import sys

from known_dlls import KNOWN_DLLS

HARDENING = {"DYNAMIC_BASE", "HIGH_ENTROPY_VA", "NX_COMPAT"}
LANGUAGE = 0x0C0A  # Spanish, modern sort
CODE_PAGE = 1252
# Loaded by name at run time, the first one found.
XINPUT_DLLS = ["XInput1_4.dll", "XInput9_1_0.dll"]
ICON_SIZES = [16, 24, 32, 48, 256]
FIXED_INFO_SIGNATURE = 0xFEEF04BD


def output_of(command, text=True):
    return subprocess.run(command, capture_output=True, check=True, text=text).stdout


def imported_dlls(headers):
    return re.findall(r"DLL Name: (\S+)", headers)


def header_time(image):
    """The time stamp of the COFF header, after the PE signature."""
    pe_offset = struct.unpack_from("<I", image, 0x3C)[0]
    return struct.unpack_from("<I", image, pe_offset + 8)[0]


def dll_characteristics(headers):
    """The flags objdump lists, one a line, under DllCharacteristics."""
    block = re.search(r"DllCharacteristics\s+[0-9a-f]+\n((?:\t+[A-Z_]+\n)*)", headers)
    return set(block.group(1).split()) if block else set()


def align4(offset):
    return (offset + 3) & ~3


def version_node(data, offset):
    """One node of the version record: (key, value bytes, children, end)."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    value_start = align4(key_end + 2)
    value_end = value_start + value_length * (2 if is_text else 1)
    children = []
    child = align4(value_end)
    while child < end:
        node = version_node(data, child)
        children.append(node)
        child = align4(node[3])
    return key, data[value_start:value_end], children, end


def wanted_strings(file_version, setup_name):
    """The version record's texts: the game's, or the installer's when it has a
    setup_name; file_version is "1.0.0.22"."""
    strings = {
        "CompanyName": "the Brenmoor Snake developers",
        "FileDescription": "Brenmoor Snake",
        "ProductName": "Brenmoor Snake",
        "FileVersion": file_version,
        "ProductVersion": file_version,
        "OriginalFilename": "brenmoor-snake.exe",
    }
    if setup_name:
        strings.update(FileDescription="Instalador de Brenmoor Snake", OriginalFilename=setup_name)
    return strings


def version_problems(exe, file_version, strings_wanted):
    data = output_of(["wrestool", "-x", "--raw", "-t", "16", exe], text=False)
    key, fixed, top_blocks, _ = version_node(data, 0)
    if key != "VS_VERSION_INFO":
        return [f"the version record starts with {key!r}"]
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    problems = []
    if signature != FIXED_INFO_SIGNATURE:
        problems.append("the version record has no fixed part")
    for name, ms, ls in (("file", file_ms, file_ls), ("product", product_ms, product_ls)):
        found = (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
        if found != file_version:
            problems.append(f"{name} version {found}, not {file_version}")
    blocks = {key: children for key, _, children, _ in top_blocks}
    # Windows reads the table's key in either case; NSIS writes it in lower case.
    tables = {key.upper(): children for key, _, children, _ in blocks.get("StringFileInfo", [])}
    wanted_table = f"{LANGUAGE:04X}{CODE_PAGE:04X}"
    strings = {key: value.decode("utf-16-le").rstrip("\0")
               for key, value, _, _ in tables.get(wanted_table, [])}
    for name, text in strings_wanted.items():
        found = strings.get(name)
        if found != text:
            problems.append(f"{name} in block {wanted_table} is {found!r}, not {text!r}")
    translations = {key: value for key, value, _, _ in blocks.get("VarFileInfo", [])}
    if translations.get("Translation") != struct.pack("<HH", LANGUAGE, CODE_PAGE):
        problems.append(f"the translation is {translations.get('Translation')!r}")
    return problems


def icon_sizes(exe):
    group = output_of(["wrestool", "-x", "-t", "14", exe], text=False)
    listing = subprocess.run(["icotool", "-l", "-"], input=group, capture_output=True,
                             check=True).stdout.decode()
    return sorted(int(width) for width in re.findall(r"--width=(\d+)", listing))


def resource_languages(exe):
    return set(re.findall(r"--language=(\d+)", output_of(["wrestool", "-l", exe])))


def game_problems(objdump, exe):
    """What only the game must be: its imports, hardening, header and resources."""
    headers = output_of([objdump, "-p", exe])
    dlls = imported_dlls(headers)
    print(f"imports: {', '.join(dlls)}")
    problems = [f"imports {dll}, which is not a Known DLL" for dll in dlls
                if dll.lower() not in KNOWN_DLLS]
    with open(exe, "rb") as file:
        image = file.read()
    problems += [f"does not name {dll} to load it" for dll in XINPUT_DLLS
                 if dll.encode("utf-16-le") not in image]
    if header_time(image) != 0:
        problems.append(f"the header holds the time {header_time(image)}, not 0")
    missing = HARDENING - dll_characteristics(headers)
    if missing:
        problems.append(f"the .exe lacks {', '.join(sorted(missing))}")
    if resource_languages(exe) != {str(LANGUAGE)}:
        problems.append(f"resource languages {resource_languages(exe)}, not {LANGUAGE}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--objdump", required=True, help="the mingw-w64 objdump")
    parser.add_argument("--installer", metavar="SETUP_NAME",
                        help="the exe is the installer, built under this name")
    parser.add_argument("--file-version", required=True, help="the build's, as 1.0.0.22")
    parser.add_argument("exe")
    args = parser.parse_args()

    file_version = tuple(int(part) for part in args.file_version.split("."))
    strings = wanted_strings(args.file_version, args.installer)
    problems = [] if args.installer is not None else game_problems(args.objdump, args.exe)
    problems += version_problems(args.exe, file_version, strings)
    sizes = icon_sizes(args.exe)
    print(f"icon sizes: {sizes}")
    if sizes != ICON_SIZES:
        problems.append(f"the icon has sizes {sizes}, not {ICON_SIZES}")
    for problem in problems:
        print(f"FAILED: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The installer under Wine. Silent, into the default folder: the game's files,
a Start menu shortcut and an uninstall record, and the game starts from there
with its 561 x 561 window and quits with Escape; while it runs, a second
install refuses. The silent uninstall then takes every file, the folder, the
shortcut and the record away. Silent again, into a folder named by /D= that
holds a file of the player's: the uninstall leaves that file alone."""

import argparse
import filecmp
import os
import pwd
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from screen_checks import SIZE, TIMEOUT, is_title  # noqa: E402
from x_session import CheckFailed, XSession, wait_for  # noqa: E402

# A whole install, or Wine's first start in a prefix, on a loaded machine.
WINE_TIMEOUT = 6 * TIMEOUT
# The uninstaller's copy of itself removes the files after the first has returned.
UNINSTALL_TIMEOUT = 3 * TIMEOUT

TITLE = "Brenmoor Snake"
EXE = "brenmoor-snake.exe"
UNINSTALLER = "desinstalar.exe"
INSTALLED = {EXE, UNINSTALLER, "README.txt", "LICENSE.txt", "LICENSE-font.txt"}
UNINSTALL_KEY = rf"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\{TITLE}"
RECORD = {
    "DisplayName": ("REG_SZ", TITLE),
    "DisplayVersion": ("REG_SZ", "1.0.0.22"),
    "Publisher": ("REG_SZ", "the Brenmoor Snake developers"),
    "NoModify": ("REG_DWORD", "0x1"),
    "NoRepair": ("REG_DWORD", "0x1"),
}
ABORTED = 2  # NSIS's exit code for an install the script stopped
PLAYERS_FILE = "mis-records.txt"
CUSTOM_FOLDER = r"C:\Juegos\Serpiente"
CUSTOM_FOLDER_IN_PREFIX = ("Juegos", "Serpiente")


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
            return None
        values = {}
        for line in query.stdout.decode(errors="replace").splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = (parts[1], parts[2])
        return values

    def uninstall(self, folder):
        """The uninstaller copies itself away and returns at once: done when
        its record and its own file are gone."""
        self.wine(os.path.join(folder, UNINSTALLER), "/S")
        wait_for(lambda: not os.path.exists(os.path.join(folder, UNINSTALLER))
                 and self.record() is None, "the uninstaller to finish",
                 timeout=UNINSTALL_TIMEOUT)


def files_in(folder):
    return set(os.listdir(folder)) if os.path.isdir(folder) else set()


def check_record(record, folder_windows, files_bytes):
    check(record is not None, "no uninstall record")
    for name, expected in RECORD.items():
        check(record.get(name) == expected, f"{name} is {record.get(name)}, not {expected}")
    check(record.get("DisplayIcon", ("", ""))[1].lower() == rf"{folder_windows}\{EXE}".lower(),
          f"DisplayIcon is {record.get('DisplayIcon')}")
    kind, size = record.get("EstimatedSize", ("", "0"))
    kib = int(size, 16)
    # The files the installer brought, the uninstaller aside, in KiB.
    check(kind == "REG_DWORD" and files_bytes // 1024 <= kib <= files_bytes // 1024 + 8,
          f"EstimatedSize is {record.get('EstimatedSize')} for {files_bytes} bytes")


def default_install(session, installer, build_exe):
    folder = installer.profile("AppData", "Local", "Programs", TITLE)
    folder_windows = rf"C:\users\{installer.user}\AppData\Local\Programs\{TITLE}"
    code = installer.install()
    check(code == 0, f"the silent install ended with {code}")
    found = files_in(folder)
    check(found == INSTALLED, f"{folder} holds {sorted(found)}")
    check(filecmp.cmp(os.path.join(folder, EXE), build_exe, shallow=False),
          "the installed game is not the packed one")

    shortcut = installer.profile("AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                                 "Programs", f"{TITLE}.lnk")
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
    check_record(installer.record(), folder_windows, files_bytes)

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
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, PLAYERS_FILE), "w") as players:
        players.write("1500 puntos\n")
    code = installer.install(f"/D={CUSTOM_FOLDER}")
    check(code == 0, f"the install into {CUSTOM_FOLDER} ended with {code}")
    found = files_in(folder)
    check(found == INSTALLED | {PLAYERS_FILE}, f"{folder} holds {sorted(found)}")
    location = (installer.record() or {}).get("InstallLocation")
    check(location == ("REG_SZ", CUSTOM_FOLDER), f"InstallLocation is {location}")
    installer.uninstall(folder)
    found = files_in(folder)
    check(found == {PLAYERS_FILE}, f"after the uninstall {folder} holds {sorted(found)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--setup", required=True, help="the installer")
    parser.add_argument("--exe", required=True, help="the game as the zip packs it")
    parser.add_argument("--wine-prefix", required=True)
    parser.add_argument("--failure-dir", required=True, help="where a failing run's shots go")
    args = parser.parse_args()
    try:
        with XSession(args.failure_dir, args.wine_prefix) as session:
            # Else Wine would copy the Start menu shortcut to this machine's menus.
            session.env["WINEDLLOVERRIDES"] = "winemenubuilder.exe=d"
            installer = Installer(session, args.setup)
            default_install(session, installer, args.exe)
            install_beside_players_file(installer)
    except (CheckFailed, subprocess.TimeoutExpired) as error:
        print(f"FAILED: {error}", file=sys.stderr)
        return 1
    print("installer: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

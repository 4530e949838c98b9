#!/usr/bin/env python3
"""DLLs planted beside the game and its installer are never loaded. The names
planted: the DLLs that the game and the installer import and that are not
Known DLLs, every DLL name the game holds to load at run time, every DLL that
Wine shows them loading (WINEDEBUG=+loaddll) but for Known DLLs and Wine's own,
and the names commonly planted. Each is planted beside a copy of the game,
beside a copy of the installer and beside the installed game, as a DLL that
writes a marker file when loaded; Wine is told to take those names from the
program's folder first, as Windows does. The game is played from both
folders, the installer installs and the uninstaller uninstalls: no marker may
appear, and the game must show its title and quit on Escape."""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys

from installer_test import EXE, Installer, installed_folder
from known_dlls import KNOWN_DLLS
from tools.desktops.screen_checks import is_title, shows_level_banner
from tools.desktops.x_session import CheckFailed, XSession

COMMONLY_PLANTED = {"version.dll", "uxtheme.dll", "dwmapi.dll", "cryptbase.dll"}
# Wine's own Known DLLs load some names as a process starts, before any of the
# program's code, from the program's folder first, where Windows' load none:
# Wine 8's user32 imports version and zlib1, and its comctl32, which the
# installer imports, delay-loads uxtheme as it initialises. Those are planted
# all the same, but Wine takes its own first for them in those programs, so
# that the test shows what the program loads.
WINE_EARLY_LOADS = {"version.dll", "zlib1.dll"}
WINE_EARLY_LOADS_WITH_COMCTL32 = WINE_EARLY_LOADS | {"uxtheme.dll"}
GENERIC = "planted.dll"  # the planted DLL without exports
MARKER_SUFFIX = ".loaded"
NO_MENUS = "winemenubuilder.exe=d"  # Wine copies no shortcut to this machine's menus


def imported(objdump, program):
    headers = subprocess.run([objdump, "-p", program], capture_output=True, text=True,
                             check=True).stdout
    return {name.lower() for name in re.findall(r"DLL Name: (\S+)", headers)}


def named_in(program):
    """The DLL names a program holds as UTF-16 text, which is what LoadLibraryExW takes."""
    with open(program, "rb") as file:
        image = file.read()
    names = re.findall(rb"((?:[A-Za-z0-9_.]\0){1,64}\.\0[dD]\0[lL]\0[lL]\0)", image)
    return {name.decode("utf-16-le").lower() for name in names}


def loaded(log):
    """The DLLs that a +loaddll log shows loaded, by name."""
    paths = re.findall(r'Loaded L"([^"]+)"', log)
    return {path.replace("\\\\", "\\").rsplit("\\", 1)[-1].lower() for path in paths}


def plantable(names):
    """Windows' DLLs that a folder can stand in for: not Known DLLs, not Wine's own."""
    return {name for name in names
            if name.endswith(".dll") and name not in KNOWN_DLLS and not name.startswith("wine")}


def stems(names):
    return ",".join(sorted(name[:-len(".dll")] for name in names))


def prefer_planted(session, names, wine_early):
    """Wine takes the names from the program's folder first, as Windows does,
    but for those its own DLLs load early (wine_early)."""
    session.env["WINEDLLOVERRIDES"] = (f"{stems(names - wine_early)}=n,b;"
                                       f"{stems(names & wine_early)}=b,n;{NO_MENUS}")


def plant(names, planted_dlls, folder):
    for name in names:
        own = os.path.join(planted_dlls, name)
        shutil.copy(own if os.path.exists(own) else os.path.join(planted_dlls, GENERIC),
                    os.path.join(folder, name))


def markers(folders):
    return sorted(path for folder in folders
                  for path in glob.glob(os.path.join(folder, "*" + MARKER_SUFFIX)))


def play(session, exe):
    """Starts the game, waits for its title, plays into a level and quits on Escape."""
    game = session.launch_game(exe)
    game.focus()
    game.wait_for_window(is_title, "the title screen")
    game.press_until("space", shows_level_banner, "the level 1 banner")
    code = game.hold_until_exit("Escape")
    if code != 0:
        raise CheckFailed(f"Escape ended {exe} with {code}")
    return game.printed()


def names_loaded(session, installer, game_exe):
    """What Wine loads for the game, the installer and the uninstaller."""
    session.env["WINEDEBUG"] = "+loaddll"
    try:
        log = play(session, game_exe)
        log += installer.wine(installer.setup, "/S").stderr.decode(errors="replace")
        folder = installed_folder(installer)
        log += installer.uninstall(folder).stderr.decode(errors="replace")
    finally:
        session.env["WINEDEBUG"] = "-all"
    return loaded(log)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--exe", required=True, help="the game as the zip packs it")
    parser.add_argument("--setup", required=True, help="the installer")
    parser.add_argument("--objdump", required=True, help="the mingw-w64 objdump")
    parser.add_argument("--planted-dlls", required=True, help="the folder of planted DLLs")
    parser.add_argument("--work-dir", required=True, help="where the copies go")
    parser.add_argument("--wine-prefix", required=True)
    parser.add_argument("--failure-dir", required=True, help="where a failing run's shots go")
    args = parser.parse_args()

    shutil.rmtree(args.work_dir, ignore_errors=True)
    game_folder = os.path.join(args.work_dir, "game")
    setup_folder = os.path.join(args.work_dir, "setup")
    os.makedirs(game_folder)
    os.makedirs(setup_folder)
    game_exe = shutil.copy(args.exe, game_folder)
    setup = shutil.copy(args.setup, setup_folder)
    try:
        with XSession(args.failure_dir, args.wine_prefix) as session:
            session.env["WINEDLLOVERRIDES"] = NO_MENUS
            installer = Installer(session, setup)
            names = plantable(imported(args.objdump, game_exe) | imported(args.objdump, setup)
                              | named_in(game_exe) | names_loaded(session, installer, game_exe)
                              | COMMONLY_PLANTED)
            print(f"planted: {', '.join(sorted(names))}")
            plant(names, args.planted_dlls, game_folder)
            plant(names, args.planted_dlls, setup_folder)
            prefer_planted(session, names, WINE_EARLY_LOADS)
            play(session, game_exe)
            prefer_planted(session, names, WINE_EARLY_LOADS_WITH_COMCTL32)
            code = installer.install()
            if code != 0:
                raise CheckFailed(f"the silent install beside planted DLLs ended with {code}")
            folder = installed_folder(installer)
            plant(names, args.planted_dlls, folder)
            prefer_planted(session, names, WINE_EARLY_LOADS)
            play(session, os.path.join(folder, EXE))
            prefer_planted(session, names, WINE_EARLY_LOADS_WITH_COMCTL32)
            installer.uninstall(folder)
            found = markers([game_folder, setup_folder, folder])
            shutil.rmtree(folder)
            if found:
                raise CheckFailed(f"planted DLLs were loaded: {', '.join(found)}")
    except (CheckFailed, subprocess.TimeoutExpired):
        return 1  # the session has said why
    print("planted-dlls: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

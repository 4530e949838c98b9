"""The peer: the terminal snake game nsnake, installed when it may be, and its
sessions in the menu and in play."""
import os
import shutil
import subprocess
import time

from tools.desktops.x_session import wait_for

from figures.game_sessions import SETTLE_SECONDS
from figures.keys import NSNAKE_KEYS, press_every_second
from figures.measurement import measure, peak_kib

NSNAKE = "/usr/games/nsnake"


def install_nsnake():
    """nsnake is a reference only: installed here, never by the game's scripts."""
    if os.path.exists(NSNAKE) and shutil.which("tmux"):
        return True
    apt = ["apt-get", "install", "-y", "nsnake", "tmux"]
    if os.getuid() != 0:
        apt.insert(0, "sudo")
    installed = subprocess.run(apt, capture_output=True).returncode == 0
    if not installed:
        print("nsnake could not be installed; its figures are left out\n")
    return installed


def nsnake_session(terminal, figures):
    pid = terminal.start(NSNAKE)
    wait_for(lambda: terminal.shows("Main Menu"), "nsnake's menu")
    time.sleep(SETTLE_SECONDS)
    figures["nsnake menu"].append(measure(pid))
    terminal.key("Enter")
    time.sleep(1.0)
    figures["nsnake play"].append(measure(
        pid, during=lambda until: press_every_second(terminal.key, NSNAKE_KEYS, until)))
    figures["nsnake peak"].append(peak_kib(pid))
    terminal.tmux(["kill-session", "-t", "game"])

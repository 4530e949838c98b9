"""A fresh clone's ./scripts/play.sh, timed to the game's window."""
import os
import signal
import subprocess
import sys
import tempfile
import time

from tools.desktops.x_session import wait_for


def play_sh_to_window(desktop, repository):
    """Seconds from a fresh clone's ./scripts/play.sh to the game's window."""
    with tempfile.TemporaryDirectory() as folder:
        clone = os.path.join(folder, "clone")
        subprocess.run(["git", "clone", "--quiet", repository, clone], check=True)
        started = time.monotonic()
        process = desktop.spawn([os.path.join(clone, "scripts", "play.sh")],
                                start_new_session=True)
        wait_for(lambda: desktop.navy_shown() or process.poll() is not None,
                 "play.sh's window", timeout=600)
        seconds = time.monotonic() - started
        if process.poll() is not None:
            sys.exit("./scripts/play.sh ended without opening the window")
        os.killpg(process.pid, signal.SIGTERM)
        process.wait()
    return seconds

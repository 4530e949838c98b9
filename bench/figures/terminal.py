"""A private tmux server, the terminal the terminal snake game plays in."""
import os
import subprocess

from figures.measurement import quiet_environment


class Terminal:
    """A private tmux server with one pane of 80 x 24."""

    def __init__(self, home):
        self.socket = os.path.join(home, "tmux.sock")
        self.env = quiet_environment(home)
        self.tmux(["-f", "/dev/null", "new-session", "-d", "-s", "keep", "-x", "80", "-y", "24",
                   "sleep 1000000"])

    def tmux(self, arguments):
        return subprocess.run(["tmux", "-S", self.socket] + arguments, env=self.env,
                              capture_output=True, text=True, check=True).stdout

    def start(self, command):
        self.tmux(["new-session", "-d", "-s", "game", "-x", "80", "-y", "24", f"exec {command}"])
        return int(self.tmux(["display", "-p", "-t", "game", "#{pane_pid}"]).strip())

    def shows(self, text):
        return text in self.tmux(["capture-pane", "-p", "-t", "game"])

    def key(self, name):
        self.tmux(["send-keys", "-t", "game", name])

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], env=self.env,
                       capture_output=True)

"""The game's sessions and the bare SDL window's, on the X desktop: the title
screen, standing still, play at level 1 and at level 90."""
import subprocess
import time

from tools.desktops.desktop_session import stop
from tools.desktops.x_session import WINDOW_TITLE, wait_for

from figures.keys import KEY_HOLD, NSNAKE_KEYS, press_every_second
from figures.measurement import measure, peak_kib
from figures.x_desktop import SCREEN_POLL, launch

SETTLE_SECONDS = 3  # after the first frame, before a title or menu session
LEVEL_BOX = 0xC0C0E0
STEP_SECONDS = 0.55  # level 1: one move every 22 frames of 25 ms
SIDE_STEPS = 7  # the snake circles a square of this side at level 1


class GameSession:
    def __init__(self, desktop, binary):
        self.desktop = desktop
        self.process, _ = launch(desktop, [binary])
        self.window = wait_for(lambda: desktop.window_ids(WINDOW_TITLE), "the game window")[0]
        self.left, self.top = desktop.window_geometry(self.window)[:2]
        self.activate()

    def activate(self):
        self.desktop.activate(self.window)

    def count(self, colour, y):
        return self.desktop.pixels(self.left, self.top + y, 561, 1).count(colour)

    def start_level(self, keys):
        for key in keys:
            self.desktop.press(key, KEY_HOLD)
            time.sleep(0.6)  # the title keys' lockout
        wait_for(lambda: self.count(LEVEL_BOX, 280) > 20, "the level intro", interval=SCREEN_POLL)
        wait_for(lambda: self.count(LEVEL_BOX, 280) == 0, "the start of play",
                 interval=SCREEN_POLL)

    def quit(self):
        self.desktop.press("Escape", KEY_HOLD)
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            stop(self.process)


def circle_a_square(desktop, until):
    """Turns halfway between two moves of level 1, so timing slips do not matter."""
    first_move = time.monotonic() + STEP_SECONDS
    turns = ["Right", "Down", "Left", "Up"]
    turn = 0
    while time.monotonic() < until:
        due = first_move + ((turn + 1) * SIDE_STEPS - 0.5) * STEP_SECONDS
        time.sleep(max(0.0, min(due, until) - time.monotonic()))
        if time.monotonic() >= due:
            desktop.press(turns[turn % 4], KEY_HOLD)
            turn += 1


def game_sessions(desktop, binary, figures):
    session = GameSession(desktop, binary)
    time.sleep(SETTLE_SECONDS)
    figures["title"].append(measure(session.process.pid))
    desktop.run(["xdotool", "windowminimize", "--sync", str(session.window)])
    figures["inactive"].append(measure(session.process.pid))
    session.activate()
    time.sleep(1.0)
    session.start_level(["w", "space"])  # level 1 without inner walls
    figures["play 1"].append(measure(session.process.pid,
                                     during=lambda until: circle_a_square(desktop, until)))
    figures["peak"].append(peak_kib(session.process.pid))
    session.quit()

    # Level 90 with its walls, Control held and a turn every second, as in
    # nsnake's session: lost lives and level intros count in with the play.
    session = GameSession(desktop, binary)
    time.sleep(1.0)
    session.start_level(["9"])
    desktop.run(["xdotool", "keydown", "Control_L"])
    press = lambda key: desktop.press(key, hold=0.05)
    figures["play 90"].append(measure(
        session.process.pid, during=lambda until: press_every_second(press, NSNAKE_KEYS, until)))
    desktop.run(["xdotool", "keyup", "Control_L"])
    session.quit()


def bare_session(desktop, binary, loop, figures):
    process, _ = launch(desktop, [binary, loop])
    time.sleep(SETTLE_SECONDS)
    figures[f"bare {loop}"].append(measure(process.pid))
    stop(process)

"""The keys the figure sessions press, in the game and in the terminal game alike."""
import time

KEY_HOLD = 0.15  # seconds a key is held, well inside the game's 500 ms lockout
NSNAKE_KEYS = ["Down", "Right", "Down", "Right", "Up", "Right", "Up", "Right", "Down", "Right"]


def press_every_second(press, keys, until):
    turn = 0
    while time.monotonic() < until:
        press(keys[turn % len(keys)])
        turn += 1
        time.sleep(max(0.0, min(1.0, until - time.monotonic())))

"""The pieces of the whole-process figure scripts (bench/process_figures.py,
bench/wayland_figures.py): how a process is measured, the X desktop, the keys,
the game's and the references' sessions, and the tables."""
import os
import sys

# The desktops are the end-to-end tests' own, kept beside them, where they import them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "tests", "e2e"))

"""The pieces of the whole-process figure scripts (bench/process_figures.py,
bench/wayland_figures.py): how a process is measured, the X desktop, the keys,
the game's and the references' sessions, and the tables."""
import os
import sys

# The scripts run from bench/; the desktops they share with the end-to-end tests
# (tools/desktops/) are named from the repository's root, as the tests name them.
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))

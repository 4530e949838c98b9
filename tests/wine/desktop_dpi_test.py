#!/usr/bin/env python3
"""Under Wine: the desktop that the scale checks set to a scale is at that scale
as a Windows there would be. A program that is per-monitor aware, as the game
is, is told the scale's DPI for the system, for the monitor and for a window on
it, which the game sizes itself by. Wine 10 fixes the monitor's DPI when its
desktop starts: a desktop scaled after that tells such a program the old DPI
for the monitor and the window and the new one for the system, the reverse of
a Windows whose scale was changed before its next sign-in."""

import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from x_session import CheckFailed, XSession  # noqa: E402

# The scale factor, and what dpi_report.exe prints at it: 96 DPI is Windows' 100 %.
CASES = [
    (1, "system 96 monitor 96 window 96"),
    (2, "system 192 monitor 192 window 192"),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--dpi-report", required=True, help="brenmoor-dpi-report.exe")
    parser.add_argument("--wine-prefix", required=True)
    parser.add_argument("--failure-dir", required=True, help="where a failing run's logs go")
    args = parser.parse_args()
    try:
        for factor, expected in CASES:
            with XSession(args.failure_dir, args.wine_prefix) as session:
                session.scale_desktop(factor)
                printed = session.run(["wine", args.dpi_report]).stdout.decode().strip()
                if printed != expected:
                    raise CheckFailed(f"at {factor * 100} % a per-monitor aware program is "
                                      f"told \"{printed}\", not \"{expected}\"")
    except CheckFailed:
        return 1
    print("desktop DPI: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

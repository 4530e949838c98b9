"""The Markdown tables of the whole-process figures, each against its target."""
import statistics

from figures.measurement import SECONDS, SESSIONS
from figures.x_desktop import LAUNCHES

PLAY_SH_LIMIT = 45.0
LAUNCH_MARGIN_MS = 5.0
INACTIVE_MARGIN = 1.10


def cpu(figures, name):
    return statistics.median(usage for usage, _ in figures[name])


def wakeups(figures, name):
    return statistics.median(rate for _, rate in figures[name])


def verdict(met):
    return "met" if met else "**missed**"


def print_cpu_table(figures, has_nsnake):
    print(f"| figure (median of {SESSIONS} x {SECONDS} s) | this game | reference | ratio | "
          "target |")
    print("|---|---|---|---|---|")
    rows = [("CPU on the title screen", "title", "nsnake menu", 1.0),
            ("CPU in play, level 1", "play 1", "nsnake play", 1.0),
            ("CPU in play, level 90, Control held", "play 90", "nsnake play", 1.0),
            ("CPU standing still (window minimised)", "inactive", "bare poll", INACTIVE_MARGIN)]
    for label, ours, theirs, limit in rows:
        if theirs.startswith("nsnake") and not has_nsnake:
            print(f"| {label} | {cpu(figures, ours):.2f} % | (nsnake not installed) | | |")
            continue
        ratio = cpu(figures, ours) / cpu(figures, theirs)
        print(f"| {label} | {cpu(figures, ours):.2f} % | {cpu(figures, theirs):.2f} % "
              f"({theirs}) | {ratio:.2f} | <= {limit:.2f}: {verdict(ratio <= limit)} |")
    print(f"| CPU of the bare window, SDL_Delay loop | | {cpu(figures, 'bare delay'):.2f} % | | |")
    names = ["title", "play 1", "play 90", "inactive", "bare delay", "bare poll"]
    if has_nsnake:
        names += ["nsnake menu", "nsnake play"]
    print("\n| wake-ups per second | " + " | ".join(names) + " |")
    print("|---" * (len(names) + 1) + "|")
    print("| median | " + " | ".join(f"{wakeups(figures, name):.0f}" for name in names) + " |")


def print_other_table(figures, times, play_sh, has_nsnake):
    ms = lambda seconds: 1000 * seconds
    game, bare = statistics.median(times["game"]), statistics.median(times["bare"])
    late = ms(game - bare)
    print("\n| figure | this game | reference | difference or ratio | target |")
    print("|---|---|---|---|---|")
    print(f"| launch to first frame on screen (median of {LAUNCHES}) | {ms(game):.0f} ms | "
          f"{ms(bare):.0f} ms (bare window) | {late:+.1f} ms | <= +{LAUNCH_MARGIN_MS:.0f} ms: "
          f"{verdict(late <= LAUNCH_MARGIN_MS)} |")
    peak = statistics.median(figures["peak"]) / 1024
    if has_nsnake:
        theirs = statistics.median(figures["nsnake peak"]) / 1024
        print(f"| peak resident memory (VmHWM) | {peak:.1f} MiB | {theirs:.1f} MiB (nsnake) | "
              f"{peak / theirs:.1f} | |")
    else:
        print(f"| peak resident memory (VmHWM) | {peak:.1f} MiB | | | |")
    print(f"| fresh clone, ./scripts/play.sh to the window | {play_sh:.1f} s | | | "
          f"<= {PLAY_SH_LIMIT:.0f} s: {verdict(play_sh <= PLAY_SH_LIMIT)} |")


def print_benchmark_table(rows):
    print("\n| benchmark (median of 5) | time | CPU |")
    print("|---|---|---|")
    for name, real, cpu_time, unit in rows:
        print(f"| {name} | {real:.3g} {unit} | {cpu_time:.3g} {unit} |")

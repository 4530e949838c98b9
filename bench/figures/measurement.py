"""How a process is measured, as the shared measure.sh does: processor time is
the on-CPU time of all the process's threads from /proc/PID/task/*/schedstat
(nanoseconds, not ticks), the median of SESSIONS sessions of SECONDS seconds
each; wake-ups are the voluntary context switches; the programs run with a home
of their own and no message bus address."""
import glob
import os
import time

SESSIONS = 5  # medians of three moved by a third between runs on a shared machine
SECONDS = 10


def quiet_environment(home):
    """As measure.sh runs a program: a home of its own and no session bus."""
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=os.path.join(home, "xdg"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    return env


class Usage:
    """On-CPU time and voluntary context switches of a process's threads."""

    def __init__(self, pid):
        self.pid = pid
        self.start = self._sample()

    def _sample(self):
        cpu_ns = switches = 0
        for task in glob.glob(f"/proc/{self.pid}/task/*"):
            try:
                with open(f"{task}/schedstat") as schedstat:
                    cpu_ns += int(schedstat.read().split()[0])
                with open(f"{task}/status") as status:
                    switches += next(int(line.split()[1]) for line in status
                                     if line.startswith("voluntary_ctxt_switches"))
            except FileNotFoundError:
                continue
        return time.monotonic(), cpu_ns, switches

    def finish(self):
        """(% of one core, wake-ups per second) since the start."""
        end = self._sample()
        seconds = end[0] - self.start[0]
        return 100.0 * (end[1] - self.start[1]) / 1e9 / seconds, (end[2] - self.start[2]) / seconds


def measure(pid, seconds=SECONDS, during=None):
    usage = Usage(pid)
    if during:
        during(time.monotonic() + seconds)
    else:
        time.sleep(seconds)
    return usage.finish()


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmHWM"))


def machine():
    with open("/proc/cpuinfo") as cpuinfo:
        model = next(line.split(":", 1)[1].strip() for line in cpuinfo
                     if line.startswith("model name"))
    with open("/proc/loadavg") as loadavg:
        load = " ".join(loadavg.read().split()[:3])
    return f"{os.cpu_count()} x {model}, load average {load}"

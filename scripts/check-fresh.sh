#!/usr/bin/env bash
# Runs the README's two commands as a newcomer would: in an empty root of
# Debian SUITE (bookworm or trixie) made with mmdebstrap, in a clone of this
# checkout's HEAD, as a user with sudo (or, with --as-root, as root), in a
# sandbox with its own /proc, /dev and /tmp. play.sh runs on a virtual display
# until the game's window shows, then Escape ends it; test.sh runs every test.
# Prints the time of each, and of apt's installs within it. The root is made
# under TMPDIR (by default /var/tmp) and removed at the end. Needs root.
#
# Usage: check-fresh.sh [--as-root] SUITE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi

user=player
if [ "${1:-}" = --as-root ]; then
  user=root
  shift
fi
suite="${1:-}"
case "$suite" in
  bookworm | trixie) ;;
  *) echo "usage: check-fresh.sh [--as-root] bookworm|trixie" >&2; exit 2 ;;
esac

install_missing_packages
# A root with every tree built takes about 10 GB: a disk that cannot hold it
# is said at once, not half an hour later by a failing build.
NEEDED_GB=12
parent="${TMPDIR:-/var/tmp}"
free_gb="$(df --output=avail -B1G "$parent" | tail -n 1 | tr -d ' ')"
if [ "$free_gb" -lt "$NEEDED_GB" ]; then
  echo "check-fresh.sh: $parent has $free_gb GB free; the root needs $NEEDED_GB" >&2
  exit 1
fi
work="$(mktemp -d -p "$parent" "brenmoor-fresh-$suite.XXXXXX")"
root="$work/root"
xvfb_pid=""
sandbox_pid=""
# Every mount is made in the sandbox's own mount namespace, which ends with
# it: nothing is left mounted, and the removal never leaves the folder's disk.
# unshare ignores SIGTERM; killed, it takes the whole sandbox with it.
cleanup() {
  if [ -n "$sandbox_pid" ]; then
    kill -KILL "$sandbox_pid" 2>/dev/null || true
    wait "$sandbox_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# The clock, in whole seconds.
now_seconds() { date +%s; }

# make_root: an empty root with git, and sudo for the user, with the apt
# sources an installed Debian has. A busy mirror is tried again.
make_root() {
  local try
  for try in 1 2 3; do
    if mmdebstrap --variant=minbase --include=git,sudo "$suite" "$root" \
        "deb http://deb.debian.org/debian $suite main" \
        "deb http://deb.debian.org/debian $suite-updates main" \
        "deb http://deb.debian.org/debian-security $suite-security main"; then
      return
    fi
    rm -rf --one-file-system "$root"
    echo "mmdebstrap failed (try $try of 3)" >&2
    sleep $((try * 30))
  done
  return 1
}

# sandbox_run ROOT DISPLAY COMMAND...: COMMAND in ROOT, in new mount, PID, IPC
# and UTS namespaces, with a /proc, /dev, /run and /tmp of its own, and the
# host's X display DISPLAY (a number) in its /tmp. Run as pid 1 of the namespace:
# its end ends every process the command left.
sandbox_run() {
  local root="$1" display="$2"
  shift 2
  mount --bind "$root" "$root"
  mount -t proc proc "$root/proc"
  mount -t sysfs -o ro sysfs "$root/sys"
  mount -t tmpfs -o mode=755,nosuid dev "$root/dev"
  mknod -m 666 "$root/dev/null" c 1 3
  mknod -m 666 "$root/dev/zero" c 1 5
  mknod -m 666 "$root/dev/full" c 1 7
  mknod -m 666 "$root/dev/random" c 1 8
  mknod -m 666 "$root/dev/urandom" c 1 9
  mknod -m 666 "$root/dev/tty" c 5 0
  mkdir "$root/dev/pts" "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5 devpts "$root/dev/pts"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
  ln -s pts/ptmx "$root/dev/ptmx"
  ln -s /proc/self/fd "$root/dev/fd"
  ln -s /proc/self/fd/0 "$root/dev/stdin"
  ln -s /proc/self/fd/1 "$root/dev/stdout"
  ln -s /proc/self/fd/2 "$root/dev/stderr"
  mount -t tmpfs -o mode=755,nosuid,nodev run "$root/run"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmp "$root/tmp"
  mkdir -m 1777 "$root/tmp/.X11-unix"
  touch "$root/tmp/.X11-unix/X$display"
  mount --bind "/tmp/.X11-unix/X$display" "$root/tmp/.X11-unix/X$display"
  # pivot_root, not chroot alone: in a chroot the kernel refuses user
  # namespaces, which the browsers' sandboxes make.
  cd "$root"
  pivot_root . mnt
  umount -l /mnt
  exec chroot . "$@"
}

# start_in_root COMMAND: starts the shell command COMMAND, as the user, in a
# login shell in the clone, in a sandbox; sandbox_pid is the sandbox's, whose
# end ends it all.
start_in_root() {
  unshare --mount --pid --ipc --uts --fork --kill-child --propagation private \
    bash -c "$(declare -f sandbox_run); sandbox_run \"\$@\"" sandbox "$root" "$display" \
    runuser -l "$user" -c "cd brenmoor-snake && $1" &
  sandbox_pid=$!
}

# wait_sandbox: waits for the sandbox; sandbox_code is its exit code.
wait_sandbox() {
  sandbox_code=0
  wait "$sandbox_pid" || sandbox_code=$?
  sandbox_pid=""
}

# apt_seconds: the seconds that the root's apt has spent installing, by its log.
apt_seconds() {
  local log="$root/var/log/apt/history.log" start total=0
  [ -f "$log" ] || { echo 0; return; }
  while read -r key value; do
    case "$key" in
      Start-Date:) start="$(date -d "$value" +%s)" ;;
      End-Date:) total=$((total + $(date -d "$value" +%s) - start)) ;;
    esac
  done < <(sed 's/  */ /g' "$log")
  echo "$total"
}

# The virtual display, on the host, where the game's window is looked for.
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" &
xvfb_pid=$!
read -r display < "$work/display" || { echo "Xvfb did not start" >&2; exit 1; }

start="$(now_seconds)"
make_root
results=("the empty root: $(($(now_seconds) - start)) s")

home=/root
if [ "$user" != root ]; then
  home="/home/$user"
  chroot "$root" useradd --create-home --shell /bin/bash --groups sudo "$user"
  echo "$user ALL=(ALL) NOPASSWD: ALL" > "$root/etc/sudoers.d/$user"
  chmod 440 "$root/etc/sudoers.d/$user"
fi
git clone --no-hardlinks --quiet "$BRENMOOR_ROOT" "$root$home/brenmoor-snake"
# The certificate authorities that this machine's network adds, as its
# administrator adds them to every machine there: npm's registry is reached
# through them. Debian's ca-certificates takes them in when apt installs it.
if [ -d /usr/local/share/ca-certificates ]; then
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
fi
chroot "$root" chown -R "$user:" "$home/brenmoor-snake"

# play.sh until its window shows, then Escape, held until the game ends.
start="$(now_seconds)"
apt_before="$(apt_seconds)"
start_in_root "DISPLAY=:$display ./scripts/play.sh"
window=""
while [ -z "$window" ] && kill -0 "$sandbox_pid" 2>/dev/null; do
  window="$(DISPLAY=":$display" xdotool search --onlyvisible --name "^Brenmoor Snake$" \
    2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] || sleep 1
done
shown=$(($(now_seconds) - start))
if [ -n "$window" ]; then
  DISPLAY=":$display" xdotool windowfocus --sync "$window" keydown Escape
  for _ in $(seq 60); do
    kill -0 "$sandbox_pid" 2>/dev/null || break
    sleep 1
  done
  kill -KILL "$sandbox_pid" 2>/dev/null && echo "the game did not end within 60 s of Escape" >&2
  wait_sandbox
  DISPLAY=":$display" xdotool keyup Escape
else
  wait_sandbox
  [ "$sandbox_code" -ne 0 ] || sandbox_code=1
  echo "play.sh ended before its window showed" >&2
fi
play_code="$sandbox_code"
results+=("play.sh: window after $shown s, exit $play_code \
(apt $(($(apt_seconds) - apt_before)) s)")

start="$(now_seconds)"
apt_before="$(apt_seconds)"
start_in_root ./scripts/test.sh
wait_sandbox
test_code="$sandbox_code"
results+=("test.sh: $(($(now_seconds) - start)) s, exit $test_code \
(apt $(($(apt_seconds) - apt_before)) s)")

echo "== $suite as $user, on $(nproc) cores:"
printf '   %s\n' "${results[@]}"
[ "$play_code" -eq 0 ] && [ "$test_code" -eq 0 ]

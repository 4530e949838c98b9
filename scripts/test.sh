#!/usr/bin/env bash
# Installs what the build needs, builds the normal and the sanitizer trees and
# the web and the Windows builds, and runs the whole test suite in all four
# (the Windows one under Wine), then a short run of each fuzz target in their
# own clang tree. The plain tree's test install.debian builds the Debian
# package, and with it the game with Unix Makefiles besides Ninja.
#
# With --unit, the quick loop: builds only the plain tree's unit tests and runs
# them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
with_tests build
configure_tree build

if [ "${1:-}" = --unit ]; then
  ninja -C "$BRENMOOR_ROOT/build" brenmoor-tests brenmoor-sdl-tests brenmoor-common-tests \
    brenmoor-key-tests brenmoor-web-tests
  exec ctest --test-dir "$BRENMOOR_ROOT/build" -L unit --output-on-failure -j "$(nproc)"
fi

# run_tests DIR: the tests of the tree DIR, as many at a time as there are cores.
run_tests() {
  ctest --test-dir "$BRENMOOR_ROOT/$1" --output-on-failure -j "$(nproc)"
}

# Much of the tests' time is spent waiting on browsers, Wine and the desktops,
# so some trees' tests run in the background, beside the builds and the other
# tests, each into DIR/Testing/output.log, shown when they end. The plain and
# the Windows trees' tests run one after the other: each picks its X displays
# while they are free.
background_pids=()
background_logs=()
# start_tests DIR [PREFIX...]: the tests of DIR in the background, run by PREFIX if given.
start_tests() {
  local dir="$1"
  shift
  local log="$BRENMOOR_ROOT/$dir/Testing/output.log"
  mkdir -p "$(dirname "$log")"
  "$@" run_tests "$dir" >"$log" 2>&1 &
  background_pids+=("$!")
  background_logs+=("$log")
}
finish_tests() {
  local i failed=0
  for i in "${!background_pids[@]}"; do
    wait "${background_pids[$i]}" || failed=1
    cat "${background_logs[$i]}"
  done
  return "$failed"
}
trap 'kill "${background_pids[@]}" 2>/dev/null || true' EXIT

# yielding COMMAND...: COMMAND, a function too, at a lower priority. The
# builds, the sanitizer tests and the fuzzing beside the browsers', the
# desktops' and Wine's checks leave them the cores they need: a page kept
# waiting a few seconds is ended by WebKit's watchdog, and a game starved
# of the CPU misses the checks' bounded waits.
yielding() {
  (
    renice -n 10 -p "$BASHPID" >/dev/null
    "$@"
  )
}

build_tree build
"$BRENMOOR_ROOT/scripts/build-web.sh"
start_tests build-web-cmake
yielding build_tree build-asan -DBRENMOOR_SANITIZE=ON
yielding build_windows_tree
yielding build_fuzz_tree
start_tests build-asan yielding
start_tests build-fuzz yielding
run_tests build
run_tests build-windows
finish_tests

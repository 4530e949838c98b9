#!/usr/bin/env bash
# make-wine-prefix.sh PREFIX: makes a fresh Wine prefix for a test run, without
# a display and without Mono or Gecko, which Wine would fetch from the network,
# and without copying its menu entries to this machine's menus.
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
env -u DISPLAY -u WAYLAND_DISPLAY wineboot --init
wineserver -w

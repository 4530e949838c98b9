#!/usr/bin/env bash
# wine-run.sh PREFIX PROGRAM [ARGUMENT...]: runs a Windows program under Wine in
# PREFIX, quietly and without a display, and passes on its exit code. The
# cross-built tests run through it.
set -euo pipefail
prefix=$1
shift
exec env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX="$prefix" WINEDEBUG=-all wine "$@"

#!/usr/bin/env bash
# wine-run-x.sh PREFIX PROGRAM [ARGUMENT...]: runs a Windows program under Wine
# in PREFIX on a private X display (Xvfb), for tests that open windows but look
# at no pixels, and passes on its exit code. Wine's desktop process serves one
# display: it is ended before, to start on this one, and after, as the display
# goes.
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
shift
wineserver -k 2>/dev/null || true
wineserver -w
code=0
xvfb-run -a -s "-nolisten tcp" wine "$@" || code=$?
wineserver -k 2>/dev/null || true
wineserver -w
exit $code

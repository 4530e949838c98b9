#!/usr/bin/env bash
# Installs what the Windows build needs, cross-builds the game and its
# installer, build-windows/brenmoor-snake-VERSION-windows-x64-setup.exe, into
# build-windows/ and packs the game as build-windows/brenmoor-snake-VERSION-windows-x64.zip.
# Both, and the .exe, are the same bytes from every build of one commit.
# Options go to CMake when it configures the tree (scripts/release.sh signs so).
# Usage: scripts/build-windows.sh [CMAKE_OPTION...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
build_windows_tree "$@"
cd "$BRENMOOR_ROOT/build-windows"
cpack

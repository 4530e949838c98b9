#!/usr/bin/env bash
# Installs what the Windows build needs, cross-builds the game into
# build-windows/ and packs it as build-windows/brenmoor-snake-VERSION-windows-x64.zip.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
build_windows_tree
cd "$BRENMOOR_ROOT/build-windows"
cpack

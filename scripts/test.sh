#!/usr/bin/env bash
# Installs what the build needs, builds the normal and the sanitizer trees and
# the web and the Windows builds, and runs the whole test suite in all four
# (the Windows one under Wine), then a short run of each fuzz target in their
# own clang tree. The plain tree's test install.debian builds the Debian
# package, and with it the game with Unix Makefiles besides Ninja.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
with_tests build
build_tree build
build_tree build-asan -DBRENMOOR_SANITIZE=ON
"$BRENMOOR_ROOT/scripts/build-web.sh"
build_windows_tree
build_fuzz_tree
ctest --test-dir "$BRENMOOR_ROOT/build" --output-on-failure -j "$(nproc)"
ctest --test-dir "$BRENMOOR_ROOT/build-asan" --output-on-failure -j "$(nproc)"
ctest --test-dir "$BRENMOOR_ROOT/build-web-cmake" --output-on-failure
ctest --test-dir "$BRENMOOR_ROOT/build-windows" --output-on-failure -j "$(nproc)"
ctest --test-dir "$BRENMOOR_ROOT/build-fuzz" --output-on-failure -j "$(nproc)"

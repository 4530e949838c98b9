#!/usr/bin/env bash
# Installs what the build needs, builds the normal and the sanitizer trees and
# runs the whole test suite in both.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages "${BRENMOOR_PACKAGES[@]}" "${BRENMOOR_TEST_PACKAGES[@]}"
# Also a tree that play.sh configured without them gets the tests and benchmarks.
configure_tree build -DBUILD_TESTING=ON -DBRENMOOR_BENCHMARKS=ON
ninja -C "$BRENMOOR_ROOT/build"
configure_tree build-asan -DBRENMOOR_SANITIZE=ON -DBUILD_TESTING=ON
ninja -C "$BRENMOOR_ROOT/build-asan"
ctest --test-dir "$BRENMOOR_ROOT/build" --output-on-failure -j "$(nproc)"
ctest --test-dir "$BRENMOOR_ROOT/build-asan" --output-on-failure -j "$(nproc)"

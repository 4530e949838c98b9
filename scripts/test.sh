#!/usr/bin/env bash
# Installs what the build needs, builds the normal and the sanitizer trees and
# runs the whole test suite in both, then a short run of each fuzz target.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
build_tree build
build_tree build-asan -DBRENMOOR_SANITIZE=ON
build_fuzz_tree
ctest --test-dir "$BRENMOOR_ROOT/build" --output-on-failure -j "$(nproc)"
ctest --test-dir "$BRENMOOR_ROOT/build-asan" --output-on-failure -j "$(nproc)"
ctest --test-dir "$BRENMOOR_ROOT/build-fuzz" --output-on-failure -j "$(nproc)"

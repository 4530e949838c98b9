#!/usr/bin/env bash
# Installs what the game needs, builds the game alone and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages "${BRENMOOR_PACKAGES[@]}"
# A new tree gets neither tests nor benchmarks, so it needs none of their
# packages; one the tests configured keeps them.
configure_tree build -DBUILD_TESTING=OFF -DBRENMOOR_BENCHMARKS=OFF
ninja -C "$BRENMOOR_ROOT/build" brenmoor-snake
exec "$BRENMOOR_ROOT/build/brenmoor-snake"

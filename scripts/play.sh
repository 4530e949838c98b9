#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
build_tree build
exec "$BRENMOOR_ROOT/build/brenmoor-snake"

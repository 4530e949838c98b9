#!/usr/bin/env bash
# Remakes the golden images of tests/golden/ (also the README's screenshots)
# with the replay tool, after an intended change of what the game draws.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages "${BRENMOOR_PACKAGES[@]}"
build_tree build
golden="$BRENMOOR_ROOT/tests/golden"
while read -r name frame args; do
  (cd "$golden" && "$BRENMOOR_ROOT/build/tools/replay/brenmoor-replay" $args \
      --png-at "$frame:$golden/$name.png")
  echo "remade tests/golden/$name.png"
done < <(golden_cases)

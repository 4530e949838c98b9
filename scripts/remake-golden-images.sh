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
# The title screen shrunk to 320 x 320, as the shrink's test makes it.
shrunk="$(mktemp -d)"
TEST_TMPDIR="$shrunk/" "$BRENMOOR_ROOT/build/tests/brenmoor-common-tests" \
    --gtest_filter='ImageShrink.TheTitleScreenAt320*' > /dev/null || true
cp "$shrunk/title-screen-320.png" "$golden/title-screen-320.png"
rm -r "$shrunk"
echo "remade tests/golden/title-screen-320.png"

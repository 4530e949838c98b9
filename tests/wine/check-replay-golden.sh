#!/usr/bin/env bash
# check-replay-golden.sh PREFIX REPLAY OUT_DIR: runs the Windows replay tool
# under Wine on every golden case and compares each picture it saves with the
# golden image, byte for byte.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
prefix=$1 replay=$2 out=$3
wine_run="$BRENMOOR_ROOT/tests/wine/wine-run.sh"
golden="$BRENMOOR_ROOT/tests/golden"
mkdir -p "$out"
failed=0
while read -r name frame args; do
  # Key scripts are named relative to the golden folder.
  (cd "$golden" && "$wine_run" "$prefix" "$replay" $args --png-at "$frame:$out/$name.png")
  if cmp "$golden/$name.png" "$out/$name.png"; then
    echo "same as the golden image: $name"
  else
    failed=1
  fi
done < <(golden_cases)
exit $failed

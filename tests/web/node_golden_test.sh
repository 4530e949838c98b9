#!/usr/bin/env bash
# The replay tool built for Node draws every golden image of tests/golden
# byte for byte as the native build does: the same game on every platform.
# Usage: node_golden_test.sh path/to/brenmoor-replay.js
set -euo pipefail
replay="$(realpath "$1")"
golden="$(cd "$(dirname "${BASH_SOURCE[0]}")/../golden" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

failed=0
while read -r name frame args; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  (cd "$golden" && node "$replay" $args --png-at "$frame:$out/$name.png")
  if cmp -s "$out/$name.png" "$golden/$name.png"; then
    echo "same as tests/golden: $name.png"
  else
    echo "DIFFERS from tests/golden: $name.png"
    failed=1
  fi
done < "$golden/cases.txt"
exit "$failed"

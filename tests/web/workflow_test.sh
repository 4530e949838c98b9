#!/usr/bin/env bash
# The forge's workflows, which cannot run here: each valid by the forge's
# workflow schema (action-validator from npm, WebAssembly, offline); every
# action they use the forge's own, pinned by a full commit; the README's test
# command among their steps. A workflow broken on purpose must be refused, so
# that the validator is seen at work.
# Usage: workflow_test.sh SOURCE_DIR OUTPUT_DIR
set -euo pipefail
root="$1"
out="$2"
validator="$(dirname "$0")/node_modules/.bin/action-validator"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

rm -rf "$out"
mkdir -p "$out"
workflows=("$root"/.github/workflows/*.yml)
[ -f "${workflows[0]}" ] || fail "no workflow in $root/.github/workflows"
for workflow in "${workflows[@]}"; do
  "$validator" "$workflow" >"$out/validator.txt" 2>&1 \
    || fail "$workflow does not keep the schema:"$'\n'"$(cat "$out/validator.txt")"
  unpinned="$(grep -E '^ *(- )?uses:' "$workflow" \
    | grep -vE 'uses: actions/[a-z-]+@[0-9a-f]{40}  # v[0-9.]+$' || true)"
  [ -z "$unpinned" ] || fail "$workflow uses actions not pinned by commit:"$'\n'"$unpinned"
  echo "valid: $workflow"
done
test_command="$(grep -oE '^\./scripts/test\.sh' "$root/README.md" | head -n 1)"
grep -qx " *run: $test_command" "${workflows[@]}" \
  || fail "no workflow runs the README's test command, $test_command"

# A job with its runner misspelt.
sed '0,/runs-on:/s//runs-onn:/' "${workflows[0]}" >"$out/broken.yml"
if "$validator" "$out/broken.yml" >"$out/broken.txt" 2>&1; then
  fail "the validator took $out/broken.yml"
fi
grep -q "Additional property 'runs-onn' is not allowed" "$out/broken.txt" \
  || fail "the validator refused $out/broken.yml for another reason:"$'\n'"$(cat "$out/broken.txt")"
echo "refused: a workflow with 'runs-onn'"

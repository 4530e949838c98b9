#!/usr/bin/env bash
# The long reliability run, not part of the test command (about an hour): the
# soak of random games in the sanitizer build, then each libFuzzer target for
# ten minutes. Stops at the first fault and says how to reproduce it. Its logs
# and the fuzzers' growing corpora stay in soak-out/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

SOAK_FRAMES=10000000
SOAK_BUILDS=100000
FUZZ_SECONDS=600
FUZZ_TARGETS=(replay_input_fuzzer game_bytes_fuzzer)

out="$BRENMOOR_ROOT/soak-out"
began=$(date +%s)

fuzz() {
  local target="$1"
  local corpus="$out/corpus/$target"
  mkdir -p "$corpus"
  # A game input holds one byte per frame: let it grow to a few minutes of play.
  if ! "$BRENMOOR_ROOT/build-fuzz/fuzz/$target" -max_total_time="$FUZZ_SECONDS" -timeout=120 \
      -max_len=16384 -print_final_stats=1 -artifact_prefix="$out/$target-" \
      "$corpus" "$BRENMOOR_ROOT/fuzz/corpus/$target" > "$out/$target.log" 2>&1; then
    tail -n 40 "$out/$target.log"
    echo "soak: $target found a fault; the input is in $out/$target-*; it runs again with:"
    echo "$BRENMOOR_ROOT/build-fuzz/fuzz/$target $out/$target-<file>"
    exit 1
  fi
  local done_line executions
  done_line=$(grep -E '^#[0-9]+ +DONE' "$out/$target.log" | tail -n 1)
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log")
  echo "fuzz: $target $executions executions in $FUZZ_SECONDS s; ${done_line#* DONE   }"
}

install_missing_packages
build_tree build-asan -DBRENMOOR_SANITIZE=ON
build_fuzz_tree
mkdir -p "$out"
echo "soak: $(nproc) x $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)," \
  "load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC')"
"$BRENMOOR_ROOT/build-asan/tools/soak/brenmoor-soak" --frames "$SOAK_FRAMES" \
  --builds "$SOAK_BUILDS" --out "$out" \
  --replay "$BRENMOOR_ROOT/build-asan/tools/replay/brenmoor-replay"
for target in "${FUZZ_TARGETS[@]}"; do
  fuzz "$target"
done
echo "soak: no fault; $(( $(date +%s) - began )) s in all, load $(cut -d' ' -f1-3 /proc/loadavg)"

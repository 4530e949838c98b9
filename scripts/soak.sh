#!/usr/bin/env bash
# The long reliability run, not part of the test command (about an hour): the
# soak of random games in the sanitizer build, then each libFuzzer target for
# ten minutes, then two minutes of a seeded monkey on the web page. Stops at
# the first fault and says how to reproduce it. Its logs and the fuzzers'
# growing corpora stay in soak-out/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

SOAK_FRAMES=10000000
SOAK_BUILDS=100000
FUZZ_SECONDS=600
FUZZ_TARGETS=(replay_input_fuzzer game_bytes_fuzzer)
MONKEY_SECONDS=120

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
  local reached executions
  reached=$(sed -nE 's/^#[0-9]+[[:space:]]+DONE[[:space:]]+//p' "$out/$target.log" | tail -n 1)
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log")
  echo "fuzz: $target $executions executions in $FUZZ_SECONDS s; at the end $reached"
}

install_missing_packages
build_tree build-asan -DBRENMOOR_SANITIZE=ON
build_fuzz_tree
mkdir -p "$out"
echo "soak: $(nproc) x $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)," \
  "load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC')"
replay="$BRENMOOR_ROOT/build-asan/tools/replay/brenmoor-replay"
soak_status=0
# A new seed each run, so that every run plays new games; the driver prints it.
"$BRENMOOR_ROOT/build-asan/tools/soak/brenmoor-soak" --frames "$SOAK_FRAMES" \
  --builds "$SOAK_BUILDS" --seed "$(date +%s)" --out "$out" --replay "$replay" || soak_status=$?
if [ "$soak_status" -eq 3 ]; then
  exit 1  # a check failed, and the driver has said how to replay it
elif [ "$soak_status" -ne 0 ]; then
  # A sanitizer (or a signal) ended the driver inside the frame its script ends with.
  frame=$(wc -l < "$out/soak-game.keys")
  echo "soak: the driver died (status $soak_status) on frame $frame; it plays again with:"
  echo "$replay $(cat "$out/soak-game.args") --frames $frame --state-at $frame"
  exit 1
fi
for target in "${FUZZ_TARGETS[@]}"; do
  fuzz "$target"
done
"$BRENMOOR_ROOT/scripts/build-web.sh" > "$out/build-web.log"
(cd "$BRENMOOR_ROOT/tests/web" && npm ci --no-audit --no-fund > "$out/npm-ci.log")
monkey_seed=$(date +%s)
if ! node "$BRENMOOR_ROOT/tests/web/monkey_test.mjs" "$BRENMOOR_ROOT/build-web" "$out/monkey" \
    "$MONKEY_SECONDS" "$monkey_seed"; then
  echo "soak: the web monkey failed; it runs again with:"
  echo "node tests/web/monkey_test.mjs build-web soak-out/monkey $MONKEY_SECONDS $monkey_seed"
  exit 1
fi
echo "soak: no fault; $(( $(date +%s) - began )) s in all, load $(cut -d' ' -f1-3 /proc/loadavg)"

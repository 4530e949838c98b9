#!/usr/bin/env bash
# The site holds exactly its files, and all of them together stay under
# 250 KB as gzip -9 would send them.
# Usage: site_test.sh SITE-DIR
set -euo pipefail
site="$1"
limit=250000
expected="LICENSE-font.txt LICENSE.txt apple-touch-icon.png brenmoor-snake.js brenmoor-snake.wasm favicon.png \
icon-192.png icon-512.png index.html manifest.webmanifest page.css sw.js too_old.js"

found="$(cd "$site" && find . -mindepth 1 -printf '%P\n' | sort | tr '\n' ' ' | sed 's/ $//')"
if [ "$found" != "$expected" ]; then
  echo "the site holds: $found"
  echo "expected:       $expected"
  exit 1
fi
total=0
for file in $expected; do
  raw=$(stat -c %s "$site/$file")
  packed=$(gzip -9 -n -c "$site/$file" | wc -c)
  printf '%-22s %8d bytes, %7d gzip -9\n' "$file" "$raw" "$packed"
  total=$((total + packed))
done
printf '%-22s %8s        %7d gzip -9 (limit %d)\n' total '' "$total" "$limit"
[ "$total" -lt "$limit" ]

#!/usr/bin/env bash
# scripts/raise-version.sh on a copy of debian/changelog: the new top entry
# carries the version, today's date and the changes, the older entries follow
# unchanged, and CMake reads the same version, date and changes from it as
# dpkg-parsechangelog does; a version not above the current one, or not
# X.Y.Z, is refused and changes nothing.
# Usage: version_test.sh SOURCE_DIR OUTPUT_DIR
set -euo pipefail
root="$1"
out="$2"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

rm -rf "$out"
mkdir -p "$out/scripts" "$out/debian" "$out/cmake"
cp "$root/scripts/raise-version.sh" "$root/scripts/common.sh" "$out/scripts/"
cp "$root/cmake/ChangelogVersion.cmake" "$out/cmake/"
changelog="$out/debian/changelog"
cp "$root/debian/changelog" "$changelog"

current="$(dpkg-parsechangelog -l "$changelog" -S Version)"
IFS=. read -r major minor patch <<<"$current"
next="$major.$minor.$((patch + 1))"
change="Walls & <portals>; a change long enough to be folded onto a second line of the entry."
"$out/scripts/raise-version.sh" "$next" "$change" "Second change." >/dev/null

[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$next" ] \
  || fail "the top entry is not of $next"
entry_time="$(dpkg-parsechangelog -l "$changelog" -S Timestamp)"
[ $(($(date +%s) - entry_time)) -lt 600 ] || fail "the entry is not dated now: $entry_time"
[ "$(dpkg-parsechangelog -l "$changelog" -S Changes | sed 1,3d | tr -s ' \n' ' ')" \
  = " * $change * Second change. " ] || fail "the entry's changes:"$'\n'"$(cat "$changelog")"
cmp -s <(tail -c "$(stat -c %s "$root/debian/changelog")" "$changelog") "$root/debian/changelog" \
  || fail "the older entries did not stay as they were"

cat >"$out/print.cmake" <<'CMAKE'
include(cmake/ChangelogVersion.cmake)
message("${BRENMOOR_VERSION}|${BRENMOOR_RELEASE_DATE}|${BRENMOOR_RELEASE_PARAGRAPHS}")
CMAKE
read_by_cmake="$(cd "$out" && cmake -P print.cmake 2>&1 | tr -s ' \n' ' ')"
expected="$next|$(date -u -d "@$entry_time" +%F)|<p>Walls &amp; &lt;portals&gt;; a change long\
 enough to be folded onto a second line of the entry.</p> <p>Second change.</p> "
[ "$read_by_cmake" = "$expected" ] \
  || fail "CMake reads: $read_by_cmake"$'\n'"not:        $expected"

cp "$changelog" "$out/raised"
for refused in "$next" "$current" "$major.$minor" "$next-1"; do
  if "$out/scripts/raise-version.sh" "$refused" "Again." 2>/dev/null; then
    fail "$refused was taken after $next"
  fi
  cmp -s "$changelog" "$out/raised" || fail "refusing $refused changed the changelog"
done
echo "raised $current to $next; CMake reads what dpkg-parsechangelog reads"

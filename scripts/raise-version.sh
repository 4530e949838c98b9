#!/usr/bin/env bash
# Raises the game's version: writes a new top entry into debian/changelog, dated
# now, with the changes given one item each. Every build reads its version and
# date from that entry, so every artefact follows; commit it and tag the commit
# vVERSION to release it (scripts/release.sh).
# Usage: scripts/raise-version.sh VERSION CHANGE [CHANGE...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ "$#" -lt 2 ]; then
  echo "usage: $0 VERSION CHANGE [CHANGE...]" >&2
  exit 2
fi
version="$1"
shift
changelog="$BRENMOOR_ROOT/debian/changelog"
current="$(dpkg-parsechangelog -l "$changelog" -S Version)"
if ! [[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
  echo "$version is not a version X.Y.Z" >&2
  exit 2
fi
if ! dpkg --compare-versions "$version" gt "$current"; then
  echo "$version is not above the current version, $current" >&2
  exit 2
fi

maintainer="$(dpkg-parsechangelog -l "$changelog" -S Maintainer)"
entry="$(
  echo "brenmoor-snake ($version) unstable; urgency=medium"
  echo
  for change in "$@"; do
    fold -s -w 74 <<<"$change" | sed -e '1s/^/  * /' -e '2,$s/^/    /' -e 's/ *$//'
  done
  echo
  echo " -- $maintainer  $(date -u -R)"
  echo
)"
printf '%s\n\n' "$entry" | cat - "$changelog" >"$changelog.new"
mv "$changelog.new" "$changelog"
echo "debian/changelog: $current -> $version"

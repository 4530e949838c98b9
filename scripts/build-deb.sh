#!/usr/bin/env bash
# Builds the Debian source package and the .deb from the files git tracks, so
# that no build tree or Wine prefix goes into the source package: copies them
# to OUT_DIR/brenmoor-snake-VERSION/ and runs dpkg-buildpackage there, which
# leaves the .dsc, .tar.xz, .deb files and .changes in OUT_DIR (build-deb/ by
# default). OUT_DIR must be new, empty, or one this script built into: a
# marker file there names what the last build made, and only that is deleted
# before the next; any other folder with files in it is refused.
# DEB_BUILD_OPTIONS passes through (the tests add nocheck).
# Usage: scripts/build-deb.sh [OUT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

out="$(realpath -m "${1:-$BRENMOOR_ROOT/build-deb}")"
marker="$out/.made-by-build-deb"

# The entries of OUT_DIR but the marker, a name a line.
entries() {
  LC_ALL=C ls -A "$out" | grep -vxF "$(basename "$marker")" || true
}

# What the marker names, each a plain name in OUT_DIR: a marker edited to name
# a path elsewhere deletes nothing there.
remove_last_build() {
  local name
  while IFS= read -r name; do
    if [ -n "$name" ] && [ "$name" != . ] && [ "$name" != .. ] && [[ "$name" != */* ]]; then
      rm -rf "${out:?}/$name"
    fi
  done <"$marker"
  rm "$marker"
}

if [ -f "$marker" ]; then
  remove_last_build
elif [ -n "$(ls -A "$out" 2>/dev/null)" ]; then
  echo "$out holds files that scripts/build-deb.sh did not make: name a new or empty folder" >&2
  exit 1
fi
install_missing_packages "${BRENMOOR_PACKAGES[@]}" "${BRENMOOR_DEB_PACKAGES[@]}"

version="$(dpkg-parsechangelog -l "$BRENMOOR_ROOT/debian/changelog" -S Version)"
source_dir="$out/brenmoor-snake-$version"
mkdir -p "$out"
before="$(entries)"
mkdir "$source_dir"
# Written first, so that a failed build is deleted all the same.
echo "$(basename "$source_dir")" >"$marker"
git -C "$BRENMOOR_ROOT" ls-files -z | tar -C "$BRENMOOR_ROOT" --null -T - -cf - \
  | tar -C "$source_dir" -xf -

cd "$source_dir"
# Joined by a space only to options given: dpkg warns of an empty one.
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)"
built() {
  LC_ALL=C comm -13 <(echo "$before") <(entries) >"$marker"
}
trap built EXIT
nice dpkg-buildpackage -us -uc
echo "The packages are in $out/"

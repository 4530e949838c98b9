#!/usr/bin/env bash
# Builds the Debian source package and the .deb from the files git tracks, so
# that no build tree or Wine prefix goes into the source package: copies them
# to OUT_DIR/brenmoor-snake-VERSION/ and runs dpkg-buildpackage there, which
# leaves the .dsc, .tar.xz, .deb files and .changes in OUT_DIR (build-deb/ by
# default). DEB_BUILD_OPTIONS passes through (the tests add nocheck).
# Usage: scripts/build-deb.sh [OUT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

out="$(realpath -m "${1:-$BRENMOOR_ROOT/build-deb}")"
install_missing_packages "${BRENMOOR_PACKAGES[@]}" "${BRENMOOR_DEB_PACKAGES[@]}"

version="$(dpkg-parsechangelog -l "$BRENMOOR_ROOT/debian/changelog" -S Version)"
source_dir="$out/brenmoor-snake-$version"
rm -rf "$out"
mkdir -p "$source_dir"
git -C "$BRENMOOR_ROOT" ls-files -z | tar -C "$BRENMOOR_ROOT" --null -T - -cf - \
  | tar -C "$source_dir" -xf -

cd "$source_dir"
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-} parallel=$(nproc)"
nice dpkg-buildpackage -us -uc
echo "The packages are in $out/"

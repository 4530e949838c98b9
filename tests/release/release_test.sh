#!/usr/bin/env bash
# Assembles a release with scripts/release.sh from the trees scripts/test.sh
# has built (the Debian packages of install.debian, the site in build-web/,
# the Windows tree), rather than building it all again from a clone, and
# checks it; then shows the release's check refusing broken releases, and
# the release refusing a tag that is not v and the changelog's version,
# here and in the forge's workflow, which gives its tag.
# Skipped (77) where the web or Windows tree has not been built.
# Usage: release_test.sh SOURCE_DIR DEB_DIR OUTPUT_DIR
set -euo pipefail
root="$1"
deb="$2"
out="$3"

for built in build-web/index.html build-windows/CPackConfig.cmake; do
  if [ ! -e "$root/$built" ]; then
    echo "skipped: no $root/$built (scripts/test.sh builds it)"
    exit 77
  fi
done

# The builds' date (SOURCE_DATE_EPOCH) for cpack too, as build-windows.sh has it.
source "$root/scripts/common.sh"
source "$root/scripts/artefacts.sh"

# The folders of a clone after the builds, as scripts/release.sh finds them.
rm -rf "$out"
tree="$out/tree"
mkdir -p "$tree/build-windows"
ln -s "$root/debian" "$tree/debian"
ln -s "$deb" "$tree/build-deb"
ln -s "$root/build-web" "$tree/build-web"
cpack --config "$root/build-windows/CPackConfig.cmake" -B "$tree/build-windows" >/dev/null
cp "$root"/build-windows/brenmoor-snake-*-windows-x64-setup.exe "$tree/build-windows/"
pack_site "$tree"

version="$(tree_changelog "$root" Version)"
"$root/scripts/release.sh" --tag "v$version" --assemble "$tree" "$out/dist"
release="$out/dist/brenmoor-snake-$version"
[ -d "$release" ] || { echo "FAILED: no $release" >&2; exit 1; }

IFS=. read -r major minor patch <<<"$version"
wrong_tags=("v$major.$minor.$((patch + 1))" "$version" "V$version" "v$version-rc1" "v$major.$minor")
for wrong in "${wrong_tags[@]}"; do
  if said="$("$root/scripts/release.sh" --tag "$wrong" --assemble "$tree" "$out/wrong" 2>&1)"; then
    echo "FAILED: the release took the tag $wrong for $version" >&2
    exit 1
  fi
  grep -qF "the tag $wrong is not v$version" <<<"$said" && [ ! -e "$out/wrong" ] \
    || { echo "FAILED: with the tag $wrong the release said: $said" >&2; exit 1; }
done
grep -qxF '        run: ./scripts/release.sh --tag "$GITHUB_REF_NAME"' \
  "$root/.github/workflows/ci.yml" \
  || { echo "FAILED: the workflow's release is not given its tag" >&2; exit 1; }

# Broken copies of the release, with SHA256SUMS written again where the fault
# is not in a sum, so that the check must see the fault itself.
copy="$out/broken/brenmoor-snake-$version"
resum() {
  (cd "$copy" && ls | grep -vx -e SHA256SUMS -e SHA256SUMS.asc | xargs sha256sum >SHA256SUMS)
}
repack_plainly() {
  mkdir "$out/site"
  tar -xzf "$release/brenmoor-snake-$version-web.tar.gz" -C "$out/site"
  touch "$out/site"/*/index.html
  tar -C "$out/site" -czf "$copy/brenmoor-snake-$version-web.tar.gz" .
  rm -rf "$out/site"
}

# Each fault, and what the check must say of it.
faults=(
  "echo >>$copy/brenmoor-snake-$version-windows-x64.zip|SHA256SUMS does not hold"
  "rm $copy/brenmoor-snake_$version.dsc; resum|holds:"
  "repack_plainly; resum|site archive has owners or dates"
  "sed -i '/^\* /d' $copy/RELEASE-NOTES.md; resum|notes lack"
)
# refuses_each RELEASE FAULT...: each "COMMAND|WORDS" breaks a copy of RELEASE
# by COMMAND, and the check must refuse it with WORDS.
refuses_each() {
  local whole="$1" fault
  shift
  for fault in "$@"; do
    rm -rf "$out/broken"
    mkdir "$out/broken"
    cp -r "$whole" "$copy"
    eval "${fault%|*}"
    if said="$("$root/scripts/release.sh" --check "$copy" 2>&1)"; then
      echo "FAILED: the check took a release of $whole broken by: ${fault%|*}" >&2
      exit 1
    fi
    grep -qF "${fault##*|}" <<<"$said" \
      || { echo "FAILED: after '${fault%|*}' the check said: $said" >&2; exit 1; }
  done
  rm -rf "$out/broken"
}
refuses_each "$release" "${faults[@]}"
echo "the check refused ${#faults[@]} broken releases"

# The same release signed with keys made for the run: the installer and the
# game in the zip signed here, as the Windows build would with the keys.
source "$(dirname "$0")/throwaway_keys.sh"
make_throwaway_keys "$out/keys"
trap forget_throwaway_keys EXIT
signed_tree="$out/signed-tree"
mkdir -p "$signed_tree/build-windows" "$out/zip"
for folder in debian build-deb build-web build-web-archive; do
  ln -s "$(readlink -f "$tree/$folder")" "$signed_tree/$folder"
done
cp "$tree"/build-windows/*-setup.exe "$signed_tree/build-windows/"
"$root/scripts/authenticode.sh" sign "$signed_tree"/build-windows/*-setup.exe >/dev/null
zip_name="$(basename "$tree"/build-windows/*-windows-x64.zip)"
unzip -q "$tree/build-windows/$zip_name" -d "$out/zip"
"$root/scripts/authenticode.sh" sign "$out/zip/brenmoor-snake.exe" >/dev/null
(cd "$out/zip" && python3 -m zipfile -c "$signed_tree/build-windows/$zip_name" *)
said="$("$root/scripts/release.sh" --tag "v$version" --assemble "$signed_tree" \
  "$out/signed-dist")" || { echo "FAILED: the signed release: $said" >&2; exit 1; }
echo "$said"
[ "$(grep -c '^signature verified: ' <<<"$said")" -eq 3 ] \
  || { echo "FAILED: the check of the signed release verified no three signatures" >&2; exit 1; }
signed="$out/signed-dist/brenmoor-snake-$version"

# Each fault of a signed release, and what the check must say of it; the sums
# and their signature made again where the fault is not in them.
resign() {
  resum
  gpg --batch --yes --quiet --local-user "$SIGN_GPG_KEY" --armor --detach-sign \
    --output "$copy/SHA256SUMS.asc" "$copy/SHA256SUMS"
}
setup="$copy/brenmoor-snake-$version-windows-x64-setup.exe"
signed_faults=(
  "printf x | dd of=$setup bs=1 seek=4096 conv=notrunc status=none; resign|setup.exe does not hold"
  "cp $release/brenmoor-snake-$version-windows-x64.zip $copy/; resum|SHA256SUMS.asc does not hold"
  "rm $copy/SHA256SUMS.asc|holds:"
  "cp $release/brenmoor-snake-$version-windows-x64.zip $copy/; resign|signature of"
)
refuses_each "$signed" "${signed_faults[@]}"
echo "the check refused ${#signed_faults[@]} broken signed releases"

#!/usr/bin/env bash
# Makes a release of HEAD in dist/brenmoor-snake-VERSION/: builds, in a clean
# clone, the Debian packages, the web site and the Windows files as
# scripts/check-reproducible.sh does (scripts/artefacts.sh), copies the files a
# release carries, writes the release notes from the top entry of
# debian/changelog and SHA256SUMS of every file, and checks the whole.
# Signed where the maintainer gives the keys, in the environment: the game's
# .exe, the uninstaller and the installer with Authenticode when SIGN_PKCS12
# and SIGN_PKCS12_PASSWORD name a PKCS#12 file and its password
# (scripts/authenticode.sh; SIGN_TIMESTAMP_URL optional), and SHA256SUMS as
# SHA256SUMS.asc when SIGN_GPG_KEY names a key of the caller's gpg keyring.
# The check verifies each signature made.
# Uncommitted changes are not in the clone: commit first. A tag given (the
# forge's, which starts the release) must be v and the changelog's version,
# else the release is refused before anything is built.
# Usage: scripts/release.sh [--tag TAG]
#        scripts/release.sh [--tag TAG] --assemble TREE DIST   (from TREE, where the builds ran)
#        scripts/release.sh --check RELEASE-DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$BRENMOOR_ROOT/scripts/artefacts.sh"
export LC_ALL=C
arch="$(dpkg --print-architecture)"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

authenticode_signed() {
  [ -n "${SIGN_PKCS12:-}" ]
}
gpg_signed() {
  [ -n "${SIGN_GPG_KEY:-}" ]
}

# signing_notes: what is signed, and how to check a download.
signing_notes() {
  if authenticode_signed; then
    echo "The game's .exe, its uninstaller and the installer are signed with Authenticode."
  else
    echo "Neither the .exe nor the installer is signed."
  fi
  if gpg_signed; then
    echo "SHA256SUMS is signed: check it with \`gpg --verify SHA256SUMS.asc SHA256SUMS\`,"
    echo "with the key whose fingerprint the README gives, then"
  else
    echo "SHA256SUMS is not signed."
  fi
  echo "check what you downloaded with \`sha256sum -c SHA256SUMS --ignore-missing\`."
}

# check_keys: the keys named are there, before anything is built.
check_keys() {
  if authenticode_signed; then
    [ -f "$SIGN_PKCS12" ] && [ -n "${SIGN_PKCS12_PASSWORD+set}" ] \
      || fail "SIGN_PKCS12 names no file, or SIGN_PKCS12_PASSWORD is not set"
  fi
  if gpg_signed; then
    gpg --batch --list-secret-keys "$SIGN_GPG_KEY" >/dev/null 2>&1 \
      || fail "the keyring holds no secret key $SIGN_GPG_KEY"
  fi
}

# check_tag VERSION: the tag given, if any, names VERSION.
check_tag() {
  [ -z "$tag" ] || [ "$tag" = "v$1" ] \
    || fail "the tag $tag is not v$1, v and the version of debian/changelog's top entry"
}

# write_notes CHANGELOG VERSION: the release notes, in Markdown.
write_notes() {
  local date
  date="$(date -u -d "$(dpkg-parsechangelog -l "$1" -S Date)" +%F)"
  cat <<NOTES
# Brenmoor Snake $2

Released on $date.

$(dpkg-parsechangelog -l "$1" -S Changes | sed -e 1,3d -e 's/^\.$//' -e 's/^  //')

## Files

| file | for |
|---|---|
| \`brenmoor-snake-$2-windows-x64-setup.exe\` | Windows 10 or later, 64-bit: the installer |
| \`brenmoor-snake-$2-windows-x64.zip\` | Windows: the game to unpack anywhere |
| \`brenmoor-snake_$2_$arch.deb\` | Debian 12: \`sudo apt install ./brenmoor-snake_$2_$arch.deb\` |
| \`brenmoor-snake-dbgsym_$2_$arch.deb\` | its debugging symbols |
| \`brenmoor-snake_$2.dsc\`, \`brenmoor-snake_$2.tar.xz\` | the Debian source package |
| \`brenmoor-snake-$2-web.tar.gz\` | the web site, to serve from any static host |

$(signing_notes)
NOTES
}

# assemble TREE DIST: the release of TREE, whose builds have run, in
# DIST/brenmoor-snake-VERSION/; prints that folder.
assemble() {
  local version release kind files
  version="$(tree_changelog "$1" Version)"
  release="$2/brenmoor-snake-$version"
  rm -rf "$release"
  mkdir -p "$release"
  for kind in "${ARTEFACT_KINDS[@]}"; do
    mapfile -t files < <(release_artefacts "$kind" "$1")
    [ "${#files[@]}" -ne 0 ] || fail "$1 holds no $kind files: has its build run?"
    (cd "$1" && cp "${files[@]}" "$release/")
  done
  write_notes "$1/debian/changelog" "$version" >"$release/RELEASE-NOTES.md"
  (cd "$release" && find . -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort \
    | xargs sha256sum >SHA256SUMS)
  if gpg_signed; then
    gpg --batch --yes --quiet --local-user "$SIGN_GPG_KEY" --armor --detach-sign \
      --output "$release/SHA256SUMS.asc" "$release/SHA256SUMS" >&2
  fi
  echo "$release"
}

# check_signatures RELEASE-DIR VERSION: each signature the release was to
# carry holds, and the notes say what is signed.
check_signatures() {
  if gpg_signed; then
    gpg --batch --verify "$1/SHA256SUMS.asc" "$1/SHA256SUMS" 2>"$work/gpg.log" \
      || fail "SHA256SUMS.asc does not hold:"$'\n'"$(cat "$work/gpg.log")"
    echo "signature verified: $1/SHA256SUMS.asc"
  fi
  if authenticode_signed; then
    "$BRENMOOR_ROOT/scripts/authenticode.sh" verify "$1/brenmoor-snake-$2-windows-x64-setup.exe"
    unzip -p "$1/brenmoor-snake-$2-windows-x64.zip" brenmoor-snake.exe >"$work/brenmoor-snake.exe"
    "$BRENMOOR_ROOT/scripts/authenticode.sh" verify "$work/brenmoor-snake.exe"
  fi
  [ "$(tail -n "$(signing_notes | wc -l)" "$1/RELEASE-NOTES.md")" = "$(signing_notes)" ] \
    || fail "the notes do not say what is signed"
}

# check RELEASE-DIR: the release holds each file once, of its version, which
# its own source package's changelog tells, with sums that hold, and a site
# archive with no owner or date of its own.
check() {
  local release="$1" name version changelog
  name="$(basename "$release")"
  version="${name#brenmoor-snake-}"
  [ -f "$release/brenmoor-snake_$version.tar.xz" ] || fail "$release has no source package"
  changelog="$work/changelog"
  tar -xJOf "$release/brenmoor-snake_$version.tar.xz" "brenmoor-snake-$version/debian/changelog" \
    >"$changelog" || fail "the source package holds no debian/changelog"
  [ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] \
    || fail "$name holds the source of another version"

  local expected=(
    "brenmoor-snake-$version-web.tar.gz"
    "brenmoor-snake-$version-windows-x64-setup.exe"
    "brenmoor-snake-$version-windows-x64.zip"
    "brenmoor-snake-dbgsym_${version}_$arch.deb"
    "brenmoor-snake_$version.dsc"
    "brenmoor-snake_$version.tar.xz"
    "brenmoor-snake_${version}_$arch.deb"
    RELEASE-NOTES.md
    SHA256SUMS
  )
  if gpg_signed; then
    expected+=(SHA256SUMS.asc)
  fi
  [ "$(ls "$release")" = "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)" ] \
    || fail "$release holds:"$'\n'"$(ls "$release")"
  local file
  for file in "$release"/*; do
    [ -s "$file" ] || fail "$file is empty"
  done

  [ "$(cd "$release" && sha256sum --check --strict --quiet SHA256SUMS && cut -c 67- SHA256SUMS)" \
    = "$(cd "$release" && ls | grep -vx -e SHA256SUMS -e SHA256SUMS.asc)" ] \
    || fail "SHA256SUMS does not hold the sums of every other file"
  check_signatures "$release" "$version"
  [ "$(dpkg-deb -f "$release/brenmoor-snake_${version}_$arch.deb" Version)" = "$version" ] \
    || fail "the .deb is not of version $version"
  grep -qx "Version: $version" "$release/brenmoor-snake_$version.dsc" \
    || fail "the .dsc is not of version $version"

  local notes="$release/RELEASE-NOTES.md" item
  head -n 1 "$notes" | grep -qx "# Brenmoor Snake $version" || fail "the notes name no $version"
  grep -qF "$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)" "$notes" \
    || fail "the notes do not give the changelog's date"
  while read -r item; do
    grep -qF -- "$item" "$notes" || fail "the notes lack the changelog's line: $item"
  done < <(dpkg-parsechangelog -l "$changelog" -S Changes | sed -e 1,3d -e '/^\.$/d')

  local archive="$release/brenmoor-snake-$version-web.tar.gz" date time
  read -r date time < <(date -u -d "@$(dpkg-parsechangelog -l "$changelog" -S Timestamp)" '+%F %R')
  TZ=UTC tar -tvzf "$archive" --numeric-owner >"$work/listing"
  awk -v date="$date" -v time="$time" '$2 != "0/0" || $4 != date || $5 != time { exit 1 }' \
    "$work/listing" \
    || fail "the site archive has owners or dates besides 0/0 $date $time:"$'\n'"$(
      cat "$work/listing")"
  tar -tzf "$archive" >"$work/names"
  LC_ALL=C sort -c "$work/names" || fail "the site archive's files are not in name order"
  grep -qx "brenmoor-snake-$version-web/index.html" "$work/names" \
    || fail "the site archive has no brenmoor-snake-$version-web/index.html"
  echo "release checked: $release"
}

work="$(mktemp -d -t brenmoor-release.XXXXXX)"
trap 'rm -rf "$work"' EXIT
usage="usage: $0 [--tag TAG] [--assemble TREE DIST] | $0 --check RELEASE-DIR"
tag=""
if [ "${1:-}" = --tag ]; then
  [ "$#" -ge 2 ] && [ -n "$2" ] || fail "$usage"
  tag="$2"
  shift 2
fi
case "${1:-}" in
  --assemble)
    [ "$#" -eq 3 ] || fail "$usage"
    check_tag "$(tree_changelog "$2" Version)"
    check_keys
    release="$(assemble "$2" "$3")"
    check "$release"
    ;;
  --check)
    [ "$#" -eq 2 ] && [ -z "$tag" ] || fail "$usage"
    check "$2"
    ;;
  "")
    install_missing_packages
    if [ -n "$(git -C "$BRENMOOR_ROOT" status --porcelain --untracked-files=no)" ]; then
      echo "Uncommitted changes are left out: the release is of HEAD." >&2
    fi
    # Kept, with the builds' logs, when a build fails.
    builds="$(mktemp -d -t brenmoor-release-builds.XXXXXX)"
    clone="$builds/brenmoor-snake"
    git clone --quiet "$BRENMOOR_ROOT" "$clone"
    git -C "$clone" checkout --quiet --detach "$(git -C "$BRENMOOR_ROOT" rev-parse HEAD)"
    check_tag "$(tree_changelog "$clone" Version)"
    check_keys
    signing=()
    if authenticode_signed; then
      signing=(-DBRENMOOR_AUTHENTICODE=ON)
    fi
    for kind in "${ARTEFACT_KINDS[@]}"; do
      echo "Building $kind in $clone"
      build_artefacts "$kind" "$clone" "$builds/$kind.log" "${signing[@]}" \
        || fail "the $kind build failed; see $builds/$kind.log"
    done
    release="$(assemble "$clone" "$BRENMOOR_ROOT/dist")"
    check "$release"
    rm -rf "$builds"
    ;;
  *) fail "$usage" ;;
esac

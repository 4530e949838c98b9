# How each kind of artefact is built in a clone, and which of its files a
# release carries and which scripts/check-reproducible.sh compares (those and a
# few more), so that a release holds the very bytes the check finds the same.
# Sourced, after common.sh.

ARTEFACT_KINDS=(deb web windows)

# build_artefacts KIND TREE LOG [CMAKE_OPTION...]: builds the kind's files in
# TREE, a clone, with the output in LOG; the Windows build takes the options.
build_artefacts() {
  case "$1" in
    deb) (cd "$2" && DEB_BUILD_OPTIONS=nocheck nice scripts/build-deb.sh) ;;
    web) (cd "$2" && nice scripts/build-web.sh && pack_site "$2") ;;
    windows) (cd "$2" && nice scripts/build-windows.sh "${@:4}") ;;
  esac >"$3" 2>&1
}

# tree_changelog TREE FIELD: a field of the top entry of TREE's debian/changelog.
tree_changelog() {
  dpkg-parsechangelog -l "$1/debian/changelog" -S "$2"
}

# pack_site TREE: the site in TREE/build-web/ as TREE/build-web-archive/
# brenmoor-snake-VERSION-web.tar.gz, under a folder of that name, with the
# changelog's date, no owner and its files in name order, so that one site
# gives one archive.
pack_site() {
  local version timestamp
  version="$(tree_changelog "$1" Version)"
  timestamp="$(tree_changelog "$1" Timestamp)"
  rm -rf "$1/build-web-archive"
  mkdir "$1/build-web-archive"
  tar -C "$1/build-web" --sort=name --mtime="@$timestamp" --owner=0 --group=0 --numeric-owner \
      --mode=u=rwX,go=rX --format=gnu --transform="s,^\\.,brenmoor-snake-$version-web," \
      -cf - . | gzip -9n >"$1/build-web-archive/brenmoor-snake-$version-web.tar.gz"
}

# release_artefacts KIND TREE: the kind's files a release carries, relative to TREE.
release_artefacts() {
  (
    cd "$2"
    shopt -s nullglob
    local files
    case "$1" in
      deb) files=(build-deb/*.deb build-deb/*.dsc build-deb/*.tar.xz) ;;
      web) files=(build-web-archive/*.tar.gz) ;;
      windows)
        files=(build-windows/brenmoor-snake-*-windows-x64.zip
          build-windows/brenmoor-snake-*-windows-x64-setup.exe)
        ;;
    esac
    if [ "${#files[@]}" -ne 0 ]; then
      printf '%s\n' "${files[@]}"
    fi
  )
}

# compared_artefacts KIND TREE: those and, to tell where a difference comes
# from, the site's files, the replay tool for Node and the bare .exe.
compared_artefacts() {
  (
    release_artefacts "$1" "$2"
    cd "$2"
    case "$1" in
      web) find build-web build-web-tools -type f ;;
      windows) echo build-windows/brenmoor-snake.exe ;;
    esac
  ) | LC_ALL=C sort
}

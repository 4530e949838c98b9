#!/usr/bin/env bash
# Checks that one commit gives the same bytes wherever it is built: builds the
# Debian packages (build-deb.sh), the web site (build-web.sh) and the Windows
# files (build-windows.sh) in two clones of HEAD at different paths, and
# compares every file with cmp. It clones HEAD, so uncommitted changes are not
# checked: commit first. Slow (every build twice); not part of the test command.
# Usage: scripts/check-reproducible.sh [deb] [web] [windows]   (all three by default)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

kinds=("$@")
if [ "${#kinds[@]}" -eq 0 ]; then
  kinds=(deb web windows)
fi
for kind in "${kinds[@]}"; do
  case "$kind" in
    deb | web | windows) ;;
    *) echo "unknown kind '$kind': deb, web or windows" >&2; exit 2 ;;
  esac
done

install_missing_packages
commit="$(git -C "$BRENMOOR_ROOT" rev-parse HEAD)"
work="$(mktemp -d -t brenmoor-reproducible.XXXXXX)"
# Paths of different lengths, so that a path left in a file shows as a difference.
clones=("$work/one/brenmoor-snake" "$work/second-clone/elsewhere/brenmoor")
for clone in "${clones[@]}"; do
  git clone --quiet --no-checkout "$BRENMOOR_ROOT" "$clone"
  git -C "$clone" checkout --quiet "$commit"
done

# build KIND CLONE: runs the kind's script in the clone, its output in a log.
build() {
  local log="$work/$1-$(basename "$(dirname "$2")").log"
  echo "Building $1 in $2"
  case "$1" in
    deb) (cd "$2" && DEB_BUILD_OPTIONS=nocheck nice scripts/build-deb.sh) >"$log" 2>&1 ;;
    web) (cd "$2" && nice scripts/build-web.sh) >"$log" 2>&1 ;;
    windows) (cd "$2" && nice scripts/build-windows.sh) >"$log" 2>&1 ;;
  esac || { echo "The $1 build in $2 failed; see $log" >&2; exit 1; }
}

# artefacts KIND CLONE: the files to compare, relative to the clone.
artefacts() {
  (
    cd "$2"
    shopt -s nullglob
    case "$1" in
      deb) printf '%s\n' build-deb/*.deb build-deb/*.dsc build-deb/*.tar.xz ;;
      web) find build-web build-web-tools -type f | sort ;;
      windows)
        printf '%s\n' build-windows/brenmoor-snake.exe build-windows/brenmoor-snake-*.zip \
          build-windows/brenmoor-snake-*-setup.exe
        ;;
    esac
  )
}

same=0
differing=()
for kind in "${kinds[@]}"; do
  for clone in "${clones[@]}"; do
    build "$kind" "$clone"
  done
  mapfile -t files < <(artefacts "$kind" "${clones[0]}")
  if [ "${#files[@]}" -eq 0 ]; then
    differing+=("$kind: the build made none of the files to compare")
  elif [ "$(artefacts "$kind" "${clones[1]}")" != "$(printf '%s\n' "${files[@]}")" ]; then
    differing+=("$kind: the two builds made different sets of files")
  fi
  for file in "${files[@]}"; do
    if cmp -s "${clones[0]}/$file" "${clones[1]}/$file"; then
      echo "same     $file"
      same=$((same + 1))
    else
      echo "DIFFERS  $file"
      differing+=("$file")
      if command -v diffoscope >/dev/null; then
        diffoscope --text "$work/diffoscope-$(basename "$file").txt" \
          "${clones[0]}/$file" "${clones[1]}/$file" >/dev/null || true
      fi
    fi
  done
done

if [ "${#differing[@]}" -eq 0 ]; then
  echo "REPRODUCIBLE: $same files byte for byte the same from two clones of $commit" \
       "(${kinds[*]})"
  rm -rf "$work"
  exit 0
fi
echo "NOT REPRODUCIBLE: what differs (${#differing[@]}), beside $same files the same:" >&2
printf '  %s\n' "${differing[@]}" >&2
echo "Both clones and the logs stay in $work (diffoscope's reports too, where it is installed)." >&2
exit 1

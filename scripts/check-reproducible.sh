#!/usr/bin/env bash
# Checks that one commit gives the same bytes wherever it is built: builds the
# Debian packages (build-deb.sh), the web site (build-web.sh) and its archive,
# and the Windows files (build-windows.sh) in two clones of HEAD at different
# paths, as scripts/release.sh does (scripts/artefacts.sh), and compares every
# file a release carries, and a few more, with cmp. It clones HEAD, so
# uncommitted changes are not checked: commit first. Slow (every build twice);
# not part of the test command.
# Usage: scripts/check-reproducible.sh [deb] [web] [windows]   (all three by default)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$BRENMOOR_ROOT/scripts/artefacts.sh"

kinds=("$@")
if [ "${#kinds[@]}" -eq 0 ]; then
  kinds=("${ARTEFACT_KINDS[@]}")
fi
for kind in "${kinds[@]}"; do
  if [[ " ${ARTEFACT_KINDS[*]} " != *" $kind "* ]]; then
    echo "unknown kind '$kind': one of ${ARTEFACT_KINDS[*]}" >&2
    exit 2
  fi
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

same=0
differing=()
for kind in "${kinds[@]}"; do
  for clone in "${clones[@]}"; do
    log="$work/$kind-$(basename "$(dirname "$clone")").log"
    echo "Building $kind in $clone"
    build_artefacts "$kind" "$clone" "$log" \
      || { echo "The $kind build in $clone failed; see $log" >&2; exit 1; }
  done
  mapfile -t files < <(compared_artefacts "$kind" "${clones[0]}")
  if [ "${#files[@]}" -eq 0 ]; then
    differing+=("$kind: the build made none of the files to compare")
  elif [ "$(compared_artefacts "$kind" "${clones[1]}")" != "$(printf '%s\n' "${files[@]}")" ]; then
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

# The steps play.sh and test.sh share: install the Debian packages that are
# missing, then configure and build a tree. Sourced.

BRENMOOR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building the game needs.
BRENMOOR_PACKAGES=(
  g++ cmake ninja-build pkg-config libsdl2-dev libx11-dev libstb-dev fonts-liberation2
)

# What only the tests and the benchmarks need.
BRENMOOR_TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev xvfb xdotool imagemagick openbox wmctrl x11-utils python3
  desktop-file-utils dpkg-dev
)

# missing_packages PACKAGE...: those of them not installed.
missing_packages() {
  local package
  for package in "$@"; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
      echo "$package"
    fi
  done
}

# install_missing_packages PACKAGE...
install_missing_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  if [ "${#missing[@]}" -eq 0 ]; then
    return
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

# configure_tree DIR [CMAKE_OPTION...]: configures DIR, relative to the
# repository root, anew or again; the options hold from then on.
configure_tree() {
  local dir="$BRENMOOR_ROOT/$1"
  shift
  cmake -S "$BRENMOOR_ROOT" -B "$dir" -G Ninja "$@"
}

# build_tree DIR [CMAKE_OPTION...]: DIR is relative to the repository root.
build_tree() {
  local dir="$BRENMOOR_ROOT/$1"
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$BRENMOOR_ROOT" -B "$dir" -G Ninja "$@"
  fi
  ninja -C "$dir"
}

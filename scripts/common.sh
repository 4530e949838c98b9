# The steps the scripts share: install the Debian packages that are
# missing, then build a tree, configuring it only the first time. Sourced.

BRENMOOR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# One date for every artefact, so that two builds of one source give the same
# bytes: that of the top entry of debian/changelog, which a source tarball
# without .git has too. A date already set wins; dpkg-buildpackage sets the same.
changelog_date() {
  date -u -d "$(sed -n 's/^ -- .*>  //p' "$BRENMOOR_ROOT/debian/changelog" | head -n 1)" +%s
}
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(changelog_date)}"

# What building the game needs (Python's fontTools cuts its font down).
BRENMOOR_PACKAGES=(
  g++ cmake ninja-build pkgconf libsdl2-dev libx11-dev libwayland-dev libstb-dev
  fonts-liberation2 python3 fonttools
)

# What building the Debian package needs besides (scripts/build-deb.sh).
BRENMOOR_DEB_PACKAGES=(debhelper build-essential fakeroot dpkg-dev)

# What the tests, the benchmarks and the other builds need besides.
BRENMOOR_TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev xvfb xdotool imagemagick openbox wmctrl x11-utils
  desktop-file-utils lintian appstream man-db python3-debian x11-xserver-utils
  clang libclang-rt-dev
  emscripten nodejs chromium firefox-esr webkit2gtk-driver
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64 icoutils unzip nsis
  osslsigncode gnupg openssl
  grim mmdebstrap
)
# Debian's nodejs comes without npm, which the browser tests' drivers install
# with; a Node from elsewhere brings its own, which Debian's npm would conflict with.
if ! command -v npm > /dev/null; then
  BRENMOOR_TEST_PACKAGES+=(npm)
fi

# Test packages installed without their recommends: sway's would bring a
# terminal, a menu and wallpapers that the headless session has no use for.
BRENMOOR_TEST_PACKAGES_BARE=(
  sway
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

# install_missing_packages [PACKAGE...]: by default, the packages of every list,
# those of BRENMOOR_TEST_PACKAGES_BARE without their recommends.
install_missing_packages() {
  local wanted=("$@") bare=()
  if [ "${#wanted[@]}" -eq 0 ]; then
    wanted=("${BRENMOOR_PACKAGES[@]}" "${BRENMOOR_DEB_PACKAGES[@]}" "${BRENMOOR_TEST_PACKAGES[@]}")
    bare=("${BRENMOOR_TEST_PACKAGES_BARE[@]}")
  fi
  local missing missing_bare
  mapfile -t missing < <(missing_packages "${wanted[@]}")
  mapfile -t missing_bare < <(missing_packages "${bare[@]}")
  if [ "${#missing[@]}" -eq 0 ] && [ "${#missing_bare[@]}" -eq 0 ]; then
    return
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]} ${missing_bare[*]}"
  "${sudo[@]}" apt-get update
  if [ "${#missing[@]}" -ne 0 ]; then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
  fi
  if [ "${#missing_bare[@]}" -ne 0 ]; then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
      "${missing_bare[@]}"
  fi
}

# configure_tree DIR [CMAKE_OPTION...]: DIR is relative to the repository root.
configure_tree() {
  local dir="$BRENMOOR_ROOT/$1"
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$BRENMOOR_ROOT" -B "$dir" -G Ninja "$@"
  fi
}

# with_tests DIR: gives a tree that play.sh configured without the tests and
# the benchmarks both back.
with_tests() {
  local dir="$BRENMOOR_ROOT/$1"
  if grep -qs -e '^BUILD_TESTING:BOOL=OFF' -e '^BRENMOOR_BENCHMARKS:BOOL=OFF' \
      "$dir/CMakeCache.txt"; then
    cmake -S "$BRENMOOR_ROOT" -B "$dir" -DBUILD_TESTING=ON -DBRENMOOR_BENCHMARKS=ON
  fi
}

# build_tree DIR [CMAKE_OPTION...]: configures DIR the first time, then builds it all.
build_tree() {
  configure_tree "$@"
  ninja -C "$BRENMOOR_ROOT/$1"
}

# build_windows_tree [CMAKE_OPTION...]: the Windows game, cross-built with
# mingw-w64 into build-windows/; the host tree build/ draws the installer's picture.
build_windows_tree() {
  configure_tree build
  ninja -C "$BRENMOOR_ROOT/build" brenmoor-replay
  build_tree build-windows -DCMAKE_TOOLCHAIN_FILE="$BRENMOOR_ROOT/cmake/mingw-w64.cmake" \
    -DBRENMOOR_HOST_REPLAY="$BRENMOOR_ROOT/build/tools/replay/brenmoor-replay" "$@"
}

# The golden images' cases, "NAME FRAME REPLAY-ARGUMENTS..." a line.
golden_cases() {
  grep -v -e '^#' -e '^[[:space:]]*$' "$BRENMOOR_ROOT/tests/golden/cases.txt"
}

# The libFuzzer targets need clang; their tree holds nothing else.
build_fuzz_tree() {
  build_tree build-fuzz -DBRENMOOR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
}

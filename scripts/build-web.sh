#!/usr/bin/env bash
# Builds the game for web browsers with Emscripten: the site in build-web/ (the
# page, brenmoor-snake.js and .wasm, the favicon and the licences) and the
# replay tool for Node in build-web-tools/. The Emscripten build tree is
# build-web-cmake/; the host tree build/ draws the favicon.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
configure_tree build
ninja -C "$BRENMOOR_ROOT/build" brenmoor-icon

# Debian's Emscripten runs its JavaScript compiler on the Node modules packaged there.
export NODE_PATH=/usr/share/nodejs
build_tree build-web-cmake -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_TOOLCHAIN_FILE="$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake" \
  -DBRENMOOR_ICON_TOOL="$BRENMOOR_ROOT/build/tools/icons/brenmoor-icon"

web_tree="$BRENMOOR_ROOT/build-web-cmake"
rm -rf "$BRENMOOR_ROOT/build-web" "$BRENMOOR_ROOT/build-web-tools"
cp -r "$web_tree/site" "$BRENMOOR_ROOT/build-web"
mkdir "$BRENMOOR_ROOT/build-web-tools"
cp "$web_tree"/tools/replay/brenmoor-replay.{js,wasm} "$BRENMOOR_ROOT/build-web-tools/"
echo "The site is in build-web/; serve it with: python3 -m http.server -d build-web"

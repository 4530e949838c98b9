// Packs square pictures of the icon into a Windows .ico file, one 32-bit image
// per size, for the Windows build's resources.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/color.h"

namespace brenmoor {

struct IconPicture {
  int size = 0;               // 1 to 256 pixels a side
  std::vector<Color> pixels;  // row-major, top row first, 0x00RRGGBB
};

// The bytes of the .ico file: a directory, then each picture as an opaque
// bottom-up 32-bit DIB with its (empty) transparency mask.
std::vector<std::uint8_t> IcoFile(const std::vector<IconPicture>& pictures);

}  // namespace brenmoor

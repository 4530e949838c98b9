// Saves an image of 0x00RRGGBB pixels as a PNG file (screenshots, icons).
#pragma once

#include <string>

#include "graphics/color.h"

namespace brenmoor {

// False when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const Color* pixels);

}  // namespace brenmoor

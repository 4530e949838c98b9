// PNG files through stb_image_write, the pixels turned to RGB bytes.
#include "tools/png/png_writer.h"

#include <cstdint>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include "stb_image_write.h"
#pragma GCC diagnostic pop

namespace brenmoor {

// `pixels` must hold width * height colours, row by row without gaps.
bool WritePng(const std::string& path, int width, int height, const Color* pixels) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(std::size_t(width) * height * 3);
  for (int i = 0; i < width * height; ++i) {
    rgb.push_back(std::uint8_t(RedOf(pixels[i])));
    rgb.push_back(std::uint8_t(GreenOf(pixels[i])));
    rgb.push_back(std::uint8_t(BlueOf(pixels[i])));
  }
  // The rows are packed, so the stride is three bytes a pixel: 48 for a width of 16. stb returns 0
  // on failure, which becomes false here.
  return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

}  // namespace brenmoor

#include "platform/sdl/surface_update.h"

#include <algorithm>
#include <cstring>

namespace brenmoor {
namespace {

constexpr int kRowBytes = Canvas::kWidth * int(sizeof(Color));

const void* ImageRow(const Canvas& image, int y) { return image.data() + y * Canvas::kWidth; }

void* SurfaceRow(SDL_Surface& surface, int y) {
  return static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch;
}

bool SameRow(const Canvas& image, SDL_Surface& surface, int y, std::uint64_t since) {
  return image.RowChange(y) <= since ||
         std::memcmp(ImageRow(image, y), SurfaceRow(surface, y), kRowBytes) == 0;
}

// Colours are 0x00RRGGBB, byte for byte what this layout holds.
bool SameLayout(const SDL_Surface& surface) {
  return surface.format->format == SDL_PIXELFORMAT_RGB888;
}

}  // namespace

RowBand CopyChangedRows(const Canvas& image, SDL_Surface& surface, std::uint64_t since) {
  if (!SameLayout(surface)) {
    SDL_ConvertPixels(Canvas::kWidth, Canvas::kHeight, SDL_PIXELFORMAT_RGB888, ImageRow(image, 0),
                      kRowBytes, surface.format->format, SurfaceRow(surface, 0), surface.pitch);
    return {0, Canvas::kHeight};
  }
  // Rows drawn on but left as they were are neither copied nor in the band.
  RowBand band{Canvas::kHeight, Canvas::kHeight};
  for (int y = 0; y < Canvas::kHeight; ++y) {
    if (SameRow(image, surface, y, since)) continue;
    std::memcpy(SurfaceRow(surface, y), ImageRow(image, y), kRowBytes);
    band.top = std::min(band.top, y);
    band.bottom = y + 1;
  }
  return band;
}

}  // namespace brenmoor

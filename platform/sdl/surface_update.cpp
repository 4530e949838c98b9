#include "platform/sdl/surface_update.h"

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
  RowBand band{0, Canvas::kHeight};
  if (SameLayout(surface)) {
    while (band.top < band.bottom && SameRow(image, surface, band.top, since)) ++band.top;
    while (band.bottom > band.top && SameRow(image, surface, band.bottom - 1, since))
      --band.bottom;
  }
  if (band.top < band.bottom) {
    SDL_ConvertPixels(Canvas::kWidth, band.bottom - band.top, SDL_PIXELFORMAT_RGB888,
                      ImageRow(image, band.top), kRowBytes, surface.format->format,
                      SurfaceRow(surface, band.top), surface.pitch);
  }
  return band;
}

}  // namespace brenmoor

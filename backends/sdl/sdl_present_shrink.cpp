// The shared shrink, into a surface of the image's layout or through a copy.
#include "backends/sdl/sdl_present_shrink.h"

#include <vector>

#include "backends/common/image_shrink.h"
#include "backends/sdl/sdl_present_copy.h"

namespace brenmoor {
namespace {

std::uint8_t* SurfacePixel(SDL_Surface& surface, int x, int y) {
  return static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch +
         x * surface.format->BytesPerPixel;
}

}  // namespace

Span ShrinkChangedRows(const Canvas& image, SDL_Surface& surface, Placement place,
                       std::uint64_t since) {
  const Span band = since == 0 ? Span{0, Canvas::HEIGHT} : image.RowsChangedSince(since);
  if (band.empty()) return band;
  const ImageShrink shrink(Canvas::WIDTH, place.side);
  const Span rows = ShrunkRows(band, place);
  std::uint8_t* corner = SurfacePixel(surface, place.left, place.top);
  // Colours are 0x00RRGGBB, byte for byte what this layout holds.
  if (surface.format->format == SDL_PIXELFORMAT_RGB888) {
    shrink.Shrink(image.data(), rows, reinterpret_cast<Color*>(corner),
                  surface.pitch / int(sizeof(Color)));
    return band;
  }
  std::vector<Color> shrunk(std::size_t(place.side) * std::size_t(place.side));
  shrink.Shrink(image.data(), rows, shrunk.data(), place.side);
  SDL_ConvertPixels(place.side, rows.end - rows.begin, SDL_PIXELFORMAT_RGB888,
                    shrunk.data() + rows.begin * place.side, place.side * int(sizeof(Color)),
                    surface.format->format, corner + rows.begin * surface.pitch, surface.pitch);
  return band;
}

Span ShrunkRows(Span band, Placement place) {
  return RowsUnder(band, Canvas::WIDTH, place.side);
}

}  // namespace brenmoor

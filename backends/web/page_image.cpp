// The page's RGBA copy of the image, converted a band of changed rows at a time.
#include "backends/web/page_image.h"

#include <algorithm>

namespace brenmoor {
namespace {

// Bytes R, G, B, 255 in memory: WebAssembly memory is little-endian.
constexpr std::uint32_t ToRgba(Color color) {
  return 0xFF000000u | std::uint32_t(BlueOf(color)) << 16 | std::uint32_t(GreenOf(color)) << 8 |
         std::uint32_t(RedOf(color));
}

}  // namespace

// Fully transparent, so the first update converts every row.
PageImage::PageImage() : rgba_(std::size_t(Canvas::WIDTH) * Canvas::HEIGHT, 0) {}

bool PageImage::SameRow(const Canvas& image, int y) const {
  if (image.RowChange(y) <= converted_changes_) return true;
  const std::size_t start = std::size_t(y) * Canvas::WIDTH;
  return std::equal(image.data() + start, image.data() + start + Canvas::WIDTH,
                    rgba_.begin() + std::ptrdiff_t(start),
                    [](Color color, std::uint32_t rgba) { return ToRgba(color) == rgba; });
}

Span PageImage::Update(const Canvas& image) {
  Span band{0, Canvas::HEIGHT};
  while (band.begin < band.end && SameRow(image, band.begin)) ++band.begin;
  while (band.end > band.begin && SameRow(image, band.end - 1)) --band.end;
  const std::size_t begin = std::size_t(band.begin) * Canvas::WIDTH;
  const std::size_t end = std::size_t(band.end) * Canvas::WIDTH;
  std::transform(image.data() + begin, image.data() + end, rgba_.begin() + std::ptrdiff_t(begin),
                 ToRgba);
  converted_changes_ = image.changes();
  return band;
}

}  // namespace brenmoor

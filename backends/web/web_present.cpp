// The page's RGBA copy of the image, converted only where the columns drawn on changed.
#include "backends/web/web_present.h"

#include <algorithm>

namespace brenmoor {
namespace {

// Bytes R, G, B, 255 in memory: WebAssembly memory is little-endian.
constexpr std::uint32_t ToRgba(Color color) {
  return 0xFF000000u | std::uint32_t(BlueOf(color)) << 16 | std::uint32_t(GreenOf(color)) << 8 |
         std::uint32_t(RedOf(color));
}

}  // namespace

// Fully transparent, so the first update converts every pixel.
PageImage::PageImage() : rgba_(std::size_t(Canvas::WIDTH) * Canvas::HEIGHT, 0) {}

// Compares and converts in one pass: a pixel drawn over with its own colour
// (the title's line erased and redrawn in place) is neither written nor put.
Span PageImage::UpdateColumns(const Canvas& image, int y, Span columns) {
  const std::size_t start = std::size_t(y) * Canvas::WIDTH;
  const Color* source = image.data() + start;
  std::uint32_t* shown = rgba_.data() + start;
  Span changed{columns.end, columns.end};
  for (int x = columns.begin; x < columns.end; ++x) {
    const std::uint32_t rgba = ToRgba(source[x]);
    if (shown[x] == rgba) continue;
    shown[x] = rgba;
    changed = {std::min(changed.begin, x), x + 1};
  }
  return changed;
}

Rect PageImage::Update(const Canvas& image) {
  Rect changed{Canvas::WIDTH, Canvas::HEIGHT, 0, 0};
  for (int y = 0; y < Canvas::HEIGHT; ++y) {
    const Span columns = UpdateColumns(image, y, image.ChangedColumns(y, converted_changes_));
    if (columns.empty()) continue;
    changed = {std::min(changed.left, columns.begin), std::min(changed.top, y),
               std::max(changed.right, columns.end), y + 1};
  }
  converted_changes_ = image.changes();
  return changed;
}

}  // namespace brenmoor

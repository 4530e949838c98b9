// The page's image shrunk, rows at a time, in the page's own byte order.
#include "backends/web/web_present_shrink.h"

#include "graphics/canvas.h"

namespace brenmoor {
namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000u;  // alpha, the fourth byte of R, G, B, A

}  // namespace

ShrunkPage::ShrunkPage(int side)
    : shrink_(Canvas::WIDTH, side), rgba_(std::size_t(side) * std::size_t(side), 0) {}

// The shrink takes the mean of each of a colour's three low bytes on its own,
// so the page's R, G and B shrink as the image's colours would, each in its
// own byte; the fourth byte, which it leaves at 0, is set opaque again.
Span ShrunkPage::Update(const PageImage& page, Span image_rows) {
  const Span rows = RowsUnder(image_rows, Canvas::WIDTH, side());
  shrink_.Shrink(reinterpret_cast<const Color*>(page.bytes()), rows, rgba_.data(), side());
  const auto begin = rgba_.begin() + std::ptrdiff_t(rows.begin) * side();
  const auto end = rgba_.begin() + std::ptrdiff_t(rows.end) * side();
  for (auto pixel = begin; pixel != end; ++pixel) *pixel |= OPAQUE;
  return rows;
}

}  // namespace brenmoor

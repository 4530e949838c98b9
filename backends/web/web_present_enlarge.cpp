// The page's image enlarged, rectangles at a time, in the page's own byte order.
#include "backends/web/web_present_enlarge.h"

#include <algorithm>

#include "graphics/canvas.h"

namespace brenmoor {

EnlargedPage::EnlargedPage(int factor)
    : factor_(factor),
      side_(Canvas::WIDTH * factor),
      rgba_(std::size_t(side_) * std::size_t(side_), 0) {}

// Each image row is widened into the first of its rows on the canvas, which
// the rows below it then copy.
Rect EnlargedPage::Update(const PageImage& page, const Rect& changed) {
  const auto* image = reinterpret_cast<const std::uint32_t*>(page.bytes());
  const int width = (changed.right - changed.left) * factor_;
  for (int y = changed.top; y < changed.bottom; ++y) {
    const std::uint32_t* source = image + std::ptrdiff_t(y) * Canvas::WIDTH;
    std::uint32_t* first = rgba_.data() + std::ptrdiff_t(y) * factor_ * side_ +
                           std::ptrdiff_t(changed.left) * factor_;
    for (int x = changed.left; x < changed.right; ++x) {
      std::fill_n(first + std::ptrdiff_t(x - changed.left) * factor_, factor_, source[x]);
    }
    for (int copy = 1; copy < factor_; ++copy) {
      std::copy_n(first, width, first + std::ptrdiff_t(copy) * side_);
    }
  }
  return {changed.left * factor_, changed.top * factor_, changed.right * factor_,
          changed.bottom * factor_};
}

}  // namespace brenmoor

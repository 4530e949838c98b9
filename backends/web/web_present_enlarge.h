// The page's picture on a canvas of a whole multiple of the image's size: each
// pixel of the page's copy a factor x factor square, as the desktop's windows
// enlarge theirs, so that the canvas covers its device pixels one for one and
// the browser has nothing left to scale (WebKitGTK 2.54 smooths a canvas it
// scales, whatever its image-rendering says).
#pragma once

#include <cstdint>
#include <vector>

#include "backends/web/web_present.h"
#include "graphics/geometry.h"

namespace brenmoor {

class EnlargedPage {
 public:
  // For a canvas of factor x the image's side; factor 2 at the least.
  explicit EnlargedPage(int factor);

  int side() const { return side_; }

  // Enlarges afresh this rectangle of the page's image (right and bottom
  // exclusive) and returns the rectangle of the canvas it covers.
  Rect Update(const PageImage& page, const Rect& changed);

  // side * side pixels of 4 bytes, R, G, B, A.
  const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }

 private:
  int factor_;
  int side_;
  std::vector<std::uint32_t> rgba_;
};

}  // namespace brenmoor

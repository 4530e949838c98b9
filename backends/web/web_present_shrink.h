// The page's picture on a canvas of fewer device pixels than the image: the
// page's copy of the image shrunk to the canvas, as the desktop's windows
// shrink theirs, so that the browser has nothing left to scale.
#pragma once

#include <cstdint>
#include <vector>

#include "backends/common/image_shrink.h"
#include "backends/web/web_present.h"
#include "graphics/geometry.h"

namespace brenmoor {

class ShrunkPage {
 public:
  // For a canvas of side x side pixels, below the image's size.
  explicit ShrunkPage(int side);

  int side() const { return shrink_.side(); }

  // Shrinks afresh the rows that these rows of the page's image lie under,
  // and returns them.
  Span Update(const PageImage& page, Span image_rows);

  // side * side pixels of 4 bytes, R, G, B, A.
  const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }

 private:
  ImageShrink shrink_;
  std::vector<std::uint32_t> rgba_;
};

}  // namespace brenmoor

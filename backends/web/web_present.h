// The page's copy of the off-screen image in the byte order of a browser's
// ImageData (R, G, B, A), brought up to date only where the image changed.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/geometry.h"

namespace brenmoor {

class PageImage {
 public:
  PageImage();

  // Converts the pixels that differ from the last update and returns the
  // rectangle that holds them (right and bottom exclusive); a frame that
  // changed nothing converts nothing and returns an empty rectangle. Only the
  // columns the image drew on since the last update are compared, so every
  // update is from the same image (a new image wants a new PageImage), and
  // the image starts a new column record after each (the frame loop does).
  Rect Update(const Canvas& image);

  // Canvas::WIDTH * Canvas::HEIGHT pixels of 4 bytes.
  const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }

 private:
  Span UpdateColumns(const Canvas& image, int y, Span columns);

  std::vector<std::uint32_t> rgba_;
  // The image's change count at the last update; 0 compares every pixel.
  std::uint64_t converted_changes_ = 0;
};

}  // namespace brenmoor

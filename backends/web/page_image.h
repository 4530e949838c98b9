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

  // Converts the rows that differ from the last update and returns them; a
  // frame that changed nothing converts nothing and returns an empty band.
  // Rows the image has not drawn on since the last update are not compared:
  // every update is from the same image (a new image wants a new PageImage).
  Span Update(const Canvas& image);

  // Canvas::WIDTH * Canvas::HEIGHT pixels of 4 bytes.
  const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }

 private:
  bool SameRow(const Canvas& image, int y) const;

  std::vector<std::uint32_t> rgba_;
  // The image's change count at the last update; 0 compares every row.
  std::uint64_t converted_changes_ = 0;
};

}  // namespace brenmoor

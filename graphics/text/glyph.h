// A glyph rasterised at one pixel size, and the font's line metrics at that size.
#pragma once

#include <cstdint>
#include <vector>

namespace brenmoor {

struct FontMetrics {
  int em = 0;       // pixels per em
  int ascent = 0;   // baseline below the top of the line
  int descent = 0;  // bottom of the line below the baseline

  int Height() const { return ascent + descent; }
};

struct Glyph {
  int advance = 0;  // pen movement, whole pixels
  int left = 0;     // bitmap's left edge relative to the pen
  int top = 0;      // bitmap's top edge relative to the baseline, negative above it
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // row-major, 0 (none) to 255 (full)
};

}  // namespace brenmoor

// One TrueType font, read with stb_truetype: line metrics and glyph bitmaps at a
// pixel size, scaled by the em as Windows scales a font.
#pragma once

#include <stb_truetype.h>

#include <cstdint>
#include <span>

#include "graphics/text/glyph.h"
#include "graphics/text/win_metrics.h"

namespace brenmoor {

class FontFace {
 public:
  // The bytes must outlive the face. Throws std::runtime_error when they are
  // not a TrueType font with an OS/2 table.
  explicit FontFace(std::span<const std::uint8_t> font);

  FontMetrics Metrics(int em) const;
  // Antialiased, without oversampling; code points the font lacks get its
  // missing-glyph box.
  Glyph Rasterise(int em, char32_t code_point) const;

 private:
  float Scale(int em) const;

  stbtt_fontinfo info_{};
  WinMetrics win_;
};

}  // namespace brenmoor

// Measures and draws the game's Windows-1252 texts in its one font, at sizes in
// points laid out as Windows lays out a TrueType font on a 96 DPI screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "graphics/color.h"
#include "graphics/geometry.h"
#include "graphics/text/glyph.h"

namespace brenmoor {

class FontFace;

struct ImageView {
  Color* pixels = nullptr;  // row-major
  int width = 0;
  int height = 0;
};

class TextEngine {
 public:
  TextEngine();
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // Em of MulDiv(points, 96, 72) pixels, never below one pixel; height is the
  // rounded Windows ascent plus the rounded Windows descent.
  FontMetrics Metrics(int points) const;
  // Width is the sum of the rounded advances, without kerning.
  TextSize Extent(int points, std::string_view cp1252_text);
  // Blends the glyphs in `color` over the image, the text's top left at (x, y).
  // Only pixels inside `clip`, which lies within the image, change.
  void Draw(ImageView image, const Rect& clip, int x, int y, int points, Color color,
            std::string_view cp1252_text);

  // How many glyph bitmaps have been made; each size and code point is made once.
  int rasterised_glyphs() const { return rasterised_glyphs_; }

 private:
  const Glyph& GlyphAt(int em, unsigned char cp1252_byte);

  std::unique_ptr<FontFace> face_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  int rasterised_glyphs_ = 0;
};

}  // namespace brenmoor

// Wraps stb_truetype for the text engine.
#include "graphics/text/font_face.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace brenmoor {

namespace {

// Runs in the constructor's initialiser list, so a font whose metrics can't be read throws before
// stb_truetype is set up.
WinMetrics RequireWinMetrics(std::span<const std::uint8_t> font) {
  const std::optional<WinMetrics> metrics = ReadWinMetrics(font);
  if (!metrics) throw std::runtime_error("font without OS/2 table");
  return *metrics;
}

}  // namespace

FontFace::FontFace(std::span<const std::uint8_t> font) : win_(RequireWinMetrics(font)) {
  if (!stbtt_InitFont(&info_, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0)))
    throw std::runtime_error("unreadable TrueType font");
}

// Pixels per font unit: with 2048 units to the em, an em of 16 gives 16 / 2048 = 1/128.
float FontFace::Scale(int em) const { return stbtt_ScaleForMappingEmToPixels(&info_, float(em)); }

FontMetrics FontFace::Metrics(int em) const {
  const float scale = Scale(em);
  // Each is rounded on its own, so Height() may differ from the rounded sum: 10.4 and 2.4 give 10
  // + 2 = 12, not 13.
  return {em, int(std::lround(win_.ascent * scale)), int(std::lround(win_.descent * scale))};
}

Glyph FontFace::Rasterise(int em, char32_t code_point) const {
  const float scale = Scale(em);
  const int index = stbtt_FindGlyphIndex(&info_, int(code_point));
  int advance = 0;
  int left_bearing = 0;
  stbtt_GetGlyphHMetrics(&info_, index, &advance, &left_bearing);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The box has y growing downwards from the baseline, so y0 serves as Glyph::top unchanged.
  stbtt_GetGlyphBitmapBox(&info_, index, scale, scale, &x0, &y0, &x1, &y1);

  Glyph glyph{int(std::lround(advance * scale)), x0, y0, x1 - x0, y1 - y0, {}};
  glyph.coverage.resize(std::size_t(glyph.width) * std::size_t(glyph.height));
  // A glyph without an outline, such as a space, has an empty box and keeps only its advance.
  if (!glyph.coverage.empty())
    stbtt_MakeGlyphBitmap(&info_, glyph.coverage.data(), glyph.width, glyph.height, glyph.width,
                          scale, scale, index);
  return glyph;
}

}  // namespace brenmoor

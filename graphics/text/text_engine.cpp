// Text layout: one line, glyphs side by side on whole-pixel advances, each
// glyph rasterised once per size and kept for the life of the engine.
#include "graphics/text/text_engine.h"

#include <algorithm>

#include "graphics/text/cp1252.h"
#include "graphics/text/embedded_font.h"
#include "graphics/text/font_face.h"

namespace brenmoor {

namespace {

// MulDiv(points, 96, 72), which rounds halves away from zero.
int EmPixels(int points) {
  const std::int64_t scaled = std::int64_t(points) * 96;
  const std::int64_t em = (scaled >= 0 ? scaled + 36 : scaled - 36) / 72;
  return int(std::max<std::int64_t>(em, 1));
}

// Red and blue are blended together: they sit 16 bits apart, so their weighted
// sums (at most 255 * 255) never meet. For such a sum x, with t = x + 128,
// (t + (t >> 8)) >> 8 is x / 255 rounded to the nearest, exactly.
Color Blend(Color under, Color over, int coverage) {
  const Color keep = Color(255 - coverage), take = Color(coverage);
  const auto blend_lanes = [&](Color mask, int shift) {
    const Color t = ((under >> shift) & mask) * keep + ((over >> shift) & mask) * take + 0x800080;
    return (((t + ((t >> 8) & 0xFF00FF)) >> 8) & mask) << shift;
  };
  return blend_lanes(0xFF00FF, 0) | blend_lanes(0xFF, 8);
}

void BlendGlyph(ImageView image, const Rect& clip, int pen_x, int baseline, const Glyph& glyph,
                Color color) {
  const int left = pen_x + glyph.left;
  const int top = baseline + glyph.top;
  const int x_begin = std::max(left, clip.left);
  const int x_end = std::min(left + glyph.width, clip.right);
  const int y_begin = std::max(top, clip.top);
  const int y_end = std::min(top + glyph.height, clip.bottom);
  for (int y = y_begin; y < y_end; ++y) {
    const std::uint8_t* coverage = &glyph.coverage[std::size_t(y - top) * glyph.width];
    Color* row = &image.pixels[std::size_t(y) * image.width];
    for (int x = x_begin; x < x_end; ++x) {
      if (const int c = coverage[x - left]; c != 0) row[x] = Blend(row[x], color, c);
    }
  }
}

}  // namespace

TextEngine::TextEngine()
    : face_(std::make_unique<FontFace>(std::span(EMBEDDED_FONT, EMBEDDED_FONT_SIZE))) {}

TextEngine::~TextEngine() = default;

FontMetrics TextEngine::Metrics(int points) const { return face_->Metrics(EmPixels(points)); }

TextSize TextEngine::Extent(int points, std::string_view text) {
  const int em = EmPixels(points);
  int width = 0;
  for (const char byte : text) width += GlyphAt(em, static_cast<unsigned char>(byte)).advance;
  return {width, face_->Metrics(em).Height()};
}

void TextEngine::Draw(ImageView image, const Rect& clip, int x, int y, int points, Color color,
                      std::string_view text) {
  const FontMetrics metrics = Metrics(points);
  const int baseline = y + metrics.ascent;
  int pen_x = x;
  for (const char byte : text) {
    const Glyph& glyph = GlyphAt(metrics.em, static_cast<unsigned char>(byte));
    BlendGlyph(image, clip, pen_x, baseline, glyph, color);
    pen_x += glyph.advance;
  }
}

const Glyph& TextEngine::GlyphAt(int em, unsigned char byte) {
  const char32_t code_point = DecodeCp1252(byte);
  const std::uint64_t key = std::uint64_t(em) << 32 | code_point;
  auto found = glyphs_.find(key);
  if (found == glyphs_.end()) {
    found = glyphs_.emplace(key, face_->Rasterise(em, code_point)).first;
    ++rasterised_glyphs_;
  }
  return found->second;
}

}  // namespace brenmoor

// The off-screen image: shapes drawn by the rules of a 1-pixel solid pen on a
// Windows device context, text through the canvas's own text engine.
#include "platform/canvas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/rounded_box.h"
#include "platform/text/text_engine.h"

namespace brenmoor {

namespace {

// Paints into one row-major array of pixels, clipping everything to the image. The box shapes
// become a RoundedBox for PaintShape, which writes each row through FillSpan; TextOut fills its
// background the same way before the text engine draws over it. MoveTo sets the point where the
// next LineTo starts.
bool InImage(std::int64_t x, std::int64_t y) {
  return x >= 0 && y >= 0 && x < Canvas::kWidth && y < Canvas::kHeight;
}

std::size_t IndexOf(std::int64_t x, std::int64_t y) {
  return std::size_t(y) * Canvas::kWidth + std::size_t(x);
}

}  // namespace

Canvas::Canvas()
    : pixels_(std::size_t(kWidth) * kHeight, clWhite), text_(std::make_unique<TextEngine>()) {}

Canvas::~Canvas() = default;

void Canvas::Rectangle(int x1, int y1, int x2, int y2) { RoundRect(x1, y1, x2, y2, 0, 0); }

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int ellipse_w, int ellipse_h) {
  // Corners may come in either order here, while FrameRect ignores a reversed rectangle.
  const auto [left, right] = std::minmax(x1, x2);
  const auto [top, bottom] = std::minmax(y1, y2);
  PaintShape(RoundedBox(left, top, right, bottom, ellipse_w, ellipse_h), pen.color, brush.color);
}

void Canvas::FrameRect(const Rect& rect) {
  if (rect.right < rect.left || rect.bottom < rect.top) return;
  // The frame takes the brush colour, not the pen's, and without a fill the interior keeps its
  // pixels.
  PaintShape(RoundedBox(rect.left, rect.top, rect.right, rect.bottom, 0, 0), brush.color,
             std::nullopt);
}

void Canvas::PaintShape(const RoundedBox& shape, Color outline, std::optional<Color> fill) {
  const std::int64_t y_begin = std::max<std::int64_t>(shape.top(), 0);
  const std::int64_t y_end = std::min<std::int64_t>(shape.bottom(), kHeight);
  // Taken from the shape even when it lies above the image, so a box cut off by the top edge gets
  // no false outline on row 0.
  Span above = shape.Row(y_begin - 1);
  Span row = shape.Row(y_begin);
  for (std::int64_t y = y_begin; y < y_end; ++y) {
    const Span below = shape.Row(y + 1);
    const Span inside = Inside(row, above, below);
    if (inside.Empty()) {
      FillSpan(y, row, outline);
    } else {
      // Spans include both ends: a row 5..20 with inside 6..19 outlines 5..5 and 20..20.
      FillSpan(y, {row.first, inside.first - 1}, outline);
      FillSpan(y, {inside.last + 1, row.last}, outline);
      if (fill) FillSpan(y, inside, *fill);
    }
    above = row;
    row = below;
  }
}

void Canvas::FillSpan(std::int64_t y, const Span& span, Color color) {
  const std::int64_t first = std::max<std::int64_t>(span.first, 0);
  const std::int64_t last = std::min<std::int64_t>(span.last, kWidth - 1);
  if (first > last) return;
  const auto row = pixels_.begin() + std::ptrdiff_t(IndexOf(0, y));
  std::fill(row + first, row + last + 1, color);
}

TextSize Canvas::TextExtent(std::string_view cp1252_text) {
  return text_->Extent(font.size, cp1252_text);
}

void Canvas::TextOut(int x, int y, std::string_view cp1252_text) {
  const TextSize size = TextExtent(cp1252_text);
  // The sums are made in 64 bits so that a large x or y cannot overflow before the clamp.
  const Rect box{std::max(x, 0), std::max(y, 0),
                 int(std::min<std::int64_t>(std::int64_t(x) + size.cx, kWidth)),
                 int(std::min<std::int64_t>(std::int64_t(y) + size.cy, kHeight))};
  if (box.left >= box.right || box.top >= box.bottom) return;
  for (int row = box.top; row < box.bottom; ++row)
    FillSpan(row, {box.left, box.right - 1}, brush.color);
  // The engine gets the unclipped x and y with the clipped box, so text partly off the image keeps
  // its position.
  text_->Draw({pixels_.data(), kWidth, kHeight}, box, x, y, font.size, font.color, cp1252_text);
}

Color Canvas::Pixels(int x, int y) const {
  return InImage(x, y) ? pixels_[IndexOf(x, y)] : clBlack;
}

void Canvas::Pixels(int x, int y, Color color) {
  if (InImage(x, y)) pixels_[IndexOf(x, y)] = color;
}

void Canvas::MoveTo(int x, int y) {
  pen_x_ = x;
  pen_y_ = y;
}

// Bresenham's line over all octants; the pixels are set one by one, each
// clipped to the image.
void Canvas::LineTo(int x, int y) {
  std::int64_t px = pen_x_, py = pen_y_;
  const std::int64_t dx = std::abs(x - px), dy = -std::abs(y - py);
  const int step_x = px < x ? 1 : -1, step_y = py < y ? 1 : -1;
  std::int64_t error = dx + dy;
  // The end point itself is not painted: (0,0) to (3,1) sets (0,0), (1,0) and (2,1), and a line to
  // its own start sets nothing.
  while (px != x || py != y) {
    if (InImage(px, py)) pixels_[IndexOf(px, py)] = pen.color;
    const std::int64_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      px += step_x;
    }
    if (twice <= dx) {
      error += dx;
      py += step_y;
    }
  }
  MoveTo(x, y);
}

}  // namespace brenmoor

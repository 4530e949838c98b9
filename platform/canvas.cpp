// Placeholder until the canvas lands: fills rectangles only.
#include "platform/canvas.h"

#include <algorithm>

namespace brenmoor {

class TextEngine {};

Canvas::Canvas() : pixels_(std::size_t(kWidth) * kHeight, clWhite) {}
Canvas::~Canvas() = default;

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  for (int y = std::max(y1, 0); y < std::min(y2, kHeight); ++y)
    for (int x = std::max(x1, 0); x < std::min(x2, kWidth); ++x) Pixels(x, y, brush.color);
}
void Canvas::RoundRect(int x1, int y1, int x2, int y2, int, int) { Rectangle(x1, y1, x2, y2); }
void Canvas::FrameRect(const Rect&) {}
TextSize Canvas::TextExtent(std::string_view) { return {}; }
void Canvas::TextOut(int, int, std::string_view) {}
Color Canvas::Pixels(int x, int y) const {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return clBlack;
  return pixels_[std::size_t(y) * kWidth + x];
}
void Canvas::Pixels(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  pixels_[std::size_t(y) * kWidth + x] = color;
}
void Canvas::MoveTo(int x, int y) { pen_x_ = x; pen_y_ = y; }
void Canvas::LineTo(int x, int y) { MoveTo(x, y); }

}  // namespace brenmoor

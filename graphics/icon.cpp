// The icon's 32 x 32 picture, drawn from the shapes of a snake's head.
#include "graphics/icon.h"

#include <cmath>
#include <utility>

namespace brenmoor {
namespace {

constexpr double PI = 3.14159265358979323846;

// The head looks up: a rounded wedge, snout at the top and jaws widest below
// the eyes, on a narrower neck that curves away through the bottom edge.
bool InHead(double x, double y) {
  double t = (y - 3.5) / 20.0;
  if (t <= 0.0 || t >= 1.0) return false;
  double half_width = 12.5 * std::pow(std::sin(PI * t), 0.55) * (0.7 + 0.3 * t);
  return std::abs(x - 16.0) <= half_width;
}

double NeckCentre(double y) { return 16.0 + 0.02 * (y - 20.0) * (y - 20.0); }

bool InNeck(double x, double y) { return y > 18.0 && std::abs(x - NeckCentre(y)) <= 5.5; }

bool InSnake(int x, int y) {
  double cx = x + 0.5;
  double cy = y + 0.5;
  return InHead(cx, cy) || InNeck(cx, cy);
}

// Inside the dark rim, which is thicker on the side away from the light. The
// neck runs on past the bottom edge, so it has no rim there.
bool InLitPart(int x, int y) {
  bool below = y + 1 == ICON_SIZE || InSnake(x, y + 1);
  return InSnake(x - 1, y) && InSnake(x + 2, y) && InSnake(x, y - 1) && below;
}

class Icon {
 public:
  Icon() : pixels_(ICON_SIZE * ICON_SIZE, clBlack) {}

  void Set(int x, int y, Color color) { pixels_[y * ICON_SIZE + x] = color; }

  std::vector<Color> Take() { return std::move(pixels_); }

 private:
  std::vector<Color> pixels_;
};

void PaintSnake(Icon& icon) {
  for (int y = 0; y < ICON_SIZE; ++y) {
    for (int x = 0; x < ICON_SIZE; ++x) {
      if (InSnake(x, y)) icon.Set(x, y, InLitPart(x, y) ? clLime : clGreen);
    }
  }
}

// Scales down the neck, in staggered rows.
void PaintScales(Icon& icon) {
  for (int y = 20; y < ICON_SIZE; y += 3) {
    for (int x = (y / 3) % 2 * 2; x < ICON_SIZE; x += 4) {
      if (InLitPart(x, y)) icon.Set(x, y, clGreen);
    }
  }
}

void PaintEye(Icon& icon, int left) {
  for (int y = 8; y < 12; ++y) {
    for (int x = left; x < left + 3; ++x) icon.Set(x, y, clYellow);
  }
  icon.Set(left + 1, 9, clBlack);
  icon.Set(left + 1, 10, clBlack);
}

// Forked, flicking out past the snout.
void PaintTongue(Icon& icon) {
  for (int y = 2; y < 4; ++y) {
    icon.Set(15, y, clRed);
    icon.Set(16, y, clRed);
  }
  icon.Set(14, 1, clRed);
  icon.Set(17, 1, clRed);
  icon.Set(13, 0, clRed);
  icon.Set(18, 0, clRed);
}

}  // namespace

std::vector<Color> IconPixels() {
  Icon icon;
  PaintSnake(icon);
  PaintScales(icon);
  PaintEye(icon, 8);
  PaintEye(icon, 21);
  icon.Set(14, 6, clBlack);  // nostrils
  icon.Set(17, 6, clBlack);
  PaintTongue(icon);
  return icon.Take();
}

}  // namespace brenmoor

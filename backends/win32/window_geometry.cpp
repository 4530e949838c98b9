// The window's whole factor, size and place from the monitor's figures.
#include "backends/win32/window_geometry.h"

#include <algorithm>

namespace brenmoor {
namespace {

constexpr int MIN_ENLARGEMENT = 2;

// The start of a span of `size` centred on [low, high), never before low.
int CentredStart(int low, int high, int size) {
  return std::max(low, low + (high - low - size) / 2);
}

}  // namespace

int EnlargementFactor(int dpi) {
  int factor = dpi / BASE_DPI;
  return factor >= MIN_ENLARGEMENT ? factor : 1;
}

Rect CentredWindow(const Rect& work_area, const Rect& framed_client) {
  int width = framed_client.right - framed_client.left;
  int height = framed_client.bottom - framed_client.top;
  int left = CentredStart(work_area.left, work_area.right, width);
  int top = CentredStart(work_area.top, work_area.bottom, height);
  return {left, top, left + width, top + height};
}

}  // namespace brenmoor

// The window's place from the monitor's figures.
#include "backends/win32/win32_window_geometry.h"

#include <algorithm>

namespace brenmoor {
namespace {

// The start of a span of `size` centred on [low, high), never before low.
int CentredStart(int low, int high, int size) {
  return std::max(low, low + (high - low - size) / 2);
}

}  // namespace

Rect CentredWindow(const Rect& work_area, const Rect& framed_client) {
  int width = framed_client.right - framed_client.left;
  int height = framed_client.bottom - framed_client.top;
  int left = CentredStart(work_area.left, work_area.right, width);
  int top = CentredStart(work_area.top, work_area.bottom, height);
  return {left, top, left + width, top + height};
}

}  // namespace brenmoor

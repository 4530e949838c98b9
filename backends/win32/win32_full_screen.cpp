// Full screen through the window's style and placement.
#include "backends/win32/win32_full_screen.h"

#include "backends/common/image_placement.h"

namespace brenmoor {

void FullScreen::Enter(HWND window, WindowPicture& picture) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  windowed_.length = sizeof(windowed_);
  if (!GetWindowPlacement(window, &windowed_) ||
      !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
    return;
  }
  const RECT& screen = monitor.rcMonitor;
  int width = screen.right - screen.left;
  int height = screen.bottom - screen.top;
  on_ = true;
  picture.SetPlacement(PlaceImage(width, height));
  LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  SetWindowLongPtrW(window, GWL_STYLE, style & ~LONG_PTR(WS_OVERLAPPEDWINDOW));
  SetWindowPos(window, HWND_TOP, screen.left, screen.top, width, height,
               SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
  InvalidateRect(window, nullptr, TRUE);
}

void FullScreen::Leave(HWND window, DWORD style) {
  on_ = false;
  LONG_PTR now = GetWindowLongPtrW(window, GWL_STYLE);
  SetWindowLongPtrW(window, GWL_STYLE, now | LONG_PTR(style));
  SetWindowPlacement(window, &windowed_);
  SetWindowPos(window, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
}

}  // namespace brenmoor

// Alt+Enter's full screen: the window borderless over the whole monitor it is on, taskbar
// included, and back where and as large as it was.
#pragma once

#include "backends/win32/win32_present.h"
#include "backends/win32/windows_api.h"

namespace brenmoor {

class FullScreen {
 public:
  bool on() const { return on_; }
  // Covers the monitor and places the picture on it, before the window moves; stays in the
  // window where Windows cannot say where the window or its monitor is.
  void Enter(HWND window, WindowPicture& picture);
  // Gives the window back this style and the place it had; the caller sizes it for the DPI it
  // has now, since the monitor's scale may have changed meanwhile.
  void Leave(HWND window, DWORD style);

 private:
  bool on_ = false;
  WINDOWPLACEMENT windowed_{};  // where the window was before full screen
};

}  // namespace brenmoor

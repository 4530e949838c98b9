// The game's one window: a fixed caption window whose client area shows the
// off-screen image, enlarged by a whole factor on monitors of 200 % and more,
// shrunk where the monitor has no room for it, and which Alt+Enter switches to
// borderless full screen on its monitor and back.
#pragma once

#include "backends/win32/win32_full_screen.h"
#include "backends/win32/win32_present.h"
#include "backends/win32/windows_api.h"
#include "graphics/canvas.h"

namespace brenmoor {

class MainWindow {
 public:
  // Registers the window class and creates the window, still hidden, sized for
  // the primary monitor and centred on its work area. Throws
  // std::runtime_error when Windows refuses.
  MainWindow();
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  void Show();
  // The window has the focus and is not minimised.
  bool IsActive() const;
  // Paints the image at once and keeps it to repaint the window from whenever
  // it is exposed. The image must outlive the window.
  void Present(const Canvas& image);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Fit(UINT dpi, int left, int top);
  void Place(int side, UINT dpi, int left, int top);
  void ToggleFullScreen();

  HINSTANCE instance_;
  HWND window_ = nullptr;
  WindowPicture picture_;
  FullScreen full_screen_;
};

}  // namespace brenmoor

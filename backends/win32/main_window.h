// The game's one window: a fixed caption window whose client area shows the
// off-screen image, enlarged by a whole factor on monitors of 200 % and more.
#pragma once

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
  void Paint(HDC dc) const;
  void Fit(UINT dpi, int left, int top);

  HINSTANCE instance_;
  HWND window_ = nullptr;
  const Canvas* image_ = nullptr;
  std::uint64_t painted_changes_ = 0;  // image_'s change count when last painted
  int factor_ = 1;
};

}  // namespace brenmoor

// The game's one window: a fixed caption window whose client area shows the
// off-screen image, enlarged by a whole factor on monitors of 200 % and more,
// shrunk where the monitor has no room for it, and which Alt+Enter switches to
// borderless full screen on its monitor and back.
#pragma once

#include <cstdint>
#include <vector>

#include "backends/common/image_placement.h"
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
  void Paint(HDC dc);
  const std::vector<Color>& ShrunkImage();
  void PaintMargins(HDC dc) const;
  void Fit(UINT dpi, int left, int top);
  void Place(int side, UINT dpi, int left, int top);
  void ToggleFullScreen();
  void EnterFullScreen();
  void LeaveFullScreen();

  HINSTANCE instance_;
  HWND window_ = nullptr;
  const Canvas* image_ = nullptr;
  std::uint64_t painted_changes_ = 0;  // image_'s change count when last painted
  Placement place_;                    // the image's on the client area
  std::vector<Color> shrunk_;          // the image shrunk as placed, where it is
  std::uint64_t shrunk_changes_ = 0;   // image_'s change count when shrunk
  bool full_screen_ = false;
  WINDOWPLACEMENT windowed_{};  // where the window was before full screen
};

}  // namespace brenmoor

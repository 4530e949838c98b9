// The game's window: its class, its creation, and the messages it answers.
#include "backends/win32/win32_window.h"

#include <stdexcept>
#include <string>

#include "backends/common/image_shrink.h"
#include "backends/common/window_scale.h"
#include "backends/win32/resource_ids.h"
#include "backends/win32/win32_window_geometry.h"

namespace brenmoor {
namespace {

constexpr const wchar_t* WINDOW_CLASS = L"BrenmoorSnake";
constexpr const wchar_t* WINDOW_TITLE = L"" BRENMOOR_TITLE;
// A fixed border with the system menu and the minimise box, no maximise box.
constexpr DWORD WINDOW_STYLE = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD WINDOW_EX_STYLE = 0;

[[noreturn]] void FailWithLastError(const char* what) {
  std::string code = std::to_string(GetLastError());
  throw std::runtime_error(std::string(what) + " (Windows error " + code + ")");
}

HICON LoadAppIcon(HINSTANCE instance, int metric_x, int metric_y) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(BRENMOOR_ICON_ID), IMAGE_ICON,
                                       GetSystemMetrics(metric_x), GetSystemMetrics(metric_y),
                                       LR_DEFAULTCOLOR));
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hIcon = LoadAppIcon(instance, SM_CXICON, SM_CYICON);
  window_class.hIconSm = LoadAppIcon(instance, SM_CXSMICON, SM_CYSMICON);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  window_class.lpszClassName = WINDOW_CLASS;
  if (RegisterClassExW(&window_class) == 0) FailWithLastError("Cannot register the window class");
}

Rect FramedClient(int side, UINT dpi) {
  RECT rect{0, 0, side, side};
  AdjustWindowRectExForDpi(&rect, WINDOW_STYLE, FALSE, WINDOW_EX_STYLE, dpi);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

Rect PrimaryWorkArea() {
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return {work.left, work.top, work.right, work.bottom};
}

// The work area of the monitor that holds most of this rectangle.
Rect WorkAreaAt(const RECT& rect) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor)) {
    return PrimaryWorkArea();
  }
  const RECT& work = monitor.rcWork;
  return {work.left, work.top, work.right, work.bottom};
}

// The client's side on this work area: the image times the whole factor of
// the DPI where the work area has room for it and the frame, else as large
// as fits, the image shrunk in it.
int FittedSide(UINT dpi, const Rect& work) {
  const Rect frame = FramedClient(0, dpi);
  return WindowSide(WholeScale(int(dpi), BASE_DPI),
                    (work.right - work.left) - (frame.right - frame.left),
                    (work.bottom - work.top) - (frame.bottom - frame.top));
}

// The canvas keeps its rows top down in 0x00RRGGBB, which in memory is the
// blue, green, red, unused of a 32-bit DIB: Windows reads it as it is.
BITMAPINFO ImageFormat(int side) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = side;
  format.bmiHeader.biHeight = -side;  // negative: top down
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  return format;
}

}  // namespace

MainWindow::MainWindow() : instance_(GetModuleHandleW(nullptr)) {
  RegisterWindowClass(instance_, &MainWindow::Procedure);
  // Created on the primary monitor, so that it reports that monitor's DPI.
  Rect work = PrimaryWorkArea();
  window_ =
      CreateWindowExW(WINDOW_EX_STYLE, WINDOW_CLASS, WINDOW_TITLE, WINDOW_STYLE, work.left,
                      work.top, Canvas::WIDTH, Canvas::HEIGHT, nullptr, nullptr, instance_, this);
  if (window_ == nullptr) {
    UnregisterClassW(WINDOW_CLASS, instance_);
    FailWithLastError("Cannot open the window");
  }
  UINT dpi = GetDpiForWindow(window_);
  const int side = FittedSide(dpi, work);
  Rect outer = CentredWindow(work, FramedClient(side, dpi));
  Place(side, dpi, outer.left, outer.top);
}

MainWindow::~MainWindow() {
  DestroyWindow(window_);
  UnregisterClassW(WINDOW_CLASS, instance_);
}

void MainWindow::Show() {
  ShowWindow(window_, SW_SHOWDEFAULT);
  UpdateWindow(window_);
}

bool MainWindow::IsActive() const { return GetForegroundWindow() == window_ && !IsIconic(window_); }

// A frame that drew nothing leaves the window as it is; WM_PAINT brings back
// whatever was covered since.
void MainWindow::Present(const Canvas& image) {
  if (&image == image_ && image.changes() == painted_changes_) return;
  image_ = &image;
  if (HDC dc = GetDC(window_)) {
    Paint(dc);
    ReleaseDC(window_, dc);
    painted_changes_ = image.changes();
  }
}

void MainWindow::Paint(HDC dc) {
  constexpr int w = Canvas::WIDTH;
  constexpr int h = Canvas::HEIGHT;
  const Placement& at = place_;
  if (at.shrunk()) {
    const BITMAPINFO format = ImageFormat(at.side);
    SetDIBitsToDevice(dc, at.left, at.top, at.side, at.side, 0, 0, 0, at.side, ShrunkImage().data(),
                      &format, DIB_RGB_COLORS);
    return;
  }
  static const BITMAPINFO format = ImageFormat(w);
  if (at.factor() == 1) {
    SetDIBitsToDevice(dc, at.left, at.top, w, h, 0, 0, 0, h, image_->data(), &format,
                      DIB_RGB_COLORS);
  } else {
    SetStretchBltMode(dc, COLORONCOLOR);  // nearest neighbour: the pixels stay sharp
    StretchDIBits(dc, at.left, at.top, at.side, at.side, 0, 0, w, h, image_->data(), &format,
                  DIB_RGB_COLORS, SRCCOPY);
  }
}

// Only a window or screen smaller than the image shows it shrunk, seldom
// enough that the whole image is shrunk again whenever it changed.
const std::vector<Color>& MainWindow::ShrunkImage() {
  const auto pixels = std::size_t(place_.side) * std::size_t(place_.side);
  if (shrunk_.size() != pixels || shrunk_changes_ != image_->changes()) {
    shrunk_.resize(pixels);
    ImageShrink(Canvas::WIDTH, place_.side)
        .Shrink(image_->data(), {0, place_.side}, shrunk_.data(), place_.side);
    shrunk_changes_ = image_->changes();
  }
  return shrunk_;
}

// Black around the image, where full screen leaves room; nothing in a window.
void MainWindow::PaintMargins(HDC dc) const {
  RECT client;
  GetClientRect(window_, &client);
  int saved = SaveDC(dc);
  ExcludeClipRect(dc, place_.left, place_.top, place_.left + place_.side, place_.top + place_.side);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RestoreDC(dc, saved);
}

// Sizes the window for this DPI and the monitor at (left, top), its top left
// corner there.
void MainWindow::Fit(UINT dpi, int left, int top) {
  const RECT corner{left, top, left + 1, top + 1};
  Place(FittedSide(dpi, WorkAreaAt(corner)), dpi, left, top);
}

void MainWindow::Place(int side, UINT dpi, int left, int top) {
  place_ = {side, 0, 0};
  Rect outer = FramedClient(side, dpi);
  SetWindowPos(window_, nullptr, left, top, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window_, nullptr, FALSE);
}

void MainWindow::ToggleFullScreen() {
  if (full_screen_) {
    LeaveFullScreen();
  } else {
    EnterFullScreen();
  }
}

// Borderless, over the whole monitor the window is on, taskbar included.
void MainWindow::EnterFullScreen() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  windowed_.length = sizeof(windowed_);
  if (!GetWindowPlacement(window_, &windowed_) ||
      !GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor)) {
    return;
  }
  const RECT& screen = monitor.rcMonitor;
  int width = screen.right - screen.left;
  int height = screen.bottom - screen.top;
  full_screen_ = true;
  place_ = PlaceImage(width, height);
  LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
  SetWindowLongPtrW(window_, GWL_STYLE, style & ~LONG_PTR(WS_OVERLAPPEDWINDOW));
  SetWindowPos(window_, HWND_TOP, screen.left, screen.top, width, height,
               SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
  InvalidateRect(window_, nullptr, TRUE);
}

// The window where and as large as it was, at the factor of the DPI it has
// now: the monitor's scale may have changed meanwhile.
void MainWindow::LeaveFullScreen() {
  full_screen_ = false;
  LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
  SetWindowLongPtrW(window_, GWL_STYLE, style | LONG_PTR(WINDOW_STYLE));
  SetWindowPlacement(window_, &windowed_);
  SetWindowPos(window_, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
  RECT outer;
  GetWindowRect(window_, &outer);
  Fit(GetDpiForWindow(window_), outer.left, outer.top);
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    auto* self = static_cast<MainWindow*>(create->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return self->Handle(message, wparam, lparam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      if (image_ != nullptr) Paint(dc);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      if (image_ == nullptr) break;
      PaintMargins(reinterpret_cast<HDC>(wparam));
      return 1;
    case WM_CLOSE:
      PostQuitMessage(0);  // the close box ends the game as Escape does
      return 0;
    case WM_SYSKEYDOWN:
      // Bit 29: Alt is held; bit 30: a repeat, so holding the chord switches once.
      if (wparam == VK_RETURN && (lparam & (1 << 29)) != 0) {
        if ((lparam & (1 << 30)) == 0) ToggleFullScreen();
        return 0;
      }
      break;
    case WM_SYSCHAR:
      // Left to Windows, Alt+Enter's character would look for a menu
      // mnemonic, find none and beep.
      if (wparam == '\r') return 0;
      break;
    case WM_SYSCOMMAND:
      // Alt or F10 alone would enter the menu mode of a window without a menu
      // and hold the keys the game reads; Alt+Space still opens the system menu.
      if ((wparam & 0xFFF0) == SC_KEYMENU && lparam == 0) return 0;
      break;
    case WM_DPICHANGED: {
      // In full screen the window keeps covering its monitor; the way back
      // sizes it for the DPI of then.
      if (full_screen_) return 0;
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      Fit(HIWORD(wparam), suggested->left, suggested->top);
      return 0;
    }
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

}  // namespace brenmoor

// The game's window: its class, its creation, and the messages it answers.
#include "backends/win32/win32_window.h"

#include <stdexcept>
#include <string>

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

void MainWindow::Present(const Canvas& image) { picture_.Present(window_, image); }

// Sizes the window for this DPI and the monitor at (left, top), its top left
// corner there.
void MainWindow::Fit(UINT dpi, int left, int top) {
  const RECT corner{left, top, left + 1, top + 1};
  Place(FittedSide(dpi, WorkAreaAt(corner)), dpi, left, top);
}

void MainWindow::Place(int side, UINT dpi, int left, int top) {
  picture_.SetPlacement({side, 0, 0});
  Rect outer = FramedClient(side, dpi);
  SetWindowPos(window_, nullptr, left, top, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window_, nullptr, FALSE);
}

void MainWindow::ToggleFullScreen() {
  if (!full_screen_.on()) {
    full_screen_.Enter(window_, picture_);
    return;
  }
  full_screen_.Leave(window_, WINDOW_STYLE);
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
      if (picture_.HasImage()) picture_.Paint(dc);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      if (!picture_.HasImage()) break;
      picture_.PaintMargins(window_, reinterpret_cast<HDC>(wparam));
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
      if (full_screen_.on()) return 0;
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      Fit(HIWORD(wparam), suggested->left, suggested->top);
      return 0;
    }
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

}  // namespace brenmoor

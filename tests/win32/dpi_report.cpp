// Prints the DPIs Windows gives a program that the game's manifest, linked in,
// makes per-monitor aware: the system's, the primary monitor's and that of a
// window on it, which the game sizes itself by. The desktop-DPI test holds
// them to those of a Windows at the scale it set.
#include <windows.h>

#include <shellscalingapi.h>

#include <cstdio>

int main() {
  UINT monitor_dpi = 0, unused = 0;
  HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  if (GetDpiForMonitor(primary, MDT_EFFECTIVE_DPI, &monitor_dpi, &unused) != S_OK) return 1;
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                nullptr, nullptr, nullptr);
  if (window == nullptr) return 1;
  std::printf("system %u monitor %u window %u\n", GetDpiForSystem(), monitor_dpi,
              GetDpiForWindow(window));
  DestroyWindow(window);
  return 0;
}

// The 1 ms multimedia timer period, held for the life of the clock.
#include "backends/win32/win32_clock.h"

#include <stdexcept>

#include "backends/win32/win32_system_library.h"

namespace brenmoor {

namespace {

// winmm's functions with their own types, which differ from TimerFunctions'
// in name only (DWORD is unsigned long): called through these, not cast.
struct Winmm {
  UINT(WINAPI* begin_period)(UINT period);
  UINT(WINAPI* end_period)(UINT period);
  DWORD(WINAPI* time)();
};

// Loaded on first use and kept for the life of the program, as an import is.
const Winmm& LoadedWinmm() {
  static const Winmm winmm = [] {
    HMODULE library = LoadSystemLibrary(L"winmm.dll");
    Winmm found{};
    if (library != nullptr) {
      found = {LookUp<decltype(Winmm::begin_period)>(library, "timeBeginPeriod"),
               LookUp<decltype(Winmm::end_period)>(library, "timeEndPeriod"),
               LookUp<decltype(Winmm::time)>(library, "timeGetTime")};
    }
    if (!found.begin_period || !found.end_period || !found.time) {
      throw std::runtime_error("Windows' multimedia timer (winmm.dll) is missing.");
    }
    return found;
  }();
  return winmm;
}

}  // namespace

TimerFunctions SystemTimer() {
  LoadedWinmm();
  return {
      [](unsigned period) -> unsigned { return LoadedWinmm().begin_period(period); },
      [](unsigned period) -> unsigned { return LoadedWinmm().end_period(period); },
      []() -> Tick { return LoadedWinmm().time(); },
  };
}

Win32Clock::Win32Clock(TimerFunctions timer)
    : timer_(timer), period_set_(timer_.begin_period(TIMER_PERIOD_MS) == 0) {}

// Every period begun must be ended with the same value, or the whole system
// keeps the finer timer.
Win32Clock::~Win32Clock() {
  if (period_set_) timer_.end_period(TIMER_PERIOD_MS);
}

}  // namespace brenmoor

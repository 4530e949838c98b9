// The 1 ms multimedia timer period, held for the life of the clock.
#include "backends/win32/win32_clock.h"

#include "backends/win32/windows_api.h"

#include <mmsystem.h>

namespace brenmoor {

TimerFunctions SystemTimer() {
  return {
      [](unsigned period) -> unsigned { return timeBeginPeriod(period); },
      [](unsigned period) -> unsigned { return timeEndPeriod(period); },
      []() -> Tick { return timeGetTime(); },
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

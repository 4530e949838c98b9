// The tick count from the multimedia timer, set to 1 ms steps for as long as
// the game runs. GetTickCount and Sleep move in 15.6 ms steps by default, which
// would make frames judder and burst through the catch-up rule.
#pragma once

#include "platform/ticks.h"

namespace brenmoor {

inline constexpr unsigned TIMER_PERIOD_MS = 1;

// The winmm functions the clock uses; tests pass fakes.
struct TimerFunctions {
  unsigned (*begin_period)(unsigned period);  // timeBeginPeriod: 0 on success
  unsigned (*end_period)(unsigned period);    // timeEndPeriod
  Tick (*time)();                             // timeGetTime: wraps like GetTickCount
};

// winmm's, from System32; throws std::runtime_error without them.
TimerFunctions SystemTimer();

class Win32Clock {
 public:
  explicit Win32Clock(TimerFunctions timer = SystemTimer());
  ~Win32Clock();
  Win32Clock(const Win32Clock&) = delete;
  Win32Clock& operator=(const Win32Clock&) = delete;

  Tick Now() const { return timer_.time(); }

 private:
  TimerFunctions timer_;
  bool period_set_;
};

}  // namespace brenmoor

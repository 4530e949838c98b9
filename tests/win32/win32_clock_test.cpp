// The clock's setup: the 1 ms timer period is asked for before the first tick
// and given back, once, when the clock goes. Wine runs at 1 ms anyway, so only
// this test shows a clock left at Windows' default 15.6 ms steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/win32/win32_clock.h"

namespace brenmoor {
namespace {

std::vector<std::string> calls;
unsigned begin_result = 0;

TimerFunctions FakeTimer() {
  return {
      [](unsigned period) {
        calls.push_back("begin " + std::to_string(period));
        return begin_result;
      },
      [](unsigned period) {
        calls.push_back("end " + std::to_string(period));
        return 0u;
      },
      []() -> Tick {
        calls.push_back("time");
        return 0xFFFFFFF0u;
      },
  };
}

class Win32ClockTest : public testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    begin_result = 0;
  }
};

TEST_F(Win32ClockTest, AsksForOneMillisecondStepsAndGivesThemBack) {
  {
    Win32Clock clock(FakeTimer());
    EXPECT_EQ(clock.Now(), 0xFFFFFFF0u);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"begin 1", "time", "end 1"}));
}

TEST_F(Win32ClockTest, GivesNothingBackWhenThePeriodWasRefused) {
  begin_result = 97;  // TIMERR_NOCANDO
  { Win32Clock clock(FakeTimer()); }
  EXPECT_EQ(calls, (std::vector<std::string>{"begin 1"}));
}

TEST_F(Win32ClockTest, TheSystemTakesTheOneMillisecondPeriod) {
  TimerFunctions system = SystemTimer();
  ASSERT_EQ(system.begin_period(TIMER_PERIOD_MS), 0u);
  EXPECT_EQ(system.end_period(TIMER_PERIOD_MS), 0u);
}

}  // namespace
}  // namespace brenmoor

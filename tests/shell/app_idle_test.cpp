// The frame clock: when AppIdle runs a frame, what it reads, and the key lockout.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/key_lockout.h"
#include "shell/form_snake.h"
#include "tests/support/fake_platform.h"

namespace brenmoor {
namespace {

int frames_run = 0;
void CountingPhase(Game&) { ++frames_run; }

class AppIdleTest : public ::testing::Test {
 protected:
  AppIdleTest() {
    form.FormCreate();
    form.game.phase = CountingPhase;
    frames_run = 0;
    platform.presents = 0;  // FormCreate's own copy of the title field
  }

  // One idle call at tick `now`; returns whether a frame ran.
  bool IdleAt(Tick now) {
    platform.now = now;
    int before = frames_run;
    bool done = true;
    form.AppIdle(done);
    EXPECT_FALSE(done);
    return frames_run > before;
  }

  testing::FakePlatform platform;
  TformSnake form{platform};
};

TEST_F(AppIdleTest, FormCreateInstallsTheIdleHandlerAndFormDestroyRemovesIt) {
  EXPECT_TRUE(platform.idle);
  form.FormDestroy();
  EXPECT_FALSE(platform.idle);
}

TEST(FormCreateTest, ShowsTheTitleFieldBeforeAnyFrameAndWithoutTheFocus) {
  testing::FakePlatform platform;
  platform.active = false;
  TformSnake form{platform};
  form.FormCreate();
  EXPECT_EQ(platform.presents, 1);
  EXPECT_EQ(platform.presented_center, clNavy);
}

TEST_F(AppIdleTest, FirstFrameRunsAtOnceWithFrameDueZero) {
  Tick due_seen = 99;
  static Tick* seen = nullptr;
  seen = &due_seen;
  form.game.phase = [](Game& game) { *seen = game.frame_due; };
  IdleAt(1);
  EXPECT_EQ(due_seen, 0u);
  EXPECT_EQ(platform.presents, 1);
  // The catch-up rule then puts the schedule 25 ms after this frame's start.
  EXPECT_EQ(form.game.frame_due, 25u);
}

TEST_F(AppIdleTest, ScheduleAdvancesByTwentyFiveMilliseconds) {
  form.game.frame_due = 1000;
  EXPECT_FALSE(IdleAt(1000));  // due means strictly past frame_due
  EXPECT_TRUE(IdleAt(1001));
  EXPECT_EQ(form.game.frame_due, 1025u);
  EXPECT_FALSE(IdleAt(1020));
  EXPECT_FALSE(IdleAt(1025));
  EXPECT_TRUE(IdleAt(1026));
  EXPECT_EQ(form.game.frame_due, 1050u);
}

TEST_F(AppIdleTest, SleepsThreeMillisecondsWhenNoFrameIsDue) {
  form.game.frame_due = 1000;
  int sleeps = platform.sleeps;
  IdleAt(990);
  EXPECT_EQ(platform.sleeps, sleeps + 1);
  EXPECT_EQ(platform.keyboard_reads, 0);
}

struct LateCase {
  Tick late_by;
  int frames_in_a_row;  // frames run on consecutive calls at the same tick
  Tick due_after;
};

void PrintTo(const LateCase& c, std::ostream* os) { *os << c.late_by << " ms late"; }

class LateFrameTest : public AppIdleTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(LateFrameTest, KeepsTheScheduleUpToSeventyFiveMillisecondsLate) {
  const LateCase& c = GetParam();
  form.game.frame_due = 1000;
  Tick now = 1000 + c.late_by;
  int in_a_row = 0;
  while (IdleAt(now)) ++in_a_row;
  EXPECT_EQ(in_a_row, c.frames_in_a_row);
  EXPECT_EQ(form.game.frame_due, c.due_after);
}

INSTANTIATE_TEST_SUITE_P(Lateness, LateFrameTest,
                         ::testing::Values(LateCase{1, 1, 1025}, LateCase{26, 2, 1050},
                                           LateCase{60, 3, 1075}, LateCase{75, 3, 1075},
                                           // One more and the schedule restarts from now:
                                           // no burst after a stall.
                                           LateCase{76, 1, 1101}, LateCase{5000, 1, 6025}),
                         [](const auto& info) {
                           return std::to_string(info.param.late_by) + "msLate";
                         });

TEST_F(AppIdleTest, InactiveWindowReadsNoTickRunsNoFrameAndIgnoresEscape) {
  form.game.frame_due = 1000;
  platform.active = false;
  platform.Press(vk::ESCAPE);
  int tick_reads = platform.tick_reads;
  EXPECT_FALSE(IdleAt(5000));
  EXPECT_EQ(platform.tick_reads, tick_reads);
  EXPECT_EQ(platform.keyboard_reads, 0);
  EXPECT_FALSE(platform.quit_posted);
  EXPECT_EQ(form.game.frame_due, 1000u);
}

TEST_F(AppIdleTest, ReactivationRunsOneFrameAndResetsTheScheduleWithoutBurst) {
  form.game.frame_due = 1000;
  platform.active = false;
  IdleAt(1010);
  platform.active = true;
  EXPECT_TRUE(IdleAt(9000));
  EXPECT_FALSE(IdleAt(9000));
  EXPECT_EQ(form.game.frame_due, 9025u);
}

struct StandstillCase {
  std::string name;
  Tick due;         // frame_due when the window lost the focus
  Tick standstill;  // from frame_due to the first call after the focus came back
  Tick due_after;   // frame_due after that call's frame
};

void PrintTo(const StandstillCase& c, std::ostream* os) { *os << c.name; }

class StandstillTest : public AppIdleTest, public ::testing::WithParamInterface<StandstillCase> {};

// However long the game stood still, the first call back runs one frame, and
// after more than 75 ms it restarts the schedule from now: no freeze, no burst.
TEST_P(StandstillTest, FirstCallAfterReactivationRunsOneFrame) {
  const StandstillCase& c = GetParam();
  form.game.frame_due = c.due;
  platform.active = false;
  IdleAt(c.due);
  platform.active = true;
  Tick now = c.due + c.standstill;
  EXPECT_TRUE(IdleAt(now));
  EXPECT_EQ(form.game.frame_due, c.due_after);
  if (c.standstill > 75) {
    EXPECT_FALSE(IdleAt(now));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, StandstillTest,
    ::testing::Values(StandstillCase{"TenMilliseconds", 1000, 10, 1025},
                      StandstillCase{"SeventyFive", 1000, 75, 1025},
                      StandstillCase{"SeventySix", 1000, 76, 1101},
                      StandstillCase{"AcrossTheWrap", 0xFFFFFF00u, 0x200, 0x119},
                      StandstillCase{"HalfTheClock", 1000, 0x80000000u, 0x80000401u},
                      StandstillCase{"OverHalfTheClockAcrossTheWrap", 0xF0000000u, 0x90000000u,
                                     0x80000019u},
                      StandstillCase{"AllButAFrameOfTheClock", 1000, 0xFFFFFFE0u, 0x3E1}),
    [](const auto& info) { return info.param.name; });

TEST_F(AppIdleTest, EscapeIsReadOnTheFirstCallAfterALongStandstill) {
  form.game.frame_due = 1000;
  platform.active = false;
  IdleAt(1000);
  platform.active = true;
  platform.Press(vk::ESCAPE);
  IdleAt(1000 + 0xA0000000u);
  EXPECT_TRUE(platform.quit_posted);
}

// A clock such as GetTickCount reads anything at start: from 2^31 ms of uptime
// on, the due frame 0 would lie "ahead" for up to 25 days.
TEST_F(AppIdleTest, FirstFrameAfterFormCreateRunsWhateverTheClockReads) {
  for (Tick start :
       {Tick(100), Tick(0x7FFFFFFF), Tick(0x80000000u), Tick(0xC0000000u), Tick(0xFFFFFF00u)}) {
    form.FormCreate();
    form.game.phase = CountingPhase;
    EXPECT_TRUE(IdleAt(start)) << start;
    EXPECT_EQ(form.game.frame_due, start + 25) << start;
  }
}

TEST_F(AppIdleTest, EscapeQuitsWithoutRunningThePhaseOrCopying) {
  form.game.frame_due = 1000;
  platform.Press(vk::ESCAPE);
  EXPECT_FALSE(IdleAt(1001));
  EXPECT_TRUE(platform.quit_posted);
  EXPECT_EQ(platform.presents, 0);
  EXPECT_EQ(form.game.frame_due, 1000u);
}

TEST_F(AppIdleTest, EscapeOnALateFrameStillLeavesFrameDueAsItWas) {
  form.game.frame_due = 1000;
  platform.Press(vk::ESCAPE);
  IdleAt(9000);
  EXPECT_EQ(form.game.frame_due, 1000u);
}

TEST_F(AppIdleTest, FramesKeepTheirRhythmAcrossTheTickWrap) {
  form.game.frame_due = 0xFFFFFFF0u;
  EXPECT_FALSE(IdleAt(0xFFFFFFF0u));
  EXPECT_TRUE(IdleAt(0xFFFFFFF1u));
  EXPECT_EQ(form.game.frame_due, 9u);  // 0xFFFFFFF0 + 25, modulo 2^32
  EXPECT_FALSE(IdleAt(0xFFFFFFFFu));   // no burst: 2^32 - 1 is before 9
  EXPECT_FALSE(IdleAt(5));
  EXPECT_TRUE(IdleAt(10));
  EXPECT_EQ(form.game.frame_due, 34u);
}

TEST_F(AppIdleTest, CatchUpAcrossTheWrapResetsFromNow) {
  form.game.frame_due = 0xFFFFFFF0u;
  EXPECT_TRUE(IdleAt(100));  // 116 ms late
  EXPECT_EQ(form.game.frame_due, 125u);
}

// Runs frames on the steady clock; a P-like key is held throughout and acts
// through the shared lockout. Returns the frame indices on which it acted.
std::vector<int> HeldKeyActions(TformSnake& form, testing::FakePlatform& platform, Tick start,
                                int frames) {
  static std::vector<int>* acted = nullptr;
  static int frame = 0;
  std::vector<int> result;
  acted = &result;
  frame = 0;
  form.game.phase = [](Game& game) {
    if (TakeKeyLock(game)) acted->push_back(frame);
    ++frame;
  };
  form.game.frame_due = start;
  for (int i = 0; i < frames; ++i) {
    platform.now = form.game.frame_due + 1;
    bool done = true;
    form.AppIdle(done);
  }
  return result;
}

TEST_F(AppIdleTest, HeldLockoutKeyActsAgainOnTheTwentyFirstFrame) {
  form.game.key_lock_until = 0;
  EXPECT_EQ(HeldKeyActions(form, platform, 1000, 50), (std::vector<int>{0, 21, 42}));
}

TEST_F(AppIdleTest, LockoutHoldsAcrossTheTickWrap) {
  Tick start = 0xFFFFFFFFu - 300;
  form.game.key_lock_until = start - 1000;
  EXPECT_EQ(HeldKeyActions(form, platform, start, 50), (std::vector<int>{0, 21, 42}));
}

std::vector<Tick>* lock_taken_at = nullptr;

// A lockout key held down on every frame; notes the frames on which it acts.
void HeldKeyPhase(Game& game) {
  if (TakeKeyLock(game)) lock_taken_at->push_back(game.frame_due);
}

struct LockoutStandstillCase {
  std::string name;
  Tick start;       // frame_due of the frame on which the held key acts
  Tick standstill;  // begins five frames later, with the lockout still running
};

void PrintTo(const LockoutStandstillCase& c, std::ostream* os) { *os << c.name; }

class LockoutStandstillTest : public AppIdleTest,
                              public ::testing::WithParamInterface<LockoutStandstillCase> {};

// The first frame back still runs at the old schedule, inside the lockout; the
// next one comes after the deadline, however long ago that passed.
TEST_P(LockoutStandstillTest, HeldKeyActsOnTheSecondFrameBack) {
  const LockoutStandstillCase& c = GetParam();
  std::vector<Tick> taken;
  lock_taken_at = &taken;
  form.game.phase = HeldKeyPhase;
  form.game.frame_due = c.start;
  form.game.key_lock_until = c.start - 1000;
  for (int frame = 0; frame < 5; ++frame) IdleAt(form.game.frame_due + 1);
  platform.active = false;
  IdleAt(form.game.frame_due);
  platform.active = true;
  Tick now = form.game.frame_due + c.standstill;
  for (Tick tick : {now, now + 26, now + 51}) IdleAt(tick);
  EXPECT_EQ(taken, (std::vector<Tick>{c.start, now + 25}));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LockoutStandstillTest,
    ::testing::Values(LockoutStandstillCase{"OneSecond", 1000, 1000},
                      LockoutStandstillCase{"AcrossTheWrap", 0xFFFFFF00u, 0x1000},
                      LockoutStandstillCase{"HalfTheClock", 1000, 0x80000000u},
                      LockoutStandstillCase{"OverHalfTheClockAcrossTheWrap", 0xF0000000u,
                                            0x90000000u},
                      LockoutStandstillCase{"AllButASecondOfTheClock", 1000, 0xFFFFFC00u}),
    [](const auto& info) { return info.param.name; });

// The title or the pause left open for 2^31 ms or more: the frames (and any
// reset of the schedule) move frame_due on, here a million ms at a time, and
// the deadline they passed long ago must not come back ahead of them.
TEST_F(AppIdleTest, APassedDeadlineStaysPassedHoweverLongAgo) {
  constexpr Tick STEP = 1'000'000;
  for (Tick since : {Tick(0x7FFFFFFF), Tick(0x80000000u), Tick(0xC0000000u)}) {
    Game& game = form.game;
    game.frame_due = 1000;
    game.key_lock_until = 0;
    ASSERT_TRUE(TakeKeyLock(game));  // locked until 1500
    for (Tick moved = 0; moved + STEP < since; moved += STEP) {
      AdvanceFrameDue(game, game.frame_due + STEP);
    }
    AdvanceFrameDue(game, 1000 + since);
    EXPECT_TRUE(TakeKeyLock(game)) << since;
  }
}

TEST_F(AppIdleTest, NoLockoutKeyActsOnTheVeryFirstFrame) {
  form.game.frame_due = 0;
  form.game.key_lock_until = 0;
  EXPECT_FALSE(TakeKeyLock(form.game));
}

}  // namespace
}  // namespace brenmoor

// The frame clock: when AppIdle runs a frame, what it reads, and the key lockout.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "game/key_lockout.h"
#include "shell/form_snake.h"

namespace brenmoor {
namespace {

int frames_run = 0;
// A phase gets nothing but the game, so the count lives at file scope and the fixture sets it back
// to 0 for each test.
void CountingPhase(Game&) { ++frames_run; }

class AppIdleTest : public ::testing::Test {
 protected:
  // FormCreate installs the title phase, so the counting phase has to replace it afterwards.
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
    // Starts true, so the check below proves that AppIdle itself cleared it, whichever way it
    // returned.
    bool done = true;
    form.AppIdle(done);
    EXPECT_FALSE(done);
    return frames_run > before;
  }

  // Declared before the form, which keeps a reference to it and so must be destroyed first.
  testing::FakePlatform platform;
  TformSnake form{platform};
};

TEST_F(AppIdleTest, FormCreateInstallsTheIdleHandlerAndFormDestroyRemovesIt) {
  EXPECT_TRUE(platform.idle);
  form.FormDestroy();
  EXPECT_FALSE(platform.idle);
}

// Built without the fixture, whose constructor clears the count of presents that this test reads.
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
  // A lambda used as a phase captures nothing, so it reaches the local through a static pointer.
  static Tick* seen = nullptr;
  seen = &due_seen;
  form.game.phase = [](Game& game) { *seen = game.frame_due; };
  // Tick 1 is 1 ms late, so the ordinary step moves frame_due from 0 to 25.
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
  // The tick is 10 ms short of frame_due, so AppIdle returns before it reads the keyboard.
  IdleAt(990);
  EXPECT_EQ(platform.sleeps, sleeps + 1);
  EXPECT_EQ(platform.keyboard_reads, 0);
}

struct LateCase {
  Tick late_by;
  int frames_in_a_row;  // frames run on consecutive calls at the same tick
  Tick due_after;
};

// GoogleTest finds this by the argument's type and uses it to print the case in failure messages.
void PrintTo(const LateCase& c, std::ostream* os) { *os << c.late_by << " ms late"; }

class LateFrameTest : public AppIdleTest, public ::testing::WithParamInterface<LateCase> {};

TEST_P(LateFrameTest, KeepsTheScheduleUpToSeventyFiveMillisecondsLate) {
  const LateCase& c = GetParam();
  form.game.frame_due = 1000;
  Tick now = 1000 + c.late_by;
  // Each frame moves frame_due on by 25 while the tick stands still. At 60 ms late, frames run
  // with 60, 35 and 10 ms of lateness, and then frame_due is 1075, ahead of 1060. At 76 ms the
  // first frame exceeds 25 + 50, so the schedule jumps to 1076 + 25 = 1101.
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
                           // Test names may hold only letters, digits and underscores, so the name
                           // is built from the number.
                           return std::to_string(info.param.late_by) + "msLate";
                         });

TEST_F(AppIdleTest, InactiveWindowReadsNoTickRunsNoFrameAndIgnoresEscape) {
  form.game.frame_due = 1000;
  platform.active = false;
  platform.Press(vk::kEscape);
  int tick_reads = platform.tick_reads;
  // Tick 5000 would be long overdue for an active window, so only the missing focus holds the
  // frame back.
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
  // The reset put frame_due at 9025, exactly one frame ahead, which still counts as not due.
  EXPECT_FALSE(IdleAt(9000));
  EXPECT_EQ(form.game.frame_due, 9025u);
}

TEST_F(AppIdleTest, EscapeQuitsWithoutRunningThePhaseOrCopying) {
  form.game.frame_due = 1000;
  platform.Press(vk::kEscape);
  // The tick must be past frame_due, because Escape is looked at only once a frame is due.
  EXPECT_FALSE(IdleAt(1001));
  EXPECT_TRUE(platform.quit_posted);
  EXPECT_EQ(platform.presents, 0);
  EXPECT_EQ(form.game.frame_due, 1000u);
}

TEST_F(AppIdleTest, EscapeOnALateFrameStillLeavesFrameDueAsItWas) {
  form.game.frame_due = 1000;
  platform.Press(vk::kEscape);
  // At 8000 ms late the schedule would restart, but the return on Escape comes before that step.
  IdleAt(9000);
  EXPECT_EQ(form.game.frame_due, 1000u);
}

TEST_F(AppIdleTest, FramesKeepTheirRhythmAcrossTheTickWrap) {
  form.game.frame_due = 0xFFFFFFF0u;
  EXPECT_FALSE(IdleAt(0xFFFFFFF0u));
  EXPECT_TRUE(IdleAt(0xFFFFFFF1u));
  EXPECT_EQ(form.game.frame_due, 9u);  // 0xFFFFFFF0 + 25, modulo 2^32
  EXPECT_FALSE(IdleAt(0xFFFFFFFFu));   // no burst: 2^32 - 1 is before 9
  // Here 9 - 5 is 4, within one frame, so AppIdle sleeps; at tick 10 the difference wraps to a
  // huge value and the frame runs.
  EXPECT_FALSE(IdleAt(5));
  EXPECT_TRUE(IdleAt(10));
  EXPECT_EQ(form.game.frame_due, 34u);
}

TEST_F(AppIdleTest, CatchUpAcrossTheWrapResetsFromNow) {
  form.game.frame_due = 0xFFFFFFF0u;
  // 16 ms up to the wrap and 100 after it make 116, above the limit of 75, so the next frame is
  // due at 100 + 25.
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
  // The phase stays installed after the return, but this points at a local, so no further frame
  // may run on the form unless the phase is replaced.
  acted = &result;
  frame = 0;
  form.game.phase = [](Game& game) {
    if (TakeKeyLock(game)) acted->push_back(frame);
    ++frame;
  };
  form.game.frame_due = start;
  for (int i = 0; i < frames; ++i) {
    // One tick past due on every pass, so each call runs exactly one frame and the frames lie 25
    // ms apart.
    platform.now = form.game.frame_due + 1;
    bool done = true;
    form.AppIdle(done);
  }
  return result;
}

TEST_F(AppIdleTest, HeldLockoutKeyActsAgainOnTheTwentyFirstFrame) {
  form.game.key_lock_until = 0;
  // Frame 20 comes 500 ms after the first action and is still locked out; frame 21, at 525 ms,
  // acts. The next would be frame 63, beyond the 50 run here.
  EXPECT_EQ(HeldKeyActions(form, platform, 1000, 50), (std::vector<int>{0, 21, 42}));
}

TEST_F(AppIdleTest, LockoutHoldsAcrossTheTickWrap) {
  // The ticks reach 0 at frame 12, inside the first lockout.
  Tick start = 0xFFFFFFFFu - 300;
  // A lock time of 0 would lie 301 ms after this start and block the first frame, so it is set
  // 1000 ms before it.
  form.game.key_lock_until = start - 1000;
  EXPECT_EQ(HeldKeyActions(form, platform, start, 50), (std::vector<int>{0, 21, 42}));
}

TEST_F(AppIdleTest, NoLockoutKeyActsOnTheVeryFirstFrame) {
  // FormCreate leaves both at 0 as well, and a key is still locked out then.
  form.game.frame_due = 0;
  form.game.key_lock_until = 0;
  EXPECT_FALSE(TakeKeyLock(form.game));
}

}  // namespace
}  // namespace brenmoor

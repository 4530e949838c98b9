// The title screen's bouncing line: seeding, drift, bounces and the order of
// the random draws, checked over many seeded runs.
#include "game/title_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "platform/random_source.h"

namespace brenmoor {
namespace {

// The drift test plays 40 runs of 3000 frames because it demands that each possible step size
// turns up in some bounce; much smaller numbers could miss one.
constexpr int SEEDS = 40;
constexpr int FRAMES = 3000;

// Both ends belong to the range, and max_step limits the size of a step whichever way it points.
struct Bounds {
  std::int32_t low;
  std::int32_t high;
  std::int32_t max_step;
};

constexpr Bounds COLOR_BOUNDS = {0, 255, 2};
// Seeding can put an endpoint at 559, one past this range, since it adds 2 to a draw from
// Random(558).
constexpr Bounds END_BOUNDS = {2, 558, 4};

struct BounceLog {
  int bounces = 0;
  std::set<std::int32_t> new_steps;
};

// One value's move in one frame: on by its step, or held with a fresh step
// pointing back when the step would have left the range.
void CheckMove(std::int32_t before, std::int32_t step_before, std::int32_t after,
               std::int32_t step_after, const Bounds& bounds, BounceLog& log) {
  // A colour at 254 with step 2 aims at 256, so it must stay at 254 and leave with step -1 or -2.
  std::int32_t target = before + step_before;
  if (target >= bounds.low && target <= bounds.high) {
    EXPECT_EQ(after, target);
    EXPECT_EQ(step_after, step_before);
    return;
  }
  EXPECT_EQ(after, before);
  // Comparing signs alone would let a step of 0 replace a positive one; the minimum size checked
  // next rules that out.
  EXPECT_NE(step_after > 0, step_before > 0);
  EXPECT_GE(std::abs(step_after), 1);
  EXPECT_LE(std::abs(step_after), bounds.max_step);
  ++log.bounces;
  log.new_steps.insert(step_after);
}

TEST(TitleLineTest, SeedsEveryValueInRangeWithPositiveSteps) {
  for (int seed = 1; seed <= SEEDS; ++seed) {
    RandomSource random(seed);
    TitleLine line;
    SeedTitleLine(line, random);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(line.line_color[i], 0);
      EXPECT_LE(line.line_color[i], 255);
      EXPECT_GE(line.line_color_step[i], 1);
      EXPECT_LE(line.line_color_step[i], 2);
    }
    for (int i = 0; i < 4; ++i) {
      EXPECT_GE(line.line_ends[i], 2);
      EXPECT_LE(line.line_ends[i], 559);
      EXPECT_GE(line.line_steps[i], 1);
      EXPECT_LE(line.line_steps[i], 4);
    }
  }
}

TEST(TitleLineTest, DriftsWithinItsRangesAndBouncesWithEveryStepSize) {
  BounceLog colors;
  BounceLog ends;
  for (int seed = 1; seed <= SEEDS; ++seed) {
    RandomSource random(seed);
    TitleLine line;
    SeedTitleLine(line, random);
    for (int frame = 1; frame <= FRAMES; ++frame) {
      TitleLine before = line;
      AdvanceTitleLine(line, random);
      for (int i = 0; i < 3; ++i) {
        CheckMove(before.line_color[i], before.line_color_step[i], line.line_color[i],
                  line.line_color_step[i], COLOR_BOUNDS, colors);
      }
      for (int i = 0; i < 4; ++i) {
        CheckMove(before.line_ends[i], before.line_steps[i], line.line_ends[i], line.line_steps[i],
                  END_BOUNDS, ends);
        // Only a seed one past the range may still show on the first frame.
        if (frame > 1) {
          EXPECT_GE(line.line_ends[i], 2);
          EXPECT_LE(line.line_ends[i], 558);
        }
      }
      // The checks in CheckMove don't end the test by themselves, so this stops at the first bad
      // frame and names the run that reproduces it.
      if (::testing::Test::HasFailure()) FAIL() << "seed " << seed << ", frame " << frame;
    }
  }
  EXPECT_EQ(colors.new_steps, (std::set<std::int32_t>{-2, -1, 1, 2}));
  EXPECT_EQ(ends.new_steps, (std::set<std::int32_t>{-4, -3, -2, -1, 1, 2, 3, 4}));
}

TEST(TitleLineTest, EndpointSeededOnePastTheRangeTurnsBackFromTheSecondFrame) {
  RandomSource random(7);
  TitleLine line;
  SeedTitleLine(line, random);
  line.line_ends[2] = 559;
  line.line_steps[2] = 3;
  AdvanceTitleLine(line, random);
  // 559 + 3 is 562, out of range, so the value holds for this frame and just the step turns.
  EXPECT_EQ(line.line_ends[2], 559);
  EXPECT_LT(line.line_steps[2], 0);
  AdvanceTitleLine(line, random);
  // A step from -1 to -4 brings the endpoint back to between 558 and 555.
  EXPECT_EQ(line.line_ends[2], 559 + line.line_steps[2]);
}

// The seeding takes each channel's value then its step, then each coordinate's.
TEST(TitleLineTest, SeedingDrawsInAFixedOrder) {
  RandomSource random(99);
  RandomSource replay(99);
  TitleLine line;
  SeedTitleLine(line, random);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(line.line_color[i], replay.Random(256));
    // Integer division splits the draw in halves: 0 to 510 gives step 1, 511 to 1021 gives step 2.
    EXPECT_EQ(line.line_color_step[i], replay.Random(1022) / 511 + 1);
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(line.line_ends[i], replay.Random(558) + 2);
    EXPECT_EQ(line.line_steps[i], replay.Random(4) + 1);
  }
  // One more large draw from each source agrees when both have taken equally many, which exposes a
  // hidden extra draw.
  EXPECT_EQ(random.Random(1 << 30), replay.Random(1 << 30));
}

// Only bounces draw, in channel order then coordinate order.
TEST(TitleLineTest, BouncesDrawOnlyForTheValuesThatTurn) {
  TitleLine line;
  // Channels 0 and 2 aim at 256 and -2, and endpoints 0 and 2 at 1 and 559, so those four turn,
  // while the others move on to 102, 304 and 396.
  line.line_color = {255, 100, 0};
  line.line_color_step = {1, 2, -2};
  line.line_ends = {2, 300, 558, 400};
  line.line_steps = {-1, 4, 1, -4};
  RandomSource random(5);
  RandomSource replay(5);
  AdvanceTitleLine(line, random);
  EXPECT_EQ(line.line_color_step[0], -(replay.Random(1022) / 511 + 1));
  EXPECT_EQ(line.line_color_step[2], replay.Random(1022) / 511 + 1);
  EXPECT_EQ(line.line_steps[0], replay.Random(4) + 1);
  EXPECT_EQ(line.line_steps[2], -1 - replay.Random(4));
  EXPECT_EQ(random.Random(1 << 30), replay.Random(1 << 30));
  EXPECT_EQ(line.line_color, (std::array<std::int32_t, 3>{255, 102, 0}));
  EXPECT_EQ(line.line_ends, (std::array<std::int32_t, 4>{2, 304, 558, 396}));
}

}  // namespace
}  // namespace brenmoor

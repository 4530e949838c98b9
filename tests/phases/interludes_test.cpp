// The pause, the level intro, the level-complete hold and the dying animation.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "phases/start_game.h"
#include "tests/support/play_fixture.h"

namespace brenmoor {
namespace {

using testing::Cell;
using testing::PlayTest;

struct PauseKeysCase {
  std::string name;
  std::vector<int> keys;
};

class HeldPauseKeyTest : public PlayTest, public ::testing::WithParamInterface<PauseKeysCase> {};

// Holding the key gives one toggle per lockout, not one per frame. A toggle sets the lock to
// frame_due + 500, which is 20 frames of 25, and the frame that lands exactly on the lock is still
// refused, so toggles come 21 frames apart.
TEST_P(HeldPauseKeyTest, AlternatesPauseAndPlayEveryTwentyOneFrames) {
  // A wait longer than the 100 frames keeps the snake from stepping, so wanted_heading alone shows
  // whether RIGHT was read.
  game.step_period = game.step_wait = 1000;
  game.key_state = {};
  for (int key : GetParam().keys) game.key_state[std::size_t(key)] = KEY_DOWN_BIT;
  game.key_state[vk::RIGHT] = KEY_DOWN_BIT;
  std::vector<int> changes;
  for (int frame = 1; frame <= 100; ++frame) {
    Phase before = game.phase;
    Frame();
    if (game.phase != before) changes.push_back(frame);
    // The first frame of play after a resume steers: the key is inside the lockout.
    if (frame == 21) {
      EXPECT_EQ(game.wanted_heading, DIR_UP);
    }
    if (frame == 23) {
      EXPECT_EQ(game.wanted_heading, DIR_RIGHT);
    }
  }
  EXPECT_EQ(changes, (std::vector<int>{1, 22, 43, 64, 85}));
  EXPECT_EQ(game.phase, PausedPhase);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldPauseKeyTest,
                         ::testing::Values(PauseKeysCase{"P", {vk::P}},
                                           PauseKeysCase{"F1", {vk::F1}},
                                           PauseKeysCase{"Both", {vk::P, vk::F1}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayTest, PausingPaintsOnlyTheBannerAndFreezesPlay) {
  MarkImage();
  // Both keys go down in the same frame, with a step already due. The pause is taken first, so
  // neither the turn nor the move happens.
  Hold({vk::P, vk::RIGHT});
  Frame();
  EXPECT_EQ(game.phase, PausedPhase);
  EXPECT_EQ(game.key_lock_until, game.frame_due + 500);
  EXPECT_EQ(game.wanted_heading, DIR_UP);
  EXPECT_EQ(game.step_wait, 0);
  EXPECT_EQ(Head(), (Cell{14, 16}));
  EXPECT_EQ(canvas.font.size, 12);
  EXPECT_EQ(canvas.brush.color, clFuchsia);
  EXPECT_EQ(canvas.font.color, clYellow);
  EXPECT_EQ(canvas.Pixels(0, 0), testing::MARKER);  // the board is not repainted
  // The banner is centred on x = 280, so its left edge follows from the width of the text. It is
  // measured after the frame, while the canvas still has the size 12 font set for the banner.
  TextSize box = canvas.TextExtent(" PAUSADO ");
  int left = 280 - box.cx / 2;
  EXPECT_EQ(canvas.Pixels(left + 1, 280), clFuchsia);
  EXPECT_EQ(canvas.Pixels(left - 2, 280), testing::MARKER);
  bool lettered = false;
  for (int x = left; x < left + box.cx; ++x) lettered |= canvas.Pixels(x, 280) == clYellow;
  EXPECT_TRUE(lettered);
}

TEST_F(PlayTest, WhilePausedNothingMovesOrRepaintsAndTheWaitResumes) {
  game.step_wait = 3;
  Hold({vk::P});
  Frame();
  Grid board = game.board;
  MarkImage();
  // With the pause key released, these 40 frames outlast the 20-frame lockout without resuming, so
  // F1 is then accepted on its first frame.
  Hold({vk::RIGHT, vk::CONTROL});
  for (int frame = 0; frame < 40; ++frame) Frame();
  EXPECT_EQ(game.phase, PausedPhase);
  EXPECT_FALSE(ImageTouched());
  EXPECT_EQ(game.board, board);
  EXPECT_EQ(game.step_wait, 3);
  EXPECT_EQ(game.wanted_heading, DIR_UP);
  Hold({vk::F1});
  Frame();
  EXPECT_EQ(game.phase, PlayPhase);
  Hold({});
  // The wait picks up where it stopped, at 3: three frames count it down to 0 and the fourth moves
  // the head.
  for (int frame = 0; frame < 3; ++frame) Frame();
  EXPECT_EQ(Head(), (Cell{14, 16}));
  Frame();
  EXPECT_EQ(Head(), (Cell{13, 16}));
}

TEST_F(PlayTest, LevelIntroLastsFiftyFramesWithItsBannerOnTheFirstFortyNine) {
  game.intro_frames = 50;
  game.phase = LevelIntroPhase;
  for (int frame = 1; frame <= 50; ++frame) {
    MarkImage();
    Frame();
    EXPECT_TRUE(ImageTouched()) << "frame " << frame;
    // The count goes from 1 to 0 on frame 50, and the phase changes in that same frame, which
    // still paints.
    EXPECT_EQ(game.intro_frames > 0, frame < 50) << "frame " << frame;
    EXPECT_EQ(game.phase, frame < 50 ? LevelIntroPhase : PlayPhase) << "frame " << frame;
  }
}

TEST_F(PlayTest, ClearedLevelAddsItsBonusAndHoldsSixtyFrames) {
  At({13, 16}) = CELL_FOOD;
  game.food_left = 1;
  game.score = 1000;
  Frame();
  EXPECT_EQ(game.score, 1000 + 5 + 135);
  Grid board = game.board;
  for (int frame = 1; frame <= 60; ++frame) {
    ASSERT_EQ(game.phase, LevelCompletePhase) << "frame " << frame;
    MarkImage();
    Frame();
    EXPECT_TRUE(ImageTouched()) << "frame " << frame;
  }
  EXPECT_EQ(game.phase, SetupLevel);
  EXPECT_EQ(game.complete_frames, 0);
  EXPECT_EQ(game.board, board);
  EXPECT_EQ(game.score, 1140);
}

// The snake's colours by dying_frames after the count, ten frames to a row.
struct BlinkRow {
  // Both bounds are inclusive, and from is the larger because dying_frames counts down: 139 and
  // 130 both belong to the second row.
  int from;
  int to;
  bool blink;
};
constexpr BlinkRow BLINK_SCHEDULE[] = {
    {149, 140, false}, {139, 130, true}, {129, 120, false}, {119, 110, true}, {109, 100, false},
    {99, 90, true},    {89, 80, false},  {79, 70, true},    {69, 60, false},  {59, 50, true},
    {49, 40, false},   {39, 30, true},   {29, 20, false},   {19, 10, true},   {9, 0, false}};

// A count of 135 falls in {139, 130} and gives true. A count outside 149 to 0 matches no row,
// which records a failure and lets the caller go on with false.
bool ScheduledBlink(int dying_frames) {
  for (const BlinkRow& row : BLINK_SCHEDULE) {
    if (dying_frames <= row.from && dying_frames >= row.to) return row.blink;
  }
  ADD_FAILURE() << "no row for " << dying_frames;
  return false;
}

struct DeathCase {
  std::string name;
  std::int32_t lives_before;
  Phase next;
};

class DyingTest : public PlayTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DyingTest, BlinksOnScheduleForOneHundredFiftyFramesThenRetriesOrEnds) {
  const DeathCase& c = GetParam();
  game.lives = c.lives_before;
  game.level = 38;
  // Different from level, so that a retry, which goes back to retry_level, can be told from a
  // level left alone.
  game.retry_level = 37;
  game.score = 420;
  At({13, 16}) = CELL_WALL;
  Frame();
  ASSERT_EQ(game.phase, DyingPhase);
  EXPECT_EQ(game.lives, c.lives_before - 1);
  for (int frame = 1; frame <= 150; ++frame) {
    ASSERT_EQ(game.phase, DyingPhase) << "frame " << frame;
    MarkImage();
    Frame();
    // The frame that hit the wall is not one of the 150: the first frame here leaves 149, and the
    // last leaves 0 and changes the phase.
    EXPECT_EQ(game.dying_frames, 150 - frame);
    EXPECT_EQ(game.blink, ScheduledBlink(game.dying_frames)) << "frame " << frame;
    EXPECT_TRUE(ImageTouched()) << "frame " << frame;
  }
  EXPECT_EQ(game.phase, c.next);
  EXPECT_FALSE(game.blink);
  EXPECT_EQ(game.level, c.next == SetupLevel ? 37 : 38);
  EXPECT_EQ(game.score, 420);
}

INSTANTIATE_TEST_SUITE_P(Lives, DyingTest,
                         ::testing::Values(DeathCase{"FourLeft", 4, SetupLevel},
                                           DeathCase{"TwoLeft", 2, SetupLevel},
                                           DeathCase{"LastLife", 1, EnterTitle}),
                         [](const auto& info) { return info.param.name; });

struct InterludeCase {
  std::string name;
  Phase phase;
  // Points at the counter that belongs to the phase, so one test body can load whichever of the
  // three it needs.
  std::int32_t Game::*countdown;
  std::int32_t frames;
  Phase next;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const InterludeCase& c, std::ostream* os) { *os << c.name; }

class InterludeKeysTest
    : public PlayTest,
      public ::testing::WithParamInterface<std::tuple<InterludeCase, std::vector<int>>> {};

// The level intro, the level-complete hold and the dying animation cannot be
// paused or steered: they run their frames out whatever is held.
TEST_P(InterludeKeysTest, HeldKeysChangeNothing) {
  const auto& [interlude, keys] = GetParam();
  game.phase = interlude.phase;
  game.*interlude.countdown = interlude.frames;
  // The dying case needs a life left, or it would end in EnterTitle instead of SetupLevel.
  game.lives = 2;
  // A mark to watch: an accepted pause would replace it with frame_due + 500.
  game.key_lock_until = 700;
  game.key_state = {};
  for (int key : keys) game.key_state[std::size_t(key)] = KEY_DOWN_BIT;
  int frames = 0;
  // The cap turns a phase that does not end into a wrong frame count rather than a hang.
  while (game.phase == interlude.phase && frames < 1000) {
    Frame();
    ++frames;
    EXPECT_EQ(game.key_lock_until, 700u) << "frame " << frames;
    EXPECT_EQ(game.wanted_heading, DIR_UP) << "frame " << frames;
  }
  EXPECT_EQ(frames, interlude.frames);
  EXPECT_EQ(game.phase, interlude.next);
  // SetupLevel is chosen but not yet run when the loop stops, so the head must still be at its
  // starting cell.
  EXPECT_EQ((Cell{game.head_row, game.head_col}), (Cell{14, 16}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InterludeKeysTest,
    ::testing::Combine(::testing::Values(InterludeCase{"Intro", LevelIntroPhase,
                                                       &Game::intro_frames, 50, PlayPhase},
                                         InterludeCase{"Complete", LevelCompletePhase,
                                                       &Game::complete_frames, 60, SetupLevel},
                                         InterludeCase{"Dying", DyingPhase, &Game::dying_frames,
                                                       150, SetupLevel}),
                       ::testing::Values(std::vector<int>{vk::P}, std::vector<int>{vk::F1},
                                         std::vector<int>{vk::LEFT}, std::vector<int>{vk::RIGHT},
                                         std::vector<int>{vk::UP, vk::CONTROL},
                                         std::vector<int>{vk::DOWN, vk::P, vk::F1})),
    [](const auto& info) {
      // GoogleTest wants unique names of letters and digits, so the held keys are spelled as K and
      // their number.
      std::string keys;
      for (int key : std::get<1>(info.param)) keys += "K" + std::to_string(key);
      return std::get<0>(info.param).name + keys;
    });

// A snake left to run straight up eats what lies in its column and hits the ring.
TEST(GameOverTest, FourLivesThenTheTitleScreenKeepingScoreAndLevel) {
  Canvas canvas;
  RandomSource random(5);
  Game game(canvas, random);
  StartGame(game, 1);
  std::vector<std::int32_t> lives_after_deaths;
  std::int32_t score_at_last_death = -1;
  for (int frame = 0; frame < 10000 && game.phase != EnterTitle; ++frame) {
    // Kept because the call may replace game.phase; comparing the two shows which phase ran and
    // where it led.
    Phase before = game.phase;
    game.frame_due += 25;
    game.phase(game);
    if (before == SetupLevel) {
      EXPECT_EQ(game.level, 1);
    }
    if (before == PlayPhase && game.phase == DyingPhase) {
      lives_after_deaths.push_back(game.lives);
      score_at_last_death = game.score;
    }
  }
  EXPECT_EQ(lives_after_deaths, (std::vector<std::int32_t>{3, 2, 1, 0}));
  // The loop stops once EnterTitle is chosen and before it runs, so level and score are as the
  // last dying animation left them.
  EXPECT_EQ(game.phase, EnterTitle);
  EXPECT_EQ(game.level, 1);
  EXPECT_GT(score_at_last_death, 0);  // it ate on the way, so a reset would show
  EXPECT_EQ(game.score, score_at_last_death);
}

}  // namespace
}  // namespace brenmoor

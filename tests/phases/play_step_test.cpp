// The play phase on a hand-built board: steering and pacing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/play_fixture.h"

namespace brenmoor {
namespace {

using testing::Cell;
using testing::PlayTest;

// One inner list of keys_per_frame is held for one frame. last_heading is the move last made,
// which decides what counts as a reverse; wanted_before is the choice already standing.
struct SteerCase {
  std::string name;
  std::int32_t last_heading;
  std::int32_t wanted_before;
  std::vector<std::vector<int>> keys_per_frame;
  std::int32_t wanted_after;
};

class SteerTest : public PlayTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteerTest, ArrowKeysChooseTheNextHeadingOnWaitingFrames) {
  const SteerCase& c = GetParam();
  // No step comes due within these few frames, so last_heading stays put and the keys can change
  // wanted_heading alone.
  game.step_wait = 100;
  game.last_heading = c.last_heading;
  game.wanted_heading = c.wanted_before;
  for (const auto& keys : c.keys_per_frame) {
    game.key_state = {};
    for (int key : keys) game.key_state[std::size_t(key)] = KEY_DOWN_BIT;
    Frame();
  }
  EXPECT_EQ(game.wanted_heading, c.wanted_after);
  EXPECT_EQ(Head(), (Cell{14, 16}));
}

// When several arrows are held, left wins over down, down over right and right over up, but the
// reverse of last_heading is passed over: with all four held after a move right, left is refused
// and down is taken. The last move counts, not the standing choice. After a move up, RIGHT and
// then DOWN before the next step leaves RIGHT, since turning down would still run back into the
// body.
INSTANTIATE_TEST_SUITE_P(
    Cases, SteerTest,
    ::testing::Values(
        SteerCase{"ReverseRefused", DIR_UP, DIR_UP, {{vk::DOWN}}, DIR_UP},
        SteerCase{
            "TurnThenReverseOfLastMove", DIR_UP, DIR_UP, {{vk::RIGHT}, {vk::DOWN}}, DIR_RIGHT},
        SteerCase{"UpAndLeftWhileMovingRight", DIR_RIGHT, DIR_RIGHT, {{vk::UP, vk::LEFT}}, DIR_UP},
        SteerCase{"RightAndDownWhileMovingUp", DIR_UP, DIR_UP, {{vk::RIGHT, vk::DOWN}}, DIR_RIGHT},
        SteerCase{"DownWinsOverRight", DIR_DOWN, DIR_LEFT, {{vk::RIGHT, vk::DOWN}}, DIR_DOWN},
        SteerCase{"RightWinsOverUp", DIR_RIGHT, DIR_DOWN, {{vk::UP, vk::RIGHT}}, DIR_RIGHT},
        SteerCase{"AllArrowsLeftWins",
                  DIR_UP,
                  DIR_UP,
                  {{vk::UP, vk::RIGHT, vk::DOWN, vk::LEFT}},
                  DIR_LEFT},
        SteerCase{"AllArrowsLeftRefused",
                  DIR_RIGHT,
                  DIR_RIGHT,
                  {{vk::UP, vk::RIGHT, vk::DOWN, vk::LEFT}},
                  DIR_DOWN},
        SteerCase{"NoKeyKeepsTheChoice", DIR_UP, DIR_LEFT, {{}, {vk::CONTROL}}, DIR_LEFT},
        SteerCase{"NothingRefusedAfterAJump", NO_HEADING, DIR_UP, {{vk::DOWN}}, DIR_DOWN}),
    [](const auto& info) { return info.param.name; });

struct PacingCase {
  std::int32_t step_period;
  bool control;
  std::vector<int> move_frames;  // the first three frames of play in which the snake moves
};

class PacingTest : public PlayTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(PacingTest, SnakeMovesOnceEveryWaitPlusOneFramesAndOnlyThenRepaints) {
  const PacingCase& c = GetParam();
  // The wait starts full, so a period of 4 spends frames 1 to 4 counting down and moves on frame
  // 5.
  game.step_period = game.step_wait = c.step_period;
  Hold({});
  if (c.control) Hold({vk::CONTROL});
  std::vector<int> moves;
  for (int frame = 1; moves.size() < c.move_frames.size() && frame <= 100; ++frame) {
    Cell before = Head();
    MarkImage();
    Frame();
    bool moved = Head() != before;
    EXPECT_EQ(ImageTouched(), moved) << "frame " << frame;
    if (moved) moves.push_back(frame);
  }
  EXPECT_EQ(moves, c.move_frames);
}

// Control shortens the waits set after a move, not the one already running. With a period of 21
// the first move still comes on frame 22, then the gap is 8 frames, a wait of 7; with 5 the gap is
// 2, a wait of 1. Both are a third of the period, rounded down.
INSTANTIATE_TEST_SUITE_P(
    Cases, PacingTest,
    ::testing::Values(PacingCase{21, false, {22, 44, 66}}, PacingCase{21, true, {22, 30, 38}},
                      PacingCase{4, false, {5, 10, 15}}, PacingCase{5, true, {6, 8, 10}},
                      PacingCase{0, false, {1, 2, 3}}, PacingCase{0, true, {1, 2, 3}}));

}  // namespace
}  // namespace brenmoor

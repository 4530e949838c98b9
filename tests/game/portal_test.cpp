// Portals in play: the head's jump, busy pairs, the tail's jump, and the portal
// that stays shut while its other cell is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/play_fixture.h"
#include "tools/checks/snake_chain.h"

namespace brenmoor {
namespace {

using checks::ChainIsWhole;
using testing::Cell;

constexpr Cell ENTRY{13, 16};  // straight above the start head
constexpr Cell EXIT{13, 18};

class PortalTest : public testing::PlayTest {
 protected:
  PortalTest() { AddPortalPair(1, ENTRY, EXIT); }

  // One move step with the given arrow held, then the chain must still hold.
  void Step(int key) {
    Hold({key});
    Frame();
    EXPECT_TRUE(ChainIsWhole(game)) << "head " << Head() << " tail " << Tail();
  }
};

TEST_F(PortalTest, HeadOnAFreePairJumpsWhateverTheChoice) {
  Step(vk::UP);
  ASSERT_EQ(Head(), ENTRY);
  EXPECT_EQ(At(ENTRY), CELL_EMPTY);
  Step(vk::LEFT);
  EXPECT_EQ(Head(), EXIT);
  EXPECT_TRUE(game.portal_busy[1]);
  EXPECT_EQ(At(ENTRY), DIR_UP);  // the heading is kept through the jump
  EXPECT_EQ(game.heading, DIR_UP);
  EXPECT_EQ(game.wanted_heading, DIR_LEFT);
  EXPECT_EQ(game.last_heading, NO_HEADING);
  EXPECT_EQ(At(EXIT), CELL_EMPTY);
  EXPECT_EQ(Tail(), (Cell{15, 16}));
}

TEST_F(PortalTest, AfterAJumpTheReverseIsAllowedAndTheHeadDoesNotJumpBack) {
  Step(vk::UP);
  Step(vk::UP);
  Step(vk::DOWN);
  EXPECT_EQ(Head(), (Cell{14, 18}));
  EXPECT_EQ(At(EXIT), DIR_DOWN);
  EXPECT_TRUE(game.portal_busy[1]);
  EXPECT_EQ(game.last_heading, DIR_DOWN);
}

struct BusyCase {
  std::string name;
  std::vector<int> keys_after_jump;  // brings the head next to a cell of the busy pair
  int blocked_key;                   // aims at that cell
  Cell blocked_by;
};

class BusyPairTest : public PortalTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(BusyPairTest, CellsOfABusyPairAreBody) {
  const BusyCase& c = GetParam();
  game.grow_left = 10;
  game.energy = 20;
  Step(vk::UP);
  Step(vk::UP);
  for (int key : c.keys_after_jump) Step(key);
  Cell head = Head();
  Grid board = game.board;
  std::int32_t energy = game.energy;
  Step(c.blocked_key);
  EXPECT_EQ(game.board, board);
  EXPECT_EQ(Head(), head);
  EXPECT_EQ((Cell{head.row + dir_dy[game.heading], head.col + dir_dx[game.heading]}), c.blocked_by);
  EXPECT_EQ(game.energy, energy - 2);
  EXPECT_TRUE(game.portal_busy[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BusyPairTest,
    ::testing::Values(BusyCase{"Entry", {vk::LEFT}, vk::LEFT, ENTRY},
                      BusyCase{"Exit", {vk::LEFT, vk::DOWN, vk::RIGHT}, vk::UP, EXIT}),
    [](const auto& info) { return info.param.name; });

TEST_F(PortalTest, TheTailJumpsAtTheEntryFreesThePairAndLeavesTheExitByItsHeading) {
  Step(vk::UP);     // onto the entry; tail (16, 16)
  Step(vk::UP);     // jump; tail (15, 16)
  Step(vk::RIGHT);  // head (13, 19); tail (14, 16)
  Step(vk::RIGHT);  // head (13, 20); tail onto the entry
  EXPECT_EQ(Tail(), ENTRY);
  EXPECT_TRUE(game.portal_busy[1]);
  Step(vk::RIGHT);
  EXPECT_EQ(Tail(), EXIT);
  EXPECT_FALSE(game.portal_busy[1]);
  EXPECT_EQ(At(ENTRY), CELL_EMPTY);
  Step(vk::RIGHT);
  EXPECT_EQ(Tail(), (Cell{13, 19}));
  EXPECT_EQ(At(EXIT), CELL_EMPTY);
}

// The tail has just come out through the pair at the exit and stays there to
// grow, while the head stands on the entry: a jump would land on the tail.
class ShutPortalTest : public PortalTest {
 protected:
  ShutPortalTest() {
    LaySnake(EXIT, {DIR_LEFT, DIR_DOWN, DIR_LEFT, DIR_UP});
    game.heading = game.wanted_heading = game.last_heading = DIR_UP;
    game.energy = 0;
  }
};

TEST_F(ShutPortalTest, TheHeadMovesOnInsteadOfJumpingOntoTheTail) {
  ASSERT_EQ(Head(), ENTRY);
  for (std::int32_t growth : {1, 0}) {
    LaySnake(EXIT, {DIR_LEFT, DIR_DOWN, DIR_LEFT, DIR_UP});
    game.grow_left = growth;
    Step(vk::UP);
    EXPECT_EQ(Head(), (Cell{12, 16})) << "growth " << growth;
    EXPECT_EQ(At(ENTRY), DIR_UP);
    EXPECT_FALSE(game.portal_busy[1]);
    EXPECT_EQ(game.last_heading, DIR_UP);
    EXPECT_EQ(game.phase, PlayPhase);
    EXPECT_EQ(Tail(), growth == 1 ? EXIT : (Cell{13, 17}));
  }
}

TEST_F(ShutPortalTest, BothCellsStayPlainBodyUntilTheTailHasPassed) {
  game.grow_left = 1;
  Step(vk::UP);     // past the shut entry; the tail stays on the exit
  Step(vk::RIGHT);  // tail off the exit
  Step(vk::RIGHT);
  Step(vk::DOWN);  // head onto the exit while the entry is still body
  ASSERT_EQ(Head(), EXIT);
  Step(vk::DOWN);  // shut again: plain move; the tail reaches the entry
  EXPECT_EQ(Head(), (Cell{14, 18}));
  EXPECT_EQ(Tail(), ENTRY);
  EXPECT_FALSE(game.portal_busy[1]);
  Step(vk::DOWN);  // the tail leaves the entry by its heading
  EXPECT_EQ(Tail(), (Cell{12, 16}));
  EXPECT_EQ(At(ENTRY), CELL_EMPTY);
  EXPECT_FALSE(game.portal_busy[1]);
}

}  // namespace
}  // namespace brenmoor

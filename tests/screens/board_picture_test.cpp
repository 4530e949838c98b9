// The play screen's picture record: its label round trip, and which cells a
// partial repaint must cover between two pictures, or that it cannot.
#include "screens/board_picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/test_game.h"

namespace brenmoor {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// An empty board but for a snake of two cells: body (21, 9), head (20, 9).
class BoardPictureTest : public ::testing::Test {
 protected:
  // The head is kept in head_row and head_col, not as a board code; the body cell's DIR_UP points
  // to it. Portal ids start at 2, so a top id of 1 means no pairs.
  BoardPictureTest() {
    for (auto& row : game.board) row.fill(CELL_EMPTY);
    game.board[21][9] = DIR_UP;
    game.portal_top_id = 1;
    game.head_row = 20;
    game.head_col = 9;
    game.level = 3;
    game.lives = 4;
  }

  testing::TestGame t;
  Game& game = t.game;
};

TEST_F(BoardPictureTest, ALabelGivesBackItsPicture) {
  game.board[5][6] = CELL_FOOD_7;
  game.energy = 33;
  const std::string label = LabelOf(PictureOf(game));
  const auto picture = PictureIn(label);
  ASSERT_TRUE(picture.has_value());
  // Comparing labels covers everything a label carries, beyond the two fields checked by hand
  // below.
  EXPECT_EQ(LabelOf(*picture), label);
  EXPECT_EQ(picture->board[5][6], CELL_FOOD_7);
  EXPECT_EQ(picture->energy, 33);
}

TEST_F(BoardPictureTest, OtherLabelsHoldNoPicture) {
  const std::string label = LabelOf(PictureOf(game));
  EXPECT_FALSE(PictureIn("").has_value());
  // A label counts only when whole: one byte missing in front or one too many at the end is enough
  // to refuse it.
  EXPECT_FALSE(PictureIn(std::string_view(label).substr(1)).has_value());
  EXPECT_FALSE(PictureIn(label + "x").has_value());
}

TEST_F(BoardPictureTest, AnUnchangedPictureNeedsOnlyItsHead) {
  const Picture shown = PictureOf(game);
  // The head's cell is listed even when nothing differs.
  EXPECT_EQ(ChangedCells(shown, shown), (Cells{{20, 9}}));
}

TEST_F(BoardPictureTest, AStepNeedsTheCellsItChangedAndBothHeads) {
  const Picture shown = PictureOf(game);
  game.board[21][9] = CELL_EMPTY;
  game.board[20][9] = DIR_LEFT;
  game.head_col = 8;
  game.energy = 12;
  // Cells come row by row, without repeats. (20, 8) is still empty on the board and is there as
  // the new head, while (20, 9) is both the old head and a changed code, yet appears once. The new
  // energy adds no cell of its own.
  EXPECT_EQ(ChangedCells(shown, PictureOf(game)), (Cells{{20, 8}, {20, 9}, {21, 9}}));
}

TEST_F(BoardPictureTest, CodesOfOneLookAreNotAChange) {
  game.board[3][3] = CELL_FOOD;
  const Picture shown = PictureOf(game);
  game.board[21][9] = DIR_LEFT;
  game.board[3][3] = CELL_FOOD_13;
  game.board[4][4] = 5;  // a code without a picture, as bare as an empty cell
  // The turned body cell (21, 9) and the bare code at (4, 4) are missing because their look is the
  // same as before; the two foods differ in colour.
  EXPECT_EQ(ChangedCells(shown, PictureOf(game)), (Cells{{3, 3}, {20, 9}}));
}

TEST_F(BoardPictureTest, ABlinkNeedsEveryBodyCell) {
  game.board[22][9] = DIR_UP;
  game.board[23][9] = DIR_RIGHT;
  game.board[7][7] = CELL_WALL;
  const Picture shown = PictureOf(game);
  game.blink = true;
  // No code changed, but blinking recolours the body. The wall at (7, 7) keeps its look and stays
  // out.
  EXPECT_EQ(ChangedCells(shown, PictureOf(game)), (Cells{{20, 9}, {21, 9}, {22, 9}, {23, 9}}));
}

struct WholeCase {
  const char* name;
  std::function<void(Game&)> change;
};

void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name; }

class WholeRepaintTest : public BoardPictureTest,
                         public ::testing::WithParamInterface<WholeCase> {};

// An empty optional, as opposed to an empty list, tells the caller to repaint everything.
TEST_P(WholeRepaintTest, NoCellsWhenMoreThanCellsChanged) {
  const Picture shown = PictureOf(game);
  GetParam().change(game);
  EXPECT_FALSE(ChangedCells(shown, PictureOf(game)).has_value());
}

// Every case departs from the fixture's values: level 3, lives 4, no countdown, no portals.
// PortalMoved changes an entry above portal_top_id, so even an unused slot forces a whole repaint.
INSTANTIATE_TEST_SUITE_P(
    Changes, WholeRepaintTest,
    ::testing::Values(WholeCase{"Level", [](Game& g) { g.level = 4; }},
                      WholeCase{"Lives", [](Game& g) { g.lives = 3; }},
                      WholeCase{"IntroStarts", [](Game& g) { g.intro_frames = 50; }},
                      WholeCase{"DyingStarts", [](Game& g) { g.dying_frames = 150; }},
                      WholeCase{"PortalAdded", [](Game& g) { g.portal_top_id = 3; }},
                      WholeCase{"PortalMoved", [](Game& g) { g.portal_row[2] = 6; }},
                      WholeCase{"HeadOffTheBoard", [](Game& g) { g.head_row = -1; }},
                      WholeCase{"HeadPastTheBoard", [](Game& g) { g.head_col = 33; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Only whether a countdown runs shows, not how far it has run.
TEST_F(BoardPictureTest, ACountdownGoingOnIsNotAChange) {
  game.intro_frames = 50;
  const Picture shown = PictureOf(game);
  // Both values are above 0, so the banner stays up; going from 0 to 50 is the IntroStarts case
  // above.
  game.intro_frames = 49;
  EXPECT_EQ(ChangedCells(shown, PictureOf(game)), (Cells{{20, 9}}));
}

}  // namespace
}  // namespace brenmoor

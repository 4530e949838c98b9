// The cursor search of PlaceItems and the placement tests of portals and food.
#include "game/item_placement.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/board.h"
#include "tests/support/level_test_support.h"

namespace brenmoor {
namespace {

using testing::Cell;

// Each test gets a new game with a cleared board and the same seed. The tests then set the cursor
// or the board by hand before they call the placement functions.
class ItemPlacementTest : public ::testing::Test {
 protected:
  ItemPlacementTest() { ClearBoard(game); }

  // Leaves the ring at rows and columns 0 and 32 as ClearBoard made it.
  void FillPlayArea(std::int32_t code) {
    for (int row = 1; row <= 31; ++row) {
      for (int col = 1; col <= 31; ++col) game.board[row][col] = code;
    }
  }
  // The placement functions take no cell; they read the cursor from the game.
  void PutCursor(Cell cell) {
    game.cursor_row = cell.row;
    game.cursor_col = cell.col;
  }

  Canvas canvas;
  RandomSource random{11};
  // Declared after the canvas and the random source because it is built from both.
  Game game{canvas, random};
};

// Records every cell that PlaceItems offers and lets TryPlaceFood decide.
std::vector<Cell> offered;
// The cell is noted before the try, so refused cells are in the list too. The list outlives a
// test, which is why its users clear it first.
bool RecordThenTryFood(Game& game) {
  offered.push_back({game.cursor_row, game.cursor_col});
  return TryPlaceFood(game);
}

// Goes along a row, then to the next: (5, 31) leads to (6, 1), and (31, 31) back to (1, 1).
Cell NextInScan(Cell cell) {
  if (++cell.col > 31) {
    cell.col = 1;
    if (++cell.row > 31) cell.row = 1;
  }
  return cell;
}

// Portals and walls keep off rows 10..18 of columns 15..17, food off rows 10..18 of column 16.
TEST(InStartAreaTest, ZonesAroundTheStartColumn) {
  struct Case {
    Cell cursor;
    StartZone zone;
    const char* zone_name;
    bool inside;
  };
  // The cells inside are at the zones' ends, and those outside are one step beyond a side. Cell
  // (14, 15) is outside the column although the clearance takes in its column, so the two zones
  // cannot be swapped unnoticed.
  const Case cases[] = {
      {{10, 15}, START_CLEARANCE, "clearance", true},
      {{18, 17}, START_CLEARANCE, "clearance", true},
      {{9, 16}, START_CLEARANCE, "clearance", false},
      {{19, 16}, START_CLEARANCE, "clearance", false},
      {{14, 14}, START_CLEARANCE, "clearance", false},
      {{14, 18}, START_CLEARANCE, "clearance", false},
      {{10, 16}, START_COLUMN, "column", true},
      {{18, 16}, START_COLUMN, "column", true},
      {{14, 15}, START_COLUMN, "column", false},
      {{14, 17}, START_COLUMN, "column", false},
      {{9, 16}, START_COLUMN, "column", false},
  };
  Canvas canvas;
  RandomSource random;
  Game game(canvas, random);
  for (const Case& c : cases) {
    game.cursor_row = c.cursor.row;
    game.cursor_col = c.cursor.col;
    EXPECT_EQ(InStartArea(game, c.zone), c.inside)
        << "(" << c.cursor.row << ", " << c.cursor.col << ") in the start " << c.zone_name;
  }
}

TEST_F(ItemPlacementTest, ScanWrapsFromTheLastCellToTheFirst) {
  FillPlayArea(CELL_WALL);
  game.board[1][1] = CELL_EMPTY;
  offered.clear();
  // The seed has to be one whose random tries all miss (1, 1), or the scan would not run. The
  // first assertion below catches a seed that hits it.
  random.Seed(3);
  PlaceItems(game, 0, 0, RecordThenTryFood);

  ASSERT_GT(offered.size(), std::size_t(PLACEMENT_TRIES)) << "a random try found the free cell";
  EXPECT_EQ(game.board[1][1], CELL_FOOD);
  EXPECT_EQ(game.food_left, 1);
  EXPECT_EQ(offered.back(), (Cell{1, 1}));
  // The cell before the free one is the last of the play area, which shows that the scan came to
  // (1, 1) by wrapping.
  EXPECT_EQ(offered[offered.size() - 2], (Cell{31, 31}));
}

TEST_F(ItemPlacementTest, ItemWithNoFreeCellIsSkippedAfterScanningEveryCell) {
  FillPlayArea(CELL_WALL);
  offered.clear();
  PlaceItems(game, 0, 0, RecordThenTryFood);

  ASSERT_EQ(offered.size(), std::size_t(PLACEMENT_TRIES + PLACEMENT_SCAN));
  EXPECT_EQ(game.food_left, 0);
  // The scan goes on from where the last random try left the cursor, so its first cell is the one
  // after that.
  Cell expected = offered[PLACEMENT_TRIES - 1];
  std::array<std::array<int, 32>, 32> seen{};
  for (std::size_t i = PLACEMENT_TRIES; i < offered.size(); ++i) {
    expected = NextInScan(expected);
    ASSERT_EQ(offered[i], expected) << "scan step " << i - PLACEMENT_TRIES;
    ++seen[offered[i].row][offered[i].col];
  }
  for (int row = 1; row <= 31; ++row) {
    // At least once, not exactly once: the test leaves room for a scan longer than the 31 * 31 =
    // 961 cells.
    for (int col = 1; col <= 31; ++col) EXPECT_GE(seen[row][col], 1) << row << ", " << col;
  }
}

TEST_F(ItemPlacementTest, EmptyIdRangePlacesNothing) {
  offered.clear();
  // The first id is above the last, so there is no item to offer a cell to.
  PlaceItems(game, 2, 1, RecordThenTryFood);
  EXPECT_TRUE(offered.empty());
}

TEST_F(ItemPlacementTest, PortalStoresItsCellUnderItsPartner) {
  for (auto [id, cell] : {std::pair{2, Cell{5, 6}}, std::pair{3, Cell{25, 27}}}) {
    game.place_id = id;
    PutCursor(cell);
    ASSERT_TRUE(TryPlacePortal(game));
    EXPECT_EQ(game.board[cell.row][cell.col], id);
    EXPECT_EQ(game.portal_at[cell.row][cell.col], id);
  }
  // Partners differ in the lowest bit, 2 and 3 here. The entry under 2 holds the cell of 3, so a
  // portal's own id looks up where it leads.
  EXPECT_EQ((Cell{game.portal_row[2], game.portal_col[2]}), (Cell{25, 27}));
  EXPECT_EQ((Cell{game.portal_row[3], game.portal_col[3]}), (Cell{5, 6}));
}

TEST_F(ItemPlacementTest, PortalRefusesTheStartZoneAndTakenNeighbours) {
  struct Case {
    const char* name;
    Cell cursor;
    Cell taken;  // {0, 0}: nothing extra taken
  };
  // Beside the ring no cell needs taking: (1, 9) has the wall (0, 9) above it and (20, 31) has
  // (20, 32) on its right.
  const Case cases[] = {
      {"start zone corner", {10, 15}, {0, 0}}, {"start zone corner", {18, 17}, {0, 0}},
      {"cell taken", {5, 5}, {5, 5}},          {"upper neighbour", {5, 5}, {4, 5}},
      {"right neighbour", {5, 5}, {5, 6}},     {"lower neighbour", {5, 5}, {6, 5}},
      {"left neighbour", {5, 5}, {5, 4}},      {"next to the ring", {1, 9}, {0, 0}},
      {"next to the ring", {20, 31}, {0, 0}},
  };
  for (const Case& c : cases) {
    ClearBoard(game);
    if (!(c.taken == Cell{})) game.board[c.taken.row][c.taken.col] = CELL_FOOD;
    // A copy of the whole grid, to show that a refused portal leaves no mark anywhere.
    Grid before = game.board;
    game.place_id = 4;
    PutCursor(c.cursor);
    EXPECT_FALSE(TryPlacePortal(game)) << c.name;
    EXPECT_EQ(game.board, before) << c.name;
  }
  ClearBoard(game);
  // One row above the zone's corner, with free neighbours. Without this success, a function that
  // refused every cell would pass the loop above.
  PutCursor({9, 15});
  EXPECT_TRUE(TryPlacePortal(game)) << "just outside the start zone";
}

TEST_F(ItemPlacementTest, SpecialFoodComesFirstInItsKindOrder) {
  game.special_food_left = 8;
  game.food_left = 0;
  std::vector<std::int32_t> kinds;
  for (int col = 1; col <= 10; ++col) {
    PutCursor({2, col});
    ASSERT_TRUE(TryPlaceFood(game));
    kinds.push_back(game.board[2][col]);
  }
  // The kind follows the remaining count modulo 3: 8 gives 255, 7 gives 127, 6 gives 63, and so on
  // down to 1, which gives 127. The last two items find no special left and are plain food, 31.
  // Specials count in food_left too, hence 10.
  const std::vector<std::int32_t> expected = {255, 127, 63, 255, 127, 63, 255, 127, 31, 31};
  EXPECT_EQ(kinds, expected);
  EXPECT_EQ(game.special_food_left, 0);
  EXPECT_EQ(game.food_left, 10);
}

TEST_F(ItemPlacementTest, FoodKeepsOffTheStartColumnAndTakenCellsOnly) {
  game.board[5][5] = CELL_WALL;
  game.board[5][7] = 7;  // a portal mark
  struct Case {
    Cell cursor;
    bool placed;
  };
  // (5, 6) lies between a wall and a portal.
  const Case cases[] = {
      {{10, 16}, false}, {{18, 16}, false}, {{9, 16}, true}, {{19, 16}, true}, {{14, 15}, true},
      {{14, 17}, true},  {{5, 5}, false},   {{5, 7}, false}, {{5, 6}, true},
  };
  for (const Case& c : cases) {
    PutCursor(c.cursor);
    // Kept because a refusal must leave the cell as it was, whether empty, wall or portal mark.
    std::int32_t before = game.board[c.cursor.row][c.cursor.col];
    EXPECT_EQ(TryPlaceFood(game), c.placed) << c.cursor.row << ", " << c.cursor.col;
    if (!c.placed) {
      EXPECT_EQ(game.board[c.cursor.row][c.cursor.col], before);
    }
  }
}

}  // namespace
}  // namespace brenmoor

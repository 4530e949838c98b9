// Properties every built level must have, checked from the board over
// thousands of seeded builds: all levels, both options in all combinations.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "game/board.h"
#include "tests/support/level_test_support.h"

namespace brenmoor {
namespace {

using testing::Cell;
using testing::LevelRules;
using testing::OnEdgeBand;

#ifdef __SANITIZE_ADDRESS__
constexpr int ROUNDS = 2;  // 1040 builds: the sanitizers are slow
#else
// A round is 130 levels times the four combinations of the two options, 520 builds.
constexpr int ROUNDS = 8;  // 4160 builds
#endif

constexpr std::int32_t LAST_LEVEL = 130;

// The ring of walls at rows and columns 0 and 32 is outside.
bool InPlayArea(Cell cell) {
  return cell.row >= 1 && cell.row <= 31 && cell.col >= 1 && cell.col <= 31;
}

// The snake starts upright in column 16, with its head at row 14 and its tail at row 17.
bool IsSnakeStart(Cell cell) { return cell.col == 16 && cell.row >= 14 && cell.row <= 17; }

void ExpectRingAndStart(const Game& game) {
  // One index walks all four sides of the ring at once.
  for (int i = 0; i <= 32; ++i) {
    EXPECT_EQ(game.board[0][i], CELL_WALL);
    EXPECT_EQ(game.board[32][i], CELL_WALL);
    EXPECT_EQ(game.board[i][0], CELL_WALL);
    EXPECT_EQ(game.board[i][32], CELL_WALL);
  }
  for (int row = 10; row <= 18; ++row) {
    // The snake's cells hold their direction and the rest of the column must be empty, which rules
    // out food as well. Columns 15 and 17 may hold food, so the inner loop excludes just walls and
    // portals there.
    EXPECT_EQ(game.board[row][16], IsSnakeStart({row, 16}) ? DIR_UP : CELL_EMPTY) << "row " << row;
    for (int col = 15; col <= 17; ++col) {
      EXPECT_NE(game.board[row][col], CELL_WALL) << row << ", " << col;
      EXPECT_EQ(game.portal_at[row][col], 0) << row << ", " << col;
    }
  }
  EXPECT_EQ((Cell{game.head_row, game.head_col}), (Cell{14, 16}));
  EXPECT_EQ((Cell{game.tail_row, game.tail_col}), (Cell{17, 16}));
}

void ExpectOnlyKnownCodes(const Game& game) {
  for (int row = 1; row <= 31; ++row) {
    for (int col = 1; col <= 31; ++col) {
      std::int32_t code = game.board[row][col];
      // These cells hold direction codes, which ExpectRingAndStart has checked.
      if (IsSnakeStart({row, col})) continue;
      EXPECT_TRUE(code == CELL_EMPTY || code == CELL_WALL || IsFood(code))
          << "code " << code << " at " << row << ", " << col;
    }
  }
}

// Collects the portals by id from portal_at, then compares them with the partner table. In a built
// level the board itself shows a portal's cell as empty.
void ExpectPortals(const Game& game) {
  std::map<std::int32_t, Cell> cell_of;
  for (int row = 0; row <= 32; ++row) {
    for (int col = 0; col <= 32; ++col) {
      std::int32_t id = game.portal_at[row][col];
      if (id == 0) continue;
      EXPECT_TRUE(id >= 2 && id <= game.portal_top_id) << "id " << id;
      // The insertion fails if the id is already in the map, so a portal standing in two cells is
      // found here.
      EXPECT_TRUE(cell_of.emplace(id, Cell{row, col}).second) << "id " << id << " twice";
      EXPECT_FALSE(OnEdgeBand({row, col}) || !InPlayArea({row, col})) << "id " << id;
      EXPECT_EQ(game.board[row][col], CELL_EMPTY) << "id " << id;
      for (int h = 0; h < 4; ++h) {
        // No two portals may be side by side, partners included.
        EXPECT_EQ(game.portal_at[row + dir_dy[h]][col + dir_dx[h]], 0) << "id " << id;
      }
    }
  }
  // Ids start at 2, so a top id of 5 means four portals and a top id of 1 means none.
  EXPECT_EQ(int(cell_of.size()), game.portal_top_id - 1);
  for (auto [id, cell] : cell_of) {
    // Flipping the lowest bit gives the partner, 2 with 3 and 4 with 5. Each portal's cell must be
    // stored under its partner's id.
    EXPECT_EQ((Cell{game.portal_row[id ^ 1], game.portal_col[id ^ 1]}), cell) << "id " << id;
  }
}

void ExpectFood(const Game& game, const LevelRules& rules) {
  std::map<std::int32_t, int> count;
  for (int row = 1; row <= 31; ++row) {
    for (int col = 1; col <= 31; ++col) {
      if (IsFood(game.board[row][col])) ++count[game.board[row][col]];
    }
  }
  // Looking up a kind that is not on the board adds it with a count of 0, so absent kinds are
  // harmless.
  int total = count[CELL_FOOD] + count[CELL_FOOD_4] + count[CELL_FOOD_7] + count[CELL_FOOD_13];
  EXPECT_EQ(game.food_left, total);
  EXPECT_EQ(total, rules.food_total + 1);
  EXPECT_EQ(game.special_food_left, 0);
  // The special kinds run 13, 7, 4, 13, 7, 4... from the remaining count's
  // remainder, so the kind of remainder m appears once per special whose number has it.
  std::map<std::int32_t, int> expected;
  const std::int32_t kind_of_remainder[] = {CELL_FOOD_4, CELL_FOOD_7, CELL_FOOD_13};
  // With 8 specials the remainders run 2, 1, 0, 2, 1, 0, 2, 1: three of CELL_FOOD_13, three of
  // CELL_FOOD_7 and two of CELL_FOOD_4.
  for (int left = rules.specials; left >= 1; --left) ++expected[kind_of_remainder[left % 3]];
  for (std::int32_t kind : {CELL_FOOD_4, CELL_FOOD_7, CELL_FOOD_13}) {
    EXPECT_EQ(count[kind], expected[kind]) << "kind " << kind;
  }
}

std::vector<Cell> InnerWalls(const Game& game) {
  std::vector<Cell> walls;
  for (int row = 1; row <= 31; ++row) {
    for (int col = 1; col <= 31; ++col) {
      if (game.board[row][col] == CELL_WALL) walls.push_back({row, col});
    }
  }
  return walls;
}

// Wall structures: cells joined by side-by-side steps.
struct Structures {
  std::array<std::array<int, 33>, 33> label{};  // 0: no wall
  std::vector<std::vector<Cell>> cells;         // by label - 1
};

// Floods from each wall cell that has no label yet. Labels start at 1, so that 0 can mean no wall,
// and a structure's cells are at its label minus 1.
Structures FindStructures(const Game& game, const std::vector<Cell>& walls) {
  Structures found;
  for (Cell start : walls) {
    if (found.label[start.row][start.col] != 0) continue;
    found.cells.emplace_back();
    int label = int(found.cells.size());
    std::vector<Cell> pending = {start};
    // A cell gets its label when it is put on the list, not when it is taken off; otherwise two
    // neighbours could both add it and it would be counted twice.
    found.label[start.row][start.col] = label;
    while (!pending.empty()) {
      Cell cell = pending.back();
      pending.pop_back();
      found.cells.back().push_back(cell);
      for (int h = 0; h < 4; ++h) {
        Cell next{cell.row + dir_dy[h], cell.col + dir_dx[h]};
        // The ring must stay out of the flood, or it would join all the border structures into
        // one.
        if (!InPlayArea(next) || game.board[next.row][next.col] != CELL_WALL) continue;
        if (found.label[next.row][next.col] != 0) continue;
        found.label[next.row][next.col] = label;
        pending.push_back(next);
      }
    }
  }
  return found;
}

// The second index starts after the first, so a pair counts once.
int SideBySidePairs(const std::vector<Cell>& cells) {
  int pairs = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    for (std::size_t j = i + 1; j < cells.size(); ++j) {
      pairs += testing::SideBySide(cells[i], cells[j]);
    }
  }
  return pairs;
}

// Each structure is a tree touching no other one, and a border structure
// touches the ring at its seed only.
void ExpectWallTrees(const Game& game, const std::vector<Cell>& walls, const LevelRules& rules) {
  Structures found = FindStructures(game, walls);
  for (Cell a : walls) {
    for (Cell b : walls) {
      // A pair that touches must share a label, so two separate structures may not meet.
      if (testing::Touching(a, b)) {
        EXPECT_EQ(found.label[a.row][a.col], found.label[b.row][b.col])
            << "structures touch at " << a.row << ", " << a.col;
      }
    }
  }
  int border_cells = 0, blocks = 0, block_cells = 0;
  for (const auto& cells : found.cells) {
    // The cells are joined already, so one pair fewer than cells means a tree. A 2 x 2 block has
    // four cells and four pairs and fails.
    EXPECT_EQ(SideBySidePairs(cells), int(cells.size()) - 1) << "not a tree";
    auto on_edge = std::count_if(cells.begin(), cells.end(), OnEdgeBand);
    EXPECT_LE(on_edge, 1) << "a structure touches the ring twice";
    // One cell on the edge band marks a structure as grown from the border; one with none is a
    // block.
    if (on_edge == 1) {
      border_cells += int(cells.size());
    } else {
      ++blocks;
      block_cells += int(cells.size());
    }
  }
  // Upper limits, not exact figures: a build may end up with fewer walls than its level allows.
  EXPECT_LE(border_cells, rules.stage1_cells);
  EXPECT_LE(blocks, rules.block_seeds);
  EXPECT_LE(block_cells, rules.block_cells);
}

// Border seeds: 4..28 along their side, at least 3 apart on the same side.
void ExpectBorderSeeds(const std::vector<Cell>& walls, const LevelRules& rules) {
  std::map<int, std::vector<int>> along_by_side;  // side: 0 top, 1 bottom, 2 left, 3 right
  for (Cell cell : walls) {
    // A wall on the edge band is taken for a seed, since ExpectWallTrees lets a structure have
    // just one cell there.
    if (!OnEdgeBand(cell)) continue;
    bool row_side = cell.row == 1 || cell.row == 31;
    int along = row_side ? cell.col : cell.row;
    EXPECT_TRUE(along >= 4 && along <= 28) << cell.row << ", " << cell.col;
    int side = row_side ? (cell.row == 1 ? 0 : 1) : (cell.col == 1 ? 2 : 3);
    along_by_side[side].push_back(along);
  }
  int seeds = 0;
  for (auto& [side, along] : along_by_side) {
    std::sort(along.begin(), along.end());
    // Once sorted, neighbours in the list have the smallest gaps, so no other pairs need
    // comparing. Seeds at 4 and 7 pass, 4 and 6 do not.
    for (std::size_t i = 1; i < along.size(); ++i) EXPECT_GE(along[i] - along[i - 1], 3);
    seeds += int(along.size());
  }
  EXPECT_LE(seeds, rules.border_seeds);
}

// Floods from the snake's head over all cells that are not wall, so food and the snake count as
// open.
void ExpectOneOpenRegion(const Game& game) {
  std::array<std::array<bool, 33>, 33> seen{};
  std::vector<Cell> pending = {{14, 16}};
  seen[14][16] = true;
  int reached = 0;
  while (!pending.empty()) {
    Cell cell = pending.back();
    pending.pop_back();
    ++reached;
    for (int h = 0; h < 4; ++h) {
      Cell next{cell.row + dir_dy[h], cell.col + dir_dx[h]};
      // The ring's walls stop the flood, so it needs no check of the grid's limits.
      if (seen[next.row][next.col] || game.board[next.row][next.col] == CELL_WALL) continue;
      seen[next.row][next.col] = true;
      pending.push_back(next);
    }
  }
  // The play area has 961 cells. With 10 inner walls 951 must be reached; fewer means that walls
  // close off a pocket.
  EXPECT_EQ(reached, 31 * 31 - int(InnerWalls(game).size()));
}

void ExpectLevel(const Game& game) {
  LevelRules rules = testing::RulesFor(game.level);
  ExpectRingAndStart(game);
  ExpectOnlyKnownCodes(game);
  ExpectPortals(game);
  ExpectFood(game, rules);
  ExpectOneOpenRegion(game);
  std::vector<Cell> walls = InnerWalls(game);
  for (Cell cell : walls) EXPECT_FALSE(testing::InNoWallZone(cell));
  // no_walls has an effect outside the timed mode only. With no walls there is nothing left for
  // the checks below to look at.
  if (game.no_walls && !game.timed_mode) {
    EXPECT_TRUE(walls.empty());
    return;
  }
  EXPECT_LE(int(walls.size()), rules.stage1_cells + rules.block_cells);
  ExpectBorderSeeds(walls, rules);
  ExpectWallTrees(game, walls, rules);
}

TEST(LevelPropertiesTest, EveryBuildKeepsTheLevelRules) {
  testing::LevelBuilder builder;
  std::uint64_t seed = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    for (bool no_walls : {false, true}) {
      for (bool timed_mode : {false, true}) {
        for (std::int32_t level = 1; level <= LAST_LEVEL; ++level) {
          // No two builds share a seed, and the trace names the seed and options needed to repeat
          // a failing one.
          ++seed;
          SCOPED_TRACE(::testing::Message()
                       << "level " << level << ", seed " << seed << ", no_walls " << no_walls
                       << ", timed " << timed_mode);
          ExpectLevel(builder.Build(level, seed, no_walls, timed_mode));
          // The checks go on after a failure, so without this one broken rule could be reported
          // for thousands of levels.
          if (HasFailure()) return;
        }
      }
    }
  }
}

// With walls on, the timed mode's walls do not depend on no_walls.
TEST(LevelPropertiesTest, TimedModeBuildsWallsWhateverNoWallsSays) {
  testing::LevelBuilder with, without;
  for (std::int32_t level : {2, 30, 126}) {
    EXPECT_EQ(with.Build(level, 4, false, true).board, without.Build(level, 4, true, true).board)
        << "level " << level;
    // Makes sure that the boards compared do have inner walls, as two boards without them could
    // agree for the wrong reason.
    EXPECT_FALSE(InnerWalls(with.game).empty()) << "level " << level;
  }
}

}  // namespace
}  // namespace brenmoor

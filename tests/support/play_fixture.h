// A hand-built level for play tests: the ring, an empty play area, one food far
// from the snake and the snake at its start, moving on every frame.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "game/game.h"
#include "game/level_setup.h"
#include "graphics/canvas.h"
#include "phases/phases.h"
#include "phases/start_game.h"
#include "platform/random_source.h"
#include "screens/board_renderer.h"
#include "tests/support/board_cell.h"
#include "tests/support/test_game.h"

namespace brenmoor::testing {

// Lays a small level straight into the game's tables without SetupLevel, so a play test knows what
// every cell holds. The constructor lays the open board. A test then replaces the snake, adds
// portals or holds keys, runs Frame, and reads the result through Head, Tail and At. MARKER is the
// colour that MarkImage paints and ImageTouched compares against.
inline constexpr Color MARKER = Rgb(1, 2, 3);

class PlayTest : public ::testing::Test {
 protected:
  PlayTest() { LayOpenBoard(); }

  void LayOpenBoard() {
    StartGame(game, 1);
    ClearBoard(game);
    game.portal_at = {};
    game.portal_top_id = 1;
    game.portal_busy = {};
    game.board[31][31] = CELL_FOOD;
    game.food_left = 1;
    LayStartSnake(game);
    game.step_period = game.step_wait = 0;
    game.energy = game.grow_left = 0;
    game.phase = PlayPhase;
    game.frame_due = 1000;
  }

  // Replaces the snake: from its tail along `path`, one heading per body cell.
  void LaySnake(Cell tail, const std::vector<std::int32_t>& path) {
    // Only heading codes are cleared, so food, ring and walls stay. A path of n headings fills n
    // cells from the tail and puts the head on the next one, which holds no code. The game's
    // wanted_heading and last_heading keep their values.
    for (auto& row : game.board) {
      for (std::int32_t& code : row) {
        if (code >= DIR_UP && code <= DIR_LEFT) code = CELL_EMPTY;
      }
    }
    game.tail_row = tail.row;
    game.tail_col = tail.col;
    Cell cell = tail;
    for (std::int32_t heading : path) {
      game.board[cell.row][cell.col] = heading;
      cell = {cell.row + dir_dy[heading], cell.col + dir_dx[heading]};
    }
    game.head_row = cell.row;
    game.head_col = cell.col;
    game.board[cell.row][cell.col] = CELL_EMPTY;
  }

  void AddPortalPair(std::int32_t pair, Cell a, Cell b) {
    // Each id's row and column entries hold its partner's cell, the place a snake comes out. Pair
    // 1 takes ids 2 and 3; pair 0 would clash with the 0 that marks a cell without a portal.
    game.portal_at[a.row][a.col] = 2 * pair;
    game.portal_at[b.row][b.col] = 2 * pair + 1;
    game.portal_row[2 * pair] = b.row;
    game.portal_col[2 * pair] = b.col;
    game.portal_row[2 * pair + 1] = a.row;
    game.portal_col[2 * pair + 1] = a.col;
    game.portal_top_id = std::max(game.portal_top_id, 2 * pair + 1);
  }

  void Hold(std::initializer_list<int> keys) {
    // Keys not listed are released, so an empty list lets go of everything.
    game.key_state = {};
    for (int key : keys) game.key_state[std::size_t(key)] = KEY_DOWN_BIT;
  }

  void Frame() { NextFrame(game); }

  // Covers the image, so that a later repaint shows.
  void MarkImage() {
    canvas.pen.color = canvas.brush.color = MARKER;
    canvas.Rectangle(0, 0, Canvas::WIDTH, Canvas::HEIGHT);
  }
  bool ImageTouched() const {
    for (int y = 0; y < Canvas::HEIGHT; y += CELL_PIXELS) {
      for (int x = 0; x < Canvas::WIDTH; x += CELL_PIXELS) {
        if (canvas.Pixels(x, y) != MARKER) return true;
      }
    }
    return false;
  }

  Cell Head() const { return {game.head_row, game.head_col}; }
  Cell Tail() const { return {game.tail_row, game.tail_col}; }
  std::int32_t& At(Cell cell) { return game.board[cell.row][cell.col]; }

  // Members are built in declaration order, so canvas and random must stand before the game made
  // from them.
  Canvas canvas;
  RandomSource random{7};
  Game game{canvas, random};
};

}  // namespace brenmoor::testing

// What the play screen shows, as a record to label the image with, and the
// cells two pictures differ in.
#include "screens/board_picture.h"

#include <cstring>

namespace brenmoor {

namespace {

// PictureIn accepts any label of the right length, so a head position is tested before it is used
// to pick cells. Both coordinates must lie in 0 to BOARD_SIZE - 1.
bool OnBoard(const Picture& picture) {
  return picture.head_row >= 0 && picture.head_row < BOARD_SIZE && picture.head_col >= 0 &&
         picture.head_col < BOARD_SIZE;
}

}  // namespace

// The four direction codes share one look, so a body cell that only changes direction needs no
// repainting. A code not listed here draws nothing.
Look LookOf(std::int32_t code) {
  switch (code) {
    case DIR_UP:
    case DIR_RIGHT:
    case DIR_DOWN:
    case DIR_LEFT:
      return Look::BODY;
    case CELL_WALL:
      return Look::WALL;
    case CELL_FOOD:
      return Look::FOOD;
    case CELL_FOOD_4:
      return Look::FOOD_4;
    case CELL_FOOD_7:
      return Look::FOOD_7;
    case CELL_FOOD_13:
      return Look::FOOD_13;
    default:
      return Look::NONE;
  }
}

// The values follow the declaration order of Picture. The two frame counters shrink to flags, so a
// countdown from 5 to 4 leaves the picture equal.
Picture PictureOf(const Game& game) {
  return {game.board,    game.portal_top_id, game.portal_row,       game.portal_col,
          game.head_row, game.head_col,      game.heading,          game.energy,
          game.level,    game.lives,         game.intro_frames > 0, game.dying_frames > 0,
          game.blink};
}

// Passing the length keeps the zero bytes, which would otherwise end the string early.
std::string LabelOf(const Picture& picture) {
  return {reinterpret_cast<const char*>(&picture), sizeof picture};
}

std::optional<Picture> PictureIn(std::string_view label) {
  if (label.size() != sizeof(Picture)) return std::nullopt;
  Picture picture;
  // Copied out, because the label's bytes need not be aligned for a Picture.
  std::memcpy(&picture, label.data(), sizeof picture);
  return picture;
}

std::optional<std::vector<std::pair<int, int>>> ChangedCells(const Picture& shown,
                                                             const Picture& wanted) {
  if (shown.portal_top_id != wanted.portal_top_id || shown.portal_row != wanted.portal_row ||
      shown.portal_col != wanted.portal_col || shown.intro != wanted.intro ||
      shown.dying != wanted.dying || shown.level != wanted.level || shown.lives != wanted.lives ||
      !OnBoard(shown) || !OnBoard(wanted)) {
    return std::nullopt;
  }
  const bool blinked = shown.blink != wanted.blink;
  std::vector<std::pair<int, int>> cells;
  for (int r = 0; r < BOARD_SIZE; ++r) {
    for (int c = 0; c < BOARD_SIZE; ++c) {
      // Heading and energy alter the head without altering a board code, so its cell is listed
      // even when it stands still. A move from (3, 4) to (3, 5) lists both cells.
      const bool head = (r == shown.head_row && c == shown.head_col) ||
                        (r == wanted.head_row && c == wanted.head_col);
      const std::int32_t now = wanted.board[std::size_t(r)][std::size_t(c)];
      const std::int32_t before = shown.board[std::size_t(r)][std::size_t(c)];
      // Most cells keep their code from frame to frame: their look is not looked up.
      const bool look_changed = now != before && LookOf(now) != LookOf(before);
      // Testing the new look is enough for the blink: a cell that has just stopped being body is
      // already in look_changed.
      if (head || look_changed || (blinked && LookOf(now) == Look::BODY)) {
        cells.emplace_back(r, c);
      }
    }
  }
  return cells;
}

}  // namespace brenmoor

// The play screen as a record of what it shows, kept as the image's label, and
// the cells that differ between two such pictures, for repainting only those.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/game.h"

namespace brenmoor {

// What a cell shows; cells of one look draw the same pixels.
enum class Look { NONE, BODY, WALL, FOOD, FOOD_4, FOOD_7, FOOD_13, COUNT };

Look LookOf(std::int32_t code);

// Everything DrawBoard reads. Stored byte for byte as the image's label, so it
// has no padding that could differ between equal pictures.
struct Picture {
  Grid board;
  std::int32_t portal_top_id;
  std::array<std::int32_t, PORTAL_IDS> portal_row;
  std::array<std::int32_t, PORTAL_IDS> portal_col;
  std::int32_t head_row, head_col, heading, energy, level, lives;
  std::int32_t intro, dying, blink;
};
static_assert(std::has_unique_object_representations_v<Picture>);

Picture PictureOf(const Game& game);

std::string LabelOf(const Picture& picture);

// The picture a label holds; none when the label is not one.
std::optional<Picture> PictureIn(std::string_view label);

// Cells whose look changed, and both heads, and every body cell when the snake
// blinks; none when the portals or banners changed or a head is off the board.
// Then each of these cells shows only background, its look and maybe the head,
// and a banner drawn again over them.
std::optional<std::vector<std::pair<int, int>>> ChangedCells(const Picture& shown,
                                                             const Picture& wanted);

}  // namespace brenmoor

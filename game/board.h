// The board's cell codes and the four headings with their keys and steps.
#pragma once

#include <array>
#include <cstdint>

#include "platform/keyboard.h"

namespace brenmoor {

inline constexpr int BOARD_SIZE = 33;  // rows and columns 0..32; the play area is 1..31

// Body cells hold the heading by which the snake left them.
inline constexpr std::int32_t DIR_UP = 0;
inline constexpr std::int32_t DIR_RIGHT = 1;
inline constexpr std::int32_t DIR_DOWN = 2;
inline constexpr std::int32_t DIR_LEFT = 3;
inline constexpr std::int32_t CELL_WALL = 15;
inline constexpr std::int32_t CELL_FOOD = 31;
inline constexpr std::int32_t CELL_FOOD_4 = 63;
inline constexpr std::int32_t CELL_FOOD_7 = 127;
inline constexpr std::int32_t CELL_FOOD_13 = 255;
inline constexpr std::int32_t CELL_EMPTY = 1023;

// Stored in last_heading after a portal jump: matches no heading, so no turn is refused.
inline constexpr std::int32_t NO_HEADING = 31;

// Indexed by heading: the arrow key that asks for it and its one-cell step.
inline constexpr std::array<std::int32_t, 4> heading_keys = {vk::UP, vk::RIGHT, vk::DOWN, vk::LEFT};
inline constexpr std::array<std::int32_t, 4> dir_dy = {-1, 0, 1, 0};
inline constexpr std::array<std::int32_t, 4> dir_dx = {0, 1, 0, -1};

constexpr std::int32_t ReverseOf(std::int32_t heading) { return (heading + 2) % 4; }

// Codes 0..15 (body and wall) stop the head.
constexpr bool IsObstacle(std::int32_t code) { return code >= 0 && code <= CELL_WALL; }
constexpr bool IsFood(std::int32_t code) {
  return code == CELL_FOOD || code == CELL_FOOD_4 || code == CELL_FOOD_7 || code == CELL_FOOD_13;
}
// Placement and the wall generator take a cell only when nothing is on it.
constexpr bool IsFree(std::int32_t code) { return code >= CELL_EMPTY; }

using Grid = std::array<std::array<std::int32_t, BOARD_SIZE>, BOARD_SIZE>;

}  // namespace brenmoor

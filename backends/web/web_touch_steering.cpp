// Swipes into arrows and taps into Space, and how long each key stays down.
#include "backends/web/web_touch_steering.h"

#include <algorithm>
#include <cmath>

namespace brenmoor {
namespace {

// A swipe turns after a third of a cell, and never after less than 10 CSS px,
// so that a finger's tremble on a small board is no turn.
constexpr double CELL_FRACTION = 1.0 / 3.0;
constexpr double MIN_SWIPE_PX = 10.0;
// Cells across the board, which is the whole image (the game's board is not
// this layer's to include).
constexpr double BOARD_CELLS = 33.0;

}  // namespace

void TouchSteering::Start(int finger, double x, double y, double board_size) {
  if (finger_) return;
  finger_ = finger;
  from_x_ = x;
  from_y_ = y;
  threshold_ = std::max(board_size / BOARD_CELLS * CELL_FRACTION, MIN_SWIPE_PX);
  turned_ = false;
}

void TouchSteering::Move(int finger, double x, double y) {
  if (finger_ != finger) return;
  const double dx = x - from_x_;
  const double dy = y - from_y_;
  if (std::max(std::abs(dx), std::abs(dy)) < threshold_) return;
  if (std::abs(dx) >= std::abs(dy)) {
    Press(dx < 0 ? vk::LEFT : vk::RIGHT);
  } else {
    Press(dy < 0 ? vk::UP : vk::DOWN);
  }
  holding_ = true;
  turned_ = true;
  from_x_ = x;
  from_y_ = y;
}

void TouchSteering::End(int finger) {
  if (finger_ != finger) return;
  const bool tap = !turned_;
  Lift();
  if (tap) Press(vk::SPACE);
}

void TouchSteering::Cancel(int finger) {
  if (finger_ == finger) Lift();
}

void TouchSteering::ReleaseAll() {
  finger_.reset();
  keys_.clear();
  holding_ = false;
}

void TouchSteering::Read(KeyState& keys) {
  if (keys_.empty()) return;
  keys[std::size_t(keys_.front())] = KEY_DOWN_BIT;
  first_read_ = true;
  if (keys_.size() > 1 || !holding_) {
    keys_.pop_front();
    first_read_ = false;
  }
}

// A key already read and no longer held gives way at once to the new one.
void TouchSteering::Press(int virtual_key) {
  if (!keys_.empty() && keys_.back() == virtual_key && holding_) return;
  if (keys_.size() == 1 && first_read_) keys_.clear();
  if (keys_.empty()) first_read_ = false;
  keys_.push_back(virtual_key);
}

void TouchSteering::Lift() {
  finger_.reset();
  holding_ = false;
  if (keys_.size() == 1 && first_read_) {
    keys_.clear();
    first_read_ = false;
  }
}

}  // namespace brenmoor

// How long each on-screen button's key stays down.
#include "backends/web/web_touch_buttons.h"

namespace brenmoor {
namespace {

bool InSnapshot(int virtual_key) { return virtual_key > 0 && virtual_key < 256; }

}  // namespace

void TouchButtons::Press(int virtual_key) {
  if (!InSnapshot(virtual_key)) return;
  ++held_[std::size_t(virtual_key)];
  unread_.set(std::size_t(virtual_key));
}

void TouchButtons::Release(int virtual_key) {
  if (InSnapshot(virtual_key) && held_[std::size_t(virtual_key)] > 0) {
    --held_[std::size_t(virtual_key)];
  }
}

void TouchButtons::ReleaseAll() {
  held_.fill(0);
  unread_.reset();
}

void TouchButtons::Read(KeyState& keys) {
  for (std::size_t key = 0; key < held_.size(); ++key) {
    if (held_[key] > 0 || unread_.test(key)) keys[key] = KEY_DOWN_BIT;
  }
  unread_.reset();
}

}  // namespace brenmoor

// A touch screen as the game's keys: a swipe holds the arrow of its way, a
// tap presses Space. The page passes the touches on; no browser API is used here.
#pragma once

#include <deque>
#include <optional>

#include "platform/keyboard.h"

namespace brenmoor {

class TouchSteering {
 public:
  // A finger goes down at (x, y) in CSS px; board_size is the board's width
  // on the screen in CSS px, whose cells set how far a swipe goes before it
  // turns. While one finger steers, the others are ignored.
  void Start(int finger, double x, double y, double board_size);
  // Turns as soon as the finger has gone the threshold from where it started
  // or last turned, along the longer axis.
  void Move(int finger, double x, double y);
  // The finger lifts; one that made no turn was a tap.
  void End(int finger);
  // The browser took the touch over: no tap.
  void Cancel(int finger);
  void ReleaseAll();

  // Adds the key shown to the snapshot; a frame reading it is what lets a
  // pressed key go, so each one is seen by at least one frame, in order.
  void Read(KeyState& keys);

 private:
  void Press(int virtual_key);
  void Lift();

  std::optional<int> finger_;
  double from_x_ = 0;
  double from_y_ = 0;
  double threshold_ = 0;
  bool turned_ = false;
  // The keys to show, one frame each at least; the last stays while the finger holds it.
  std::deque<int> keys_;
  bool first_read_ = false;
  bool holding_ = false;
};

}  // namespace brenmoor

// A platform for tests: a clock, keys and an active flag that the test sets,
// and counters of what the shell asked of it.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/canvas.h"
#include "platform/platform.h"

namespace brenmoor::testing {

class FakePlatform final : public Platform {
 public:
  Tick now = 0;
  bool active = true;
  KeyState keys{};
  std::uint64_t seed = 1;

  int tick_reads = 0;
  int keyboard_reads = 0;
  int presents = 0;
  Color presented_center = 0;
  int sleeps = 0;
  bool quit_posted = false;
  std::vector<Scene> scenes;  // every scene shown, in order
  IdleHandler idle;

  Tick TickCount() override {
    ++tick_reads;
    return now;
  }
  void ReadKeyboard(KeyState& out) override {
    ++keyboard_reads;
    out = keys;
  }
  void Sleep(std::uint32_t) override { ++sleeps; }
  void PostQuit() override { quit_posted = true; }
  void ShowScene(Scene scene) override { scenes.push_back(scene); }
  bool IsActive() override { return active; }
  void Present(const Canvas& image) override {
    ++presents;
    presented_center = image.Pixels(Canvas::WIDTH / 2, Canvas::HEIGHT / 2);
  }
  std::uint64_t ClockSeed() override { return seed; }
  void SetIdleHandler(IdleHandler handler) override { idle = std::move(handler); }

  void Press(int virtual_key) { keys[std::size_t(virtual_key)] = KEY_DOWN_BIT; }
  void Release(int virtual_key) { keys[std::size_t(virtual_key)] = 0; }
};

}  // namespace brenmoor::testing

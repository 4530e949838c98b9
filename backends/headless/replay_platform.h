// A platform with no window: a simulated clock that the replay sets before
// each idle call, keys from the script, and a seed instead of the wall clock.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace brenmoor::replay {

class ReplayPlatform final : public Platform {
 public:
  explicit ReplayPlatform(std::uint64_t seed) : seed_(seed) {}

  Tick now = 0;
  KeyState keys{};
  bool quit = false;

  Tick TickCount() override { return now; }
  void ReadKeyboard(KeyState& out) override { out = keys; }
  void Sleep(std::uint32_t) override {}
  void PostQuit() override { quit = true; }
  bool IsActive() override { return true; }
  void Present(const Canvas&) override {}
  std::uint64_t ClockSeed() override { return seed_; }
  void SetIdleHandler(IdleHandler) override {}

 private:
  std::uint64_t seed_;
};

}  // namespace brenmoor::replay

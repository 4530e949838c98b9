// The headless backend: no window, a clock and keys that its driver sets before
// each idle call, and a seed in place of the wall clock. The replay tool runs on it.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace brenmoor {

class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(std::uint64_t seed) : seed_(seed) {}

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

}  // namespace brenmoor

// Plays a game from fuzzer bytes through the replay engine and checks every
// frame with the soak's rules. Bytes 0..7 are the seed, byte 8 the level
// (1..130), byte 9 the options (bit 0 timed mode, bit 1 no walls); every byte
// after them is the key snapshot of one frame.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "phases/phases.h"
#include "tools/checks/game_watch.h"
#include "tools/replay/replay_game.h"

namespace {

using namespace brenmoor;

constexpr std::size_t HEADER_BYTES = 10;
constexpr int LEVELS = 130;

// Bit b of a frame's byte holds down key b: the arrows, Control, both pause
// keys, and A, which toggles the timed mode on the title screen.
constexpr std::array<int, 8> KEY_OF_BIT = {vk::UP,      vk::RIGHT, vk::DOWN, vk::LEFT,
                                           vk::CONTROL, vk::P,     vk::F1,   vk::A};

KeyState Snapshot(std::uint8_t bits) {
  KeyState keys{};
  for (std::size_t bit = 0; bit < KEY_OF_BIT.size(); ++bit) {
    if ((bits >> bit) & 1) keys[std::size_t(KEY_OF_BIT[bit])] = KEY_DOWN_BIT;
  }
  return keys;
}

replay::ReplayOptions Start(const std::uint8_t* header) {
  replay::ReplayOptions start;
  for (int i = 7; i >= 0; --i) start.seed = (start.seed << 8) | header[i];
  start.level = 1 + header[8] % LEVELS;
  start.timed = (header[9] & 1) != 0;
  start.no_walls = (header[9] & 2) != 0;
  return start;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < HEADER_BYTES) return -1;
  replay::ReplayGame game(Start(data));
  checks::GameWatch watch;
  for (std::size_t at = HEADER_BYTES; at < size; ++at) {
    Phase ran = game.game().phase;
    game.Step(Snapshot(data[at]));
    std::string faults = watch.AfterFrame(ran, game.game());
    if (!faults.empty()) {
      std::fprintf(stderr, "game bytes fuzzer: frame %zu after %s:%s\n", at - HEADER_BYTES + 1,
                   PhaseName(ran), faults.c_str());
      std::abort();
    }
  }
  return 0;
}

// The keyboard snapshot as Windows would report it, built from SDL's key states.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "backends/sdl/sdl_keys.h"

namespace brenmoor {
namespace {

TEST(SdlKeymap, ScancodesOutsideTheTableHaveNoCode) {
  EXPECT_EQ(VirtualKeyOf(SDL_Scancode(-1)), 0);
  EXPECT_EQ(VirtualKeyOf(SDL_NUM_SCANCODES), 0);
}

struct LayoutCase {
  const char* what;
  SDL_Scancode scancode;
  SDL_Keycode keycode;
  int code;
};

TEST(SdlKeymap, LettersFollowTheLayoutAndOtherKeysTheirPosition) {
  const LayoutCase cases[] = {
      {"US A", SDL_SCANCODE_A, SDLK_a, vk::A},
      {"AZERTY A on the Q key", SDL_SCANCODE_Q, SDLK_a, vk::A},
      {"AZERTY W on the Z key", SDL_SCANCODE_Z, SDLK_w, vk::W},
      {"AZERTY M on the semicolon key", SDL_SCANCODE_SEMICOLON, SDLK_m, vk::M},
      {"AZERTY comma on the M key", SDL_SCANCODE_M, SDLK_COMMA, 0},
      {"AZERTY 1 row types &", SDL_SCANCODE_1, SDLK_AMPERSAND, vk::DIGIT_1},
      {"Cyrillic letter keeps its position", SDL_SCANCODE_F, 0x0430, vk::F},
      {"unknown keycode keeps its position", SDL_SCANCODE_P, SDLK_UNKNOWN, vk::P},
      {"arrows are positional", SDL_SCANCODE_UP, SDLK_UP, vk::UP},
      {"F1 is positional", SDL_SCANCODE_F1, SDLK_F1, vk::F1},
  };
  for (const LayoutCase& c : cases) {
    EXPECT_EQ(VirtualKeyOnLayout(c.scancode, c.keycode), c.code) << c.what;
  }
}

SDL_Keycode UsLayout(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return SDLK_a + (scancode - SDL_SCANCODE_A);
  }
  return SDLK_UNKNOWN;
}

// The snapshot of a keyboard with exactly these keys down.
KeyState SnapshotOf(std::initializer_list<SDL_Scancode> down) {
  std::vector<std::uint8_t> states(SDL_NUM_SCANCODES, 0);
  for (SDL_Scancode scancode : down) states[scancode] = 1;
  KeyState keys;
  keys.fill(0xFF);  // stale bytes from the last frame must not survive
  FillKeyState(states, UsLayout, true, keys);
  return keys;
}

std::vector<int> DownCodes(const KeyState& keys) {
  std::vector<int> codes;
  for (int code = 0; code < 256; ++code) {
    if (keys[std::size_t(code)] != 0) {
      EXPECT_EQ(keys[std::size_t(code)], KEY_DOWN_BIT) << code;
      codes.push_back(code);
    }
  }
  return codes;
}

TEST(SdlKeymap, SnapshotSetsExactlyTheDownKeys) {
  EXPECT_EQ(DownCodes(SnapshotOf({})), std::vector<int>{});
  EXPECT_EQ(DownCodes(SnapshotOf({SDL_SCANCODE_UP, SDL_SCANCODE_P, SDL_SCANCODE_F1})),
            (std::vector<int>{vk::UP, vk::P, vk::F1}));
  EXPECT_EQ(DownCodes(SnapshotOf({SDL_SCANCODE_MUTE})), std::vector<int>{});
}

TEST(SdlKeymap, EitherSideOfAModifierAlsoSetsItsNeutralCode) {
  struct ModifierCase {
    SDL_Scancode scancode;
    std::vector<int> codes;
  };
  const ModifierCase cases[] = {
      {SDL_SCANCODE_LCTRL, {vk::CONTROL, vk::LEFT_CONTROL}},
      {SDL_SCANCODE_RCTRL, {vk::CONTROL, vk::RIGHT_CONTROL}},
      {SDL_SCANCODE_LSHIFT, {vk::SHIFT, vk::LEFT_SHIFT}},
      {SDL_SCANCODE_RSHIFT, {vk::SHIFT, vk::RIGHT_SHIFT}},
      {SDL_SCANCODE_LALT, {vk::ALT, vk::LEFT_ALT}},
      {SDL_SCANCODE_RALT, {vk::ALT, vk::RIGHT_ALT}},
  };
  for (const ModifierCase& c : cases) {
    EXPECT_EQ(DownCodes(SnapshotOf({c.scancode})), c.codes) << "scancode " << int(c.scancode);
  }
  EXPECT_EQ(DownCodes(SnapshotOf({SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL})),
            (std::vector<int>{vk::CONTROL, vk::LEFT_CONTROL, vk::RIGHT_CONTROL}));
}

TEST(SdlKeymap, KeypadEnterAndReturnShareOneCode) {
  EXPECT_EQ(DownCodes(SnapshotOf({SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER})),
            std::vector<int>{vk::ENTER});
}

}  // namespace
}  // namespace brenmoor

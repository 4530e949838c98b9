// The keyboard snapshot as Windows would report it, built from SDL's key states.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "backends/sdl/sdl_keymap.h"

namespace brenmoor {
namespace {

struct PositionCase {
  SDL_Scancode scancode;
  int code;
};

TEST(SdlKeymap, PositionsMapToTheirVirtualKeys) {
  const PositionCase cases[] = {
      {SDL_SCANCODE_A, 65},
      {SDL_SCANCODE_P, 80},
      {SDL_SCANCODE_W, 87},
      {SDL_SCANCODE_Z, 90},
      {SDL_SCANCODE_0, 48},
      {SDL_SCANCODE_1, 49},
      {SDL_SCANCODE_9, 57},
      {SDL_SCANCODE_KP_0, 96},
      {SDL_SCANCODE_KP_1, 97},
      {SDL_SCANCODE_KP_9, 105},
      {SDL_SCANCODE_KP_MULTIPLY, 106},
      {SDL_SCANCODE_KP_PLUS, 107},
      {SDL_SCANCODE_KP_MINUS, 109},
      {SDL_SCANCODE_KP_PERIOD, 110},
      {SDL_SCANCODE_KP_DIVIDE, 111},
      {SDL_SCANCODE_KP_ENTER, 13},
      {SDL_SCANCODE_F1, 112},
      {SDL_SCANCODE_F4, 115},
      {SDL_SCANCODE_F8, 119},
      {SDL_SCANCODE_F12, 123},
      {SDL_SCANCODE_LEFT, 37},
      {SDL_SCANCODE_UP, 38},
      {SDL_SCANCODE_RIGHT, 39},
      {SDL_SCANCODE_DOWN, 40},
      {SDL_SCANCODE_LCTRL, 162},
      {SDL_SCANCODE_RCTRL, 163},
      {SDL_SCANCODE_LSHIFT, 160},
      {SDL_SCANCODE_RSHIFT, 161},
      {SDL_SCANCODE_LALT, 164},
      {SDL_SCANCODE_RALT, 165},
      {SDL_SCANCODE_SPACE, 32},
      {SDL_SCANCODE_ESCAPE, 27},
      {SDL_SCANCODE_RETURN, 13},
      {SDL_SCANCODE_TAB, 9},
      {SDL_SCANCODE_BACKSPACE, 8},
      {SDL_SCANCODE_PAGEUP, 33},
      {SDL_SCANCODE_PAGEDOWN, 34},
      {SDL_SCANCODE_END, 35},
      {SDL_SCANCODE_HOME, 36},
      {SDL_SCANCODE_INSERT, 45},
      {SDL_SCANCODE_DELETE, 46},
      {SDL_SCANCODE_PRINTSCREEN, 44},
      {SDL_SCANCODE_PAUSE, 19},
      {SDL_SCANCODE_CAPSLOCK, 20},
      {SDL_SCANCODE_LGUI, 91},
      {SDL_SCANCODE_APPLICATION, 93},
      {SDL_SCANCODE_NUMLOCKCLEAR, 144},
      {SDL_SCANCODE_SEMICOLON, 186},
      {SDL_SCANCODE_NONUSBACKSLASH, 226},
      {SDL_SCANCODE_UNKNOWN, 0},
      {SDL_SCANCODE_MUTE, 0},
      {SDL_SCANCODE_AC_BACK, 0},
  };
  for (const PositionCase& c : cases) {
    EXPECT_EQ(VirtualKeyOf(c.scancode), c.code) << "scancode " << int(c.scancode);
  }
}

// One value below the table and the first one past its end; both must give 0, the code for no key,
// rather than index out of bounds.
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
      {"US A", SDL_SCANCODE_A, SDLK_a, 65},
      {"AZERTY A on the Q key", SDL_SCANCODE_Q, SDLK_a, 65},
      {"AZERTY W on the Z key", SDL_SCANCODE_Z, SDLK_w, 87},
      {"AZERTY M on the semicolon key", SDL_SCANCODE_SEMICOLON, SDLK_m, 77},
      {"AZERTY comma on the M key", SDL_SCANCODE_M, SDLK_COMMA, 0},
      {"AZERTY 1 row types &", SDL_SCANCODE_1, SDLK_AMPERSAND, 49},
      {"Cyrillic letter keeps its position", SDL_SCANCODE_F, 0x0430, 70},
      {"unknown keycode keeps its position", SDL_SCANCODE_P, SDLK_UNKNOWN, 80},
      {"arrows are positional", SDL_SCANCODE_UP, SDLK_UP, 38},
      {"F1 is positional", SDL_SCANCODE_F1, SDLK_F1, 112},
  };
  for (const LayoutCase& c : cases) {
    EXPECT_EQ(VirtualKeyOnLayout(c.scancode, c.keycode), c.code) << c.what;
  }
}

// Letters are consecutive in both SDL enums, so SDL_SCANCODE_C is A + 2 and gives SDLK_a + 2,
// which is SDLK_c. Other keys return unknown, leaving their code to their position.
SDL_Keycode UsLayout(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return SDLK_a + (scancode - SDL_SCANCODE_A);
  }
  return SDLK_UNKNOWN;
}

// The snapshot of a keyboard with exactly these keys down.
KeyState SnapshotOf(std::initializer_list<SDL_Scancode> down, bool num_lock = true) {
  std::vector<std::uint8_t> states(SDL_NUM_SCANCODES, 0);
  for (SDL_Scancode scancode : down) states[scancode] = 1;
  KeyState keys;
  keys.fill(0xFF);  // stale bytes from the last frame must not survive
  FillKeyState(states, UsLayout, num_lock, keys);
  return keys;
}

// Collects every nonzero byte, not just those with the down bit, and checks that it equals
// KEY_DOWN_BIT. A leftover 0xFF or an extra bit therefore fails here. Codes come out ascending.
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
            (std::vector<int>{38, 80, 112}));
  EXPECT_EQ(DownCodes(SnapshotOf({SDL_SCANCODE_MUTE})), std::vector<int>{});
}

TEST(SdlKeymap, EitherSideOfAModifierAlsoSetsItsNeutralCode) {
  struct ModifierCase {
    SDL_Scancode scancode;
    std::vector<int> codes;
  };
  const ModifierCase cases[] = {
      {SDL_SCANCODE_LCTRL, {17, 162}},  {SDL_SCANCODE_RCTRL, {17, 163}},
      {SDL_SCANCODE_LSHIFT, {16, 160}}, {SDL_SCANCODE_RSHIFT, {16, 161}},
      {SDL_SCANCODE_LALT, {18, 164}},   {SDL_SCANCODE_RALT, {18, 165}},
  };
  for (const ModifierCase& c : cases) {
    EXPECT_EQ(DownCodes(SnapshotOf({c.scancode})), c.codes) << "scancode " << int(c.scancode);
  }
  EXPECT_EQ(DownCodes(SnapshotOf({SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL})),
            (std::vector<int>{17, 162, 163}));
}

// Windows gives the keypad's navigation codes while NumLock is off.
TEST(SdlKeymap, KeypadWithoutNumLockGivesNavigationKeys) {
  const PositionCase cases[] = {
      {SDL_SCANCODE_KP_8, 38},     {SDL_SCANCODE_KP_2, 40},      {SDL_SCANCODE_KP_4, 37},
      {SDL_SCANCODE_KP_6, 39},     {SDL_SCANCODE_KP_7, 36},      {SDL_SCANCODE_KP_1, 35},
      {SDL_SCANCODE_KP_9, 33},     {SDL_SCANCODE_KP_3, 34},      {SDL_SCANCODE_KP_0, 45},
      {SDL_SCANCODE_KP_5, 12},     {SDL_SCANCODE_KP_PERIOD, 46}, {SDL_SCANCODE_KP_PLUS, 107},
      {SDL_SCANCODE_KP_ENTER, 13},
  };
  for (const PositionCase& c : cases) {
    EXPECT_EQ(DownCodes(SnapshotOf({c.scancode}, false)), std::vector<int>{c.code})
        << "scancode " << int(c.scancode);
  }
  EXPECT_EQ(DownCodes(SnapshotOf({SDL_SCANCODE_KP_8}, true)), std::vector<int>{104});
}

TEST(SdlKeymap, KeypadEnterAndReturnShareOneCode) {
  EXPECT_EQ(DownCodes(SnapshotOf({SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER})),
            std::vector<int>{13});
}

}  // namespace
}  // namespace brenmoor

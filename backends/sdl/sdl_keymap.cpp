// SDL's scancodes to the game's virtual-key codes, and the snapshot built from them.
#include "backends/sdl/sdl_keymap.h"

#include <array>

namespace brenmoor {
namespace {

// One key and its code. NAMED_KEYS is folded into CODE_OF_SCANCODE at compile time, while
// KEYPAD_NAVIGATION is searched for held keys when NumLock is off.
struct KeyPair {
  SDL_Scancode scancode;
  std::uint8_t code;
};

constexpr KeyPair NAMED_KEYS[] = {
    {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_PRINTSCREEN, 44},
    {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_0, 48},
    {SDL_SCANCODE_LGUI, 91},
    {SDL_SCANCODE_RGUI, 92},
    {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_KP_0, 96},
    {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_LSHIFT, 160},
    {SDL_SCANCODE_RSHIFT, 161},
    {SDL_SCANCODE_LCTRL, 162},
    {SDL_SCANCODE_RCTRL, 163},
    {SDL_SCANCODE_LALT, 164},
    {SDL_SCANCODE_RALT, 165},
    {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
};

// Runs of scancodes whose codes run alongside them.
struct KeyRun {
  SDL_Scancode first;
  // Inclusive: the table builder loops up to and including it.
  SDL_Scancode last;
  std::uint8_t first_code;
};

constexpr KeyRun KEY_RUNS[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, 'A'},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, '1'},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, 97},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, 112},
};

// Indexed by scancode. Entries start at zero, so a scancode in neither table gives 0, which the
// functions below take as no key.
constexpr auto CODE_OF_SCANCODE = [] {
  std::array<std::uint8_t, SDL_NUM_SCANCODES> codes{};
  for (const KeyRun& run : KEY_RUNS) {
    for (int s = run.first; s <= run.last; ++s) {
      // The third scancode of the letter run, C, gives vk::A + 2.
      codes[s] = std::uint8_t(run.first_code + s - run.first);
    }
  }
  for (const KeyPair& key : NAMED_KEYS) codes[key.scancode] = key.code;
  return codes;
}();

// Keypad 0..9 and the point with NumLock off: Insert, End, Down, Page Down,
// Left, Clear, Right, Home, Up, Page Up, Delete.
constexpr KeyPair KEYPAD_NAVIGATION[] = {
    {SDL_SCANCODE_KP_0, 45}, {SDL_SCANCODE_KP_1, 35},      {SDL_SCANCODE_KP_2, 40},
    {SDL_SCANCODE_KP_3, 34}, {SDL_SCANCODE_KP_4, 37},      {SDL_SCANCODE_KP_5, 12},
    {SDL_SCANCODE_KP_6, 39}, {SDL_SCANCODE_KP_7, 36},      {SDL_SCANCODE_KP_8, 38},
    {SDL_SCANCODE_KP_9, 33}, {SDL_SCANCODE_KP_PERIOD, 46},
};

bool IsLetter(int code) { return code >= 'A' && code <= 'Z'; }

}  // namespace

// The range check keeps the table index in bounds; a scancode outside it counts as no key.
int VirtualKeyOf(SDL_Scancode scancode) {
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
  return CODE_OF_SCANCODE[scancode];
}

int VirtualKeyOnLayout(SDL_Scancode scancode, SDL_Keycode keycode) {
  if (keycode >= SDLK_a && keycode <= SDLK_z) return 'A' + (keycode - SDLK_a);
  int code = VirtualKeyOf(scancode);
  bool types_ascii = keycode > 0 && keycode < 0x80;
  return IsLetter(code) && types_ascii ? 0 : code;
}

// Returns 0 for every key outside the table, so the keypad's operators keep their usual codes
// whatever NumLock says.
int KeypadNavigationKeyOf(SDL_Scancode scancode) {
  for (const KeyPair& key : KEYPAD_NAVIGATION) {
    if (key.scancode == scancode) return key.code;
  }
  return 0;
}

void FillKeyState(std::span<const std::uint8_t> scancode_down, LayoutLookup layout, bool num_lock,
                  KeyState& keys) {
  // Drops whatever the snapshot held, so keys from another source, such as AddPadKeys, must be
  // added after this call.
  keys.fill(0);
  for (std::size_t s = 0; s < scancode_down.size(); ++s) {
    if (scancode_down[s] == 0) continue;
    auto scancode = SDL_Scancode(s);
    // With NumLock off, keypad 4 gives vk::LEFT, just like the arrow key; with it on, vk::NUMPAD_1
    // + 3.
    int navigation = num_lock ? 0 : KeypadNavigationKeyOf(scancode);
    int code = navigation != 0 ? navigation : VirtualKeyOnLayout(scancode, layout(scancode));
    // Only sets, never clears: where two keys share a code, either one held is enough.
    if (code != 0) keys[std::size_t(code)] = KEY_DOWN_BIT;
  }
  // Comes after the loop, since the tables give Shift, Control and Alt only as left and right
  // codes.
  AddSideNeutralModifiers(keys);
}

}  // namespace brenmoor

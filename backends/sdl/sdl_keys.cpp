// SDL's scancodes to the game's virtual-key codes, and the snapshot built from them.
#include "backends/sdl/sdl_keys.h"

#include <array>

namespace brenmoor {
namespace {

struct KeyPair {
  SDL_Scancode scancode;
  std::uint8_t code;
};

constexpr KeyPair NAMED_KEYS[] = {
    {SDL_SCANCODE_BACKSPACE, vk::BACKSPACE},
    {SDL_SCANCODE_TAB, vk::TAB},
    {SDL_SCANCODE_RETURN, vk::ENTER},
    {SDL_SCANCODE_KP_ENTER, vk::ENTER},
    {SDL_SCANCODE_PAUSE, vk::PAUSE},
    {SDL_SCANCODE_CAPSLOCK, vk::CAPS_LOCK},
    {SDL_SCANCODE_ESCAPE, vk::ESCAPE},
    {SDL_SCANCODE_SPACE, vk::SPACE},
    {SDL_SCANCODE_PAGEUP, vk::PAGE_UP},
    {SDL_SCANCODE_PAGEDOWN, vk::PAGE_DOWN},
    {SDL_SCANCODE_END, vk::END},
    {SDL_SCANCODE_HOME, vk::HOME},
    {SDL_SCANCODE_LEFT, vk::LEFT},
    {SDL_SCANCODE_UP, vk::UP},
    {SDL_SCANCODE_RIGHT, vk::RIGHT},
    {SDL_SCANCODE_DOWN, vk::DOWN},
    {SDL_SCANCODE_PRINTSCREEN, vk::PRINT_SCREEN},
    {SDL_SCANCODE_INSERT, vk::INSERT},
    {SDL_SCANCODE_DELETE, vk::DEL},
    {SDL_SCANCODE_0, vk::DIGIT_0},
    {SDL_SCANCODE_LGUI, vk::LEFT_WINDOWS},
    {SDL_SCANCODE_RGUI, vk::RIGHT_WINDOWS},
    {SDL_SCANCODE_APPLICATION, vk::APPLICATION},
    {SDL_SCANCODE_KP_0, vk::NUMPAD_0},
    {SDL_SCANCODE_KP_MULTIPLY, vk::MULTIPLY},
    {SDL_SCANCODE_KP_PLUS, vk::ADD},
    {SDL_SCANCODE_KP_MINUS, vk::SUBTRACT},
    {SDL_SCANCODE_KP_PERIOD, vk::DECIMAL},
    {SDL_SCANCODE_KP_DIVIDE, vk::DIVIDE},
    {SDL_SCANCODE_NUMLOCKCLEAR, vk::NUM_LOCK},
    {SDL_SCANCODE_SCROLLLOCK, vk::SCROLL_LOCK},
    {SDL_SCANCODE_LSHIFT, vk::LEFT_SHIFT},
    {SDL_SCANCODE_RSHIFT, vk::RIGHT_SHIFT},
    {SDL_SCANCODE_LCTRL, vk::LEFT_CONTROL},
    {SDL_SCANCODE_RCTRL, vk::RIGHT_CONTROL},
    {SDL_SCANCODE_LALT, vk::LEFT_ALT},
    {SDL_SCANCODE_RALT, vk::RIGHT_ALT},
    {SDL_SCANCODE_SEMICOLON, vk::OEM_1},
    {SDL_SCANCODE_EQUALS, vk::OEM_PLUS},
    {SDL_SCANCODE_COMMA, vk::OEM_COMMA},
    {SDL_SCANCODE_MINUS, vk::OEM_MINUS},
    {SDL_SCANCODE_PERIOD, vk::OEM_PERIOD},
    {SDL_SCANCODE_SLASH, vk::OEM_2},
    {SDL_SCANCODE_GRAVE, vk::OEM_3},
    {SDL_SCANCODE_LEFTBRACKET, vk::OEM_4},
    {SDL_SCANCODE_BACKSLASH, vk::OEM_5},
    {SDL_SCANCODE_RIGHTBRACKET, vk::OEM_6},
    {SDL_SCANCODE_APOSTROPHE, vk::OEM_7},
    {SDL_SCANCODE_NONUSBACKSLASH, vk::OEM_102},
};

// Runs of scancodes whose codes run alongside them.
struct KeyRun {
  SDL_Scancode first;
  SDL_Scancode last;
  std::uint8_t first_code;
};

constexpr KeyRun KEY_RUNS[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, vk::A},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, vk::DIGIT_1},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, vk::NUMPAD_1},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, vk::F1},
};

constexpr auto CODE_OF_SCANCODE = [] {
  std::array<std::uint8_t, SDL_NUM_SCANCODES> codes{};
  for (const KeyRun& run : KEY_RUNS) {
    for (int s = run.first; s <= run.last; ++s) {
      codes[s] = std::uint8_t(run.first_code + s - run.first);
    }
  }
  for (const KeyPair& key : NAMED_KEYS) codes[key.scancode] = key.code;
  return codes;
}();

// Keypad 0..9 and the point with NumLock off: Insert, End, Down, Page Down,
// Left, Clear, Right, Home, Up, Page Up, Delete.
constexpr KeyPair KEYPAD_NAVIGATION[] = {
    {SDL_SCANCODE_KP_0, vk::INSERT},   {SDL_SCANCODE_KP_1, vk::END},
    {SDL_SCANCODE_KP_2, vk::DOWN},     {SDL_SCANCODE_KP_3, vk::PAGE_DOWN},
    {SDL_SCANCODE_KP_4, vk::LEFT},     {SDL_SCANCODE_KP_5, vk::CLEAR},
    {SDL_SCANCODE_KP_6, vk::RIGHT},    {SDL_SCANCODE_KP_7, vk::HOME},
    {SDL_SCANCODE_KP_8, vk::UP},       {SDL_SCANCODE_KP_9, vk::PAGE_UP},
    {SDL_SCANCODE_KP_PERIOD, vk::DEL},
};

bool IsLetter(int code) { return code >= vk::A && code <= vk::Z; }

}  // namespace

int VirtualKeyOf(SDL_Scancode scancode) {
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
  return CODE_OF_SCANCODE[scancode];
}

int VirtualKeyOnLayout(SDL_Scancode scancode, SDL_Keycode keycode) {
  if (keycode >= SDLK_a && keycode <= SDLK_z) return vk::A + (keycode - SDLK_a);
  int code = VirtualKeyOf(scancode);
  bool types_ascii = keycode > 0 && keycode < 0x80;
  return IsLetter(code) && types_ascii ? 0 : code;
}

int KeypadNavigationKeyOf(SDL_Scancode scancode) {
  for (const KeyPair& key : KEYPAD_NAVIGATION) {
    if (key.scancode == scancode) return key.code;
  }
  return 0;
}

void FillKeyState(std::span<const std::uint8_t> scancode_down, LayoutLookup layout, bool num_lock,
                  KeyState& keys) {
  keys.fill(0);
  for (std::size_t s = 0; s < scancode_down.size(); ++s) {
    if (scancode_down[s] == 0) continue;
    auto scancode = SDL_Scancode(s);
    int navigation = num_lock ? 0 : KeypadNavigationKeyOf(scancode);
    int code = navigation != 0 ? navigation : VirtualKeyOnLayout(scancode, layout(scancode));
    if (code != 0) keys[std::size_t(code)] = KEY_DOWN_BIT;
  }
  AddSideNeutralModifiers(keys);
}

}  // namespace brenmoor

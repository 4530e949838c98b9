// The key table of the web page, the keys the page keeps from the browser, and the keys held.
#include "backends/web/web_keys.h"

#include <algorithm>

namespace brenmoor {
namespace {

struct NamedKey {
  std::string_view name;
  int code;
};

// KeyboardEvent.code of every key of a Windows keyboard with its virtual-key
// code. The navigation names are also the keypad's KeyboardEvent.key with
// NumLock off.
constexpr NamedKey KEYS[] = {{"KeyA", vk::A},
                             {"KeyB", vk::B},
                             {"KeyC", vk::C},
                             {"KeyD", vk::D},
                             {"KeyE", vk::E},
                             {"KeyF", vk::F},
                             {"KeyG", vk::G},
                             {"KeyH", vk::H},
                             {"KeyI", vk::I},
                             {"KeyJ", vk::J},
                             {"KeyK", vk::K},
                             {"KeyL", vk::L},
                             {"KeyM", vk::M},
                             {"KeyN", vk::N},
                             {"KeyO", vk::O},
                             {"KeyP", vk::P},
                             {"KeyQ", vk::Q},
                             {"KeyR", vk::R},
                             {"KeyS", vk::S},
                             {"KeyT", vk::T},
                             {"KeyU", vk::U},
                             {"KeyV", vk::V},
                             {"KeyW", vk::W},
                             {"KeyX", vk::X},
                             {"KeyY", vk::Y},
                             {"KeyZ", vk::Z},
                             {"Digit0", vk::DIGIT_0},
                             {"Digit1", vk::DIGIT_1},
                             {"Digit2", vk::DIGIT_2},
                             {"Digit3", vk::DIGIT_3},
                             {"Digit4", vk::DIGIT_4},
                             {"Digit5", vk::DIGIT_5},
                             {"Digit6", vk::DIGIT_6},
                             {"Digit7", vk::DIGIT_7},
                             {"Digit8", vk::DIGIT_8},
                             {"Digit9", vk::DIGIT_9},
                             {"F1", vk::F1},
                             {"F2", vk::F2},
                             {"F3", vk::F3},
                             {"F4", vk::F4},
                             {"F5", vk::F5},
                             {"F6", vk::F6},
                             {"F7", vk::F7},
                             {"F8", vk::F8},
                             {"F9", vk::F9},
                             {"F10", vk::F10},
                             {"F11", vk::F11},
                             {"F12", vk::F12},
                             {"Backspace", vk::BACKSPACE},
                             {"Tab", vk::TAB},
                             {"Enter", vk::ENTER},
                             {"Pause", vk::PAUSE},
                             {"CapsLock", vk::CAPS_LOCK},
                             {"Escape", vk::ESCAPE},
                             {"Space", vk::SPACE},
                             {"PageUp", vk::PAGE_UP},
                             {"PageDown", vk::PAGE_DOWN},
                             {"End", vk::END},
                             {"Home", vk::HOME},
                             {"ArrowLeft", vk::LEFT},
                             {"ArrowUp", vk::UP},
                             {"ArrowRight", vk::RIGHT},
                             {"ArrowDown", vk::DOWN},
                             {"PrintScreen", vk::PRINT_SCREEN},
                             {"Insert", vk::INSERT},
                             {"Delete", vk::DEL},
                             {"MetaLeft", vk::LEFT_WINDOWS},
                             {"MetaRight", vk::RIGHT_WINDOWS},
                             {"ContextMenu", vk::APPLICATION},
                             {"NumLock", vk::NUM_LOCK},
                             {"ScrollLock", vk::SCROLL_LOCK},
                             {"ShiftLeft", vk::LEFT_SHIFT},
                             {"ShiftRight", vk::RIGHT_SHIFT},
                             {"ControlLeft", vk::LEFT_CONTROL},
                             {"ControlRight", vk::RIGHT_CONTROL},
                             {"AltLeft", vk::LEFT_ALT},
                             {"AltRight", vk::RIGHT_ALT},
                             {"Semicolon", vk::OEM_1},
                             {"Equal", vk::OEM_PLUS},
                             {"Comma", vk::OEM_COMMA},
                             {"Minus", vk::OEM_MINUS},
                             {"Period", vk::OEM_PERIOD},
                             {"Slash", vk::OEM_2},
                             {"Backquote", vk::OEM_3},
                             {"BracketLeft", vk::OEM_4},
                             {"Backslash", vk::OEM_5},
                             {"BracketRight", vk::OEM_6},
                             {"Quote", vk::OEM_7},
                             {"IntlBackslash", vk::OEM_102}};

// KeyboardEvent.key of the keypad's own keys; the rest are navigation names.
constexpr NamedKey KEYPAD_KEYS[] = {
    {"0", vk::NUMPAD_0},  {"1", vk::NUMPAD_1}, {"2", vk::NUMPAD_2}, {"3", vk::NUMPAD_3},
    {"4", vk::NUMPAD_4},  {"5", vk::NUMPAD_5}, {"6", vk::NUMPAD_6}, {"7", vk::NUMPAD_7},
    {"8", vk::NUMPAD_8},  {"9", vk::NUMPAD_9}, {"*", vk::MULTIPLY}, {"+", vk::ADD},
    {"-", vk::SUBTRACT},  {".", vk::DECIMAL},  {",", vk::DECIMAL},  {"/", vk::DIVIDE},
    {"Enter", vk::ENTER}, {"Clear", vk::CLEAR}};

template <std::size_t N>
int Find(const NamedKey (&table)[N], std::string_view name) {
  auto found = std::find_if(std::begin(table), std::end(table),
                            [name](const NamedKey& key) { return key.name == name; });
  return found == std::end(table) ? 0 : found->code;
}

bool IsKeypad(std::string_view code) { return code.starts_with("Numpad"); }

bool IsArrow(int code) { return code >= vk::LEFT && code <= vk::DOWN; }

bool IsLetterOrDigit(int code) {
  return (code >= vk::A && code <= vk::Z) || (code >= vk::DIGIT_0 && code <= vk::DIGIT_9);
}

bool IsControl(int code) { return code == vk::LEFT_CONTROL || code == vk::RIGHT_CONTROL; }

}  // namespace

int VirtualKeyOfEvent(std::string_view code, std::string_view key) {
  if (!IsKeypad(code)) return Find(KEYS, code);
  int keypad = Find(KEYPAD_KEYS, key);
  return keypad != 0 ? keypad : Find(KEYS, key);
}

// Control with an arrow is the game's fast steering, so only Alt or Meta
// leaves an arrow to the browser (Alt+Left goes back a page).
bool GameTakesKey(int virtual_key, KeyChord chord) {
  if (IsControl(virtual_key)) return true;
  if (chord.alt_or_meta) return false;
  if (IsArrow(virtual_key)) return true;
  if (chord.control) return false;
  return IsLetterOrDigit(virtual_key) || virtual_key == vk::SPACE || virtual_key == vk::F1 ||
         virtual_key == vk::F4 || virtual_key == vk::F8;
}

bool WebKeyboard::KeyDown(std::string_view code, std::string_view key, KeyChord chord,
                          KeyDownFlags flags) {
  const int virtual_key = VirtualKeyOfEvent(code, key);
  if (virtual_key == 0) return false;
  if (flags.full_screen && virtual_key == vk::ESCAPE) return false;
  if (flags.repeat && !held_.contains(code)) return GameTakesKey(virtual_key, chord);
  held_.insert_or_assign(std::string(code), virtual_key);
  return GameTakesKey(virtual_key, chord);
}

void WebKeyboard::KeyUp(std::string_view code) {
  if (auto found = held_.find(code); found != held_.end()) held_.erase(found);
}

void WebKeyboard::Read(KeyState& keys) const {
  keys.fill(0);
  for (const auto& [code, virtual_key] : held_) keys[std::size_t(virtual_key)] = KEY_DOWN_BIT;
  AddSideNeutralModifiers(keys);
}

}  // namespace brenmoor

// The key table of the web page, the keys the page keeps from the browser, and the keys held.
#include "backends/web/web_keyboard.h"

#include <algorithm>

namespace brenmoor {
namespace {

// One row of a key table: the browser's name for a key and the virtual-key code it gives. KEYS and
// KEYPAD_KEYS share this form so that Find can search either.
struct NamedKey {
  std::string_view name;
  int code;
};

// KeyboardEvent.code of every key of a Windows keyboard with its virtual-key
// code. The navigation names are also the keypad's KeyboardEvent.key with
// NumLock off.
constexpr NamedKey KEYS[] = {
    {"KeyA", 'A'},         {"KeyB", 'B'},        {"KeyC", 'C'},         {"KeyD", 'D'},
    {"KeyE", 'E'},         {"KeyF", 'F'},        {"KeyG", 'G'},         {"KeyH", 'H'},
    {"KeyI", 'I'},         {"KeyJ", 'J'},        {"KeyK", 'K'},         {"KeyL", 'L'},
    {"KeyM", 'M'},         {"KeyN", 'N'},        {"KeyO", 'O'},         {"KeyP", 'P'},
    {"KeyQ", 'Q'},         {"KeyR", 'R'},        {"KeyS", 'S'},         {"KeyT", 'T'},
    {"KeyU", 'U'},         {"KeyV", 'V'},        {"KeyW", 'W'},         {"KeyX", 'X'},
    {"KeyY", 'Y'},         {"KeyZ", 'Z'},        {"Digit0", '0'},       {"Digit1", '1'},
    {"Digit2", '2'},       {"Digit3", '3'},      {"Digit4", '4'},       {"Digit5", '5'},
    {"Digit6", '6'},       {"Digit7", '7'},      {"Digit8", '8'},       {"Digit9", '9'},
    {"F1", 112},           {"F2", 113},          {"F3", 114},           {"F4", 115},
    {"F5", 116},           {"F6", 117},          {"F7", 118},           {"F8", 119},
    {"F9", 120},           {"F10", 121},         {"F11", 122},          {"F12", 123},
    {"Backspace", 8},      {"Tab", 9},           {"Enter", 13},         {"Pause", 19},
    {"CapsLock", 20},      {"Escape", 27},       {"Space", 32},         {"PageUp", 33},
    {"PageDown", 34},      {"End", 35},          {"Home", 36},          {"ArrowLeft", 37},
    {"ArrowUp", 38},       {"ArrowRight", 39},   {"ArrowDown", 40},     {"PrintScreen", 44},
    {"Insert", 45},        {"Delete", 46},       {"MetaLeft", 91},      {"MetaRight", 92},
    {"ContextMenu", 93},   {"NumLock", 144},     {"ScrollLock", 145},   {"ShiftLeft", 160},
    {"ShiftRight", 161},   {"ControlLeft", 162}, {"ControlRight", 163}, {"AltLeft", 164},
    {"AltRight", 165},     {"Semicolon", 186},   {"Equal", 187},        {"Comma", 188},
    {"Minus", 189},        {"Period", 190},      {"Slash", 191},        {"Backquote", 192},
    {"BracketLeft", 219},  {"Backslash", 220},   {"BracketRight", 221}, {"Quote", 222},
    {"IntlBackslash", 226}};

// KeyboardEvent.key of the keypad's own keys; the rest are navigation names.
constexpr NamedKey KEYPAD_KEYS[] = {{"0", 96},  {"1", 97},     {"2", 98},    {"3", 99},  {"4", 100},
                                    {"5", 101}, {"6", 102},    {"7", 103},   {"8", 104}, {"9", 105},
                                    {"*", 106}, {"+", 107},    {"-", 109},   {".", 110}, {",", 110},
                                    {"/", 111}, {"Enter", 13}, {"Clear", 12}};

// Searches from the top and returns the first match, or 0 when the name is not in the table.
// Callers read 0 as "no such key", so no row may carry the code 0.
template <std::size_t N>
int Find(const NamedKey (&table)[N], std::string_view name) {
  auto found = std::find_if(std::begin(table), std::end(table),
                            [name](const NamedKey& key) { return key.name == name; });
  return found == std::end(table) ? 0 : found->code;
}

// NumLock itself has the code "NumLock", which does not begin this way, so it is looked up in KEYS
// like the main keys.
bool IsKeypad(std::string_view code) { return code.starts_with("Numpad"); }

// Windows numbers the arrows in one run, left, up, right, down, so the two ends bound all four.
bool IsArrow(int code) { return code >= vk::LEFT && code <= vk::DOWN; }

bool IsLetterOrDigit(int code) {
  return (code >= 'A' && code <= 'Z') || (code >= vk::DIGIT_0 && code <= '9');
}

bool IsControl(int code) { return code == 162 || code == 163; }

}  // namespace

int VirtualKeyOfEvent(std::string_view code, std::string_view key) {
  // Off the keypad the key's place decides and its character is ignored: "KeyA" gives vk::A
  // whatever the layout types.
  if (!IsKeypad(code)) return Find(KEYS, code);
  int keypad = Find(KEYPAD_KEYS, key);
  // "Numpad7" with the key "7" gives NUMPAD_7 from the keypad's table; with NumLock off its key is
  // "Home", which that table lacks, so KEYS gives HOME. A keypad key in neither table, such as
  // "=", gives 0.
  return keypad != 0 ? keypad : Find(KEYS, key);
}

// Control with an arrow is the game's fast steering, so only Alt or Meta
// leaves an arrow to the browser (Alt+Left goes back a page).
bool GameTakesKey(int virtual_key, KeyChord chord) {
  // This test comes first because the event of Control going down already reports ctrlKey as held:
  // the chord test below would otherwise turn Control itself away.
  if (IsControl(virtual_key)) return true;
  if (chord.alt_or_meta) return false;
  if (IsArrow(virtual_key)) return true;
  // Arrows have returned by now, so this leaves chords such as Control+C to the browser. Shift is
  // no part of the chord and changes nothing here.
  if (chord.control) return false;
  return IsLetterOrDigit(virtual_key) || virtual_key == vk::SPACE || virtual_key == vk::F1 ||
         virtual_key == vk::F4 || virtual_key == vk::F8;
}

bool WebKeyboard::KeyDown(std::string_view code, std::string_view key, KeyChord chord,
                          KeyDownFlags flags) {
  const int virtual_key = VirtualKeyOfEvent(code, key);
  // Unknown keys are never recorded, so each code in held_ is other than 0.
  if (virtual_key == 0) return false;
  if (flags.full_screen && virtual_key == vk::ESCAPE) return false;
  // The press stays unrecorded, but the answer is the same as for a recorded one, so the browser's
  // action is held back alike on each repeat.
  if (flags.repeat && !held_.contains(code)) return GameTakesKey(virtual_key, chord);
  // Recorded even when the browser keeps the key, since the result speaks only of the browser's
  // action. A repeat overwrites its own entry: if NumLock changes while "Numpad4" is held,
  // NUMPAD_4 gives way to LEFT, and one KeyUp still clears it.
  held_.insert_or_assign(std::string(code), virtual_key);
  return GameTakesKey(virtual_key, chord);
}

void WebKeyboard::KeyUp(std::string_view code) {
  // A code that is not held, such as Escape passed over in full screen, is ignored.
  if (auto found = held_.find(code); found != held_.end()) held_.erase(found);
}

void WebKeyboard::Read(KeyState& keys) const {
  // The snapshot is begun afresh, so whatever was put in it before this call is lost.
  // TouchButtons::Read and TouchSteering::Read only add keys, and so must come after it when they
  // share the snapshot.
  keys.fill(0);
  // Two held keys may give one virtual key, as Enter and the keypad's Enter do; it stays down
  // until both are up.
  for (const auto& [code, virtual_key] : held_) keys[std::size_t(virtual_key)] = KEY_DOWN_BIT;
  // Comes after the loop, since the side-neutral codes follow from the sided ones set there.
  AddSideNeutralModifiers(keys);
}

}  // namespace brenmoor

// The desktop's and the web page's key tables held against each other and against Windows:
// the same physical key gives the same snapshot on both, and the codes Windows documents.
#include <gtest/gtest.h>

#include <iterator>
#include <string_view>
#include <vector>

#include "backends/sdl/sdl_keys.h"
#include "backends/web/web_keys.h"

namespace brenmoor {
namespace {

// One physical key: its USB HID usage (page 0x07), which SDL takes for its scancode, and its
// KeyboardEvent.code with the USB usage the W3C's "KeyboardEvent code Values" gives it. The
// keypad's keys also carry their KeyboardEvent.key with NumLock on and off, by which the page
// reads them.
struct PhysicalKey {
  // Doubles as the index into the array of key states that the SDL side reads.
  int usage;
  std::string_view code;
  // Left empty for keys outside the keypad, so the page has to recognise those by their code
  // alone.
  std::string_view key_num_lock_on = "";
  std::string_view key_num_lock_off = "";
};

// Every key of a 105-key PC keyboard but the keypad's, and a few beyond it that neither
// table knows.
constexpr PhysicalKey MAIN_KEYS[] = {{0x04, "KeyA"},
                                     {0x05, "KeyB"},
                                     {0x06, "KeyC"},
                                     {0x07, "KeyD"},
                                     {0x08, "KeyE"},
                                     {0x09, "KeyF"},
                                     {0x0A, "KeyG"},
                                     {0x0B, "KeyH"},
                                     {0x0C, "KeyI"},
                                     {0x0D, "KeyJ"},
                                     {0x0E, "KeyK"},
                                     {0x0F, "KeyL"},
                                     {0x10, "KeyM"},
                                     {0x11, "KeyN"},
                                     {0x12, "KeyO"},
                                     {0x13, "KeyP"},
                                     {0x14, "KeyQ"},
                                     {0x15, "KeyR"},
                                     {0x16, "KeyS"},
                                     {0x17, "KeyT"},
                                     {0x18, "KeyU"},
                                     {0x19, "KeyV"},
                                     {0x1A, "KeyW"},
                                     {0x1B, "KeyX"},
                                     {0x1C, "KeyY"},
                                     {0x1D, "KeyZ"},
                                     {0x1E, "Digit1"},
                                     {0x1F, "Digit2"},
                                     {0x20, "Digit3"},
                                     {0x21, "Digit4"},
                                     {0x22, "Digit5"},
                                     {0x23, "Digit6"},
                                     {0x24, "Digit7"},
                                     {0x25, "Digit8"},
                                     {0x26, "Digit9"},
                                     {0x27, "Digit0"},
                                     {0x28, "Enter"},
                                     {0x29, "Escape"},
                                     {0x2A, "Backspace"},
                                     {0x2B, "Tab"},
                                     {0x2C, "Space"},
                                     {0x2D, "Minus"},
                                     {0x2E, "Equal"},
                                     {0x2F, "BracketLeft"},
                                     {0x30, "BracketRight"},
                                     {0x31, "Backslash"},
                                     {0x33, "Semicolon"},
                                     {0x34, "Quote"},
                                     {0x35, "Backquote"},
                                     {0x36, "Comma"},
                                     {0x37, "Period"},
                                     {0x38, "Slash"},
                                     {0x39, "CapsLock"},
                                     {0x3A, "F1"},
                                     {0x3B, "F2"},
                                     {0x3C, "F3"},
                                     {0x3D, "F4"},
                                     {0x3E, "F5"},
                                     {0x3F, "F6"},
                                     {0x40, "F7"},
                                     {0x41, "F8"},
                                     {0x42, "F9"},
                                     {0x43, "F10"},
                                     {0x44, "F11"},
                                     {0x45, "F12"},
                                     {0x46, "PrintScreen"},
                                     {0x47, "ScrollLock"},
                                     {0x48, "Pause"},
                                     {0x49, "Insert"},
                                     {0x4A, "Home"},
                                     {0x4B, "PageUp"},
                                     {0x4C, "Delete"},
                                     {0x4D, "End"},
                                     {0x4E, "PageDown"},
                                     {0x4F, "ArrowRight"},
                                     {0x50, "ArrowLeft"},
                                     {0x51, "ArrowDown"},
                                     {0x52, "ArrowUp"},
                                     {0x53, "NumLock"},
                                     {0x64, "IntlBackslash"},
                                     {0x65, "ContextMenu"},
                                     {0x68, "F13"},
                                     {0x7F, "AudioVolumeMute"},
                                     {0x87, "IntlRo"},
                                     {0x89, "IntlYen"},
                                     {0x90, "Lang1"},
                                     {0x91, "Lang2"},
                                     {0xE0, "ControlLeft"},
                                     {0xE1, "ShiftLeft"},
                                     {0xE2, "AltLeft"},
                                     {0xE3, "MetaLeft"},
                                     {0xE4, "ControlRight"},
                                     {0xE5, "ShiftRight"},
                                     {0xE6, "AltRight"},
                                     {0xE7, "MetaRight"}};

// The keypad's keys and one beyond them, with what they type with NumLock on and off.
constexpr PhysicalKey KEYPAD_KEYS[] = {
    {0x54, "NumpadDivide", "/", "/"},        {0x55, "NumpadMultiply", "*", "*"},
    {0x56, "NumpadSubtract", "-", "-"},      {0x57, "NumpadAdd", "+", "+"},
    {0x58, "NumpadEnter", "Enter", "Enter"}, {0x59, "Numpad1", "1", "End"},
    {0x5A, "Numpad2", "2", "ArrowDown"},     {0x5B, "Numpad3", "3", "PageDown"},
    {0x5C, "Numpad4", "4", "ArrowLeft"},     {0x5D, "Numpad5", "5", "Clear"},
    {0x5E, "Numpad6", "6", "ArrowRight"},    {0x5F, "Numpad7", "7", "Home"},
    {0x60, "Numpad8", "8", "ArrowUp"},       {0x61, "Numpad9", "9", "PageUp"},
    {0x62, "Numpad0", "0", "Insert"},        {0x63, "NumpadDecimal", ".", "Delete"},
    {0x67, "NumpadEqual", "=", "="}};

// Joins both tables so each test covers the keypad too. The copies stay valid after the vector is
// gone, since their strings are literals.
std::vector<PhysicalKey> AllKeys() {
  std::vector<PhysicalKey> keys(std::begin(MAIN_KEYS), std::end(MAIN_KEYS));
  keys.insert(keys.end(), std::begin(KEYPAD_KEYS), std::end(KEYPAD_KEYS));
  return keys;
}

// Letters by position: the layout gives no key its own letter.
SDL_Keycode NoLayout(SDL_Scancode) { return SDLK_UNKNOWN; }

// Builds the desktop's snapshot with exactly one key held.
KeyState SdlSnapshot(const PhysicalKey& key, bool num_lock) {
  std::vector<std::uint8_t> down(SDL_NUM_SCANCODES, 0);
  // Usages equal SDL's scancodes, so no translation is needed. The largest in the tables, 0xE7, is
  // well inside the array.
  down[std::size_t(key.usage)] = 1;
  KeyState keys;
  // NoLayout keeps the result independent of the keyboard layout of the machine running the test.
  // NumLock is passed in as a flag here, whereas the page learns of it from what the key types.
  FillKeyState(down, NoLayout, num_lock, keys);
  return keys;
}

// Builds the page's snapshot of the same key. A new keyboard each time means that no key from an
// earlier call is still held.
KeyState WebSnapshot(const PhysicalKey& key, bool num_lock) {
  WebKeyboard keyboard;
  // NumLock reaches the page only through the key string: Numpad8 arrives as \"8\" with it on and
  // as \"ArrowUp\" with it off. For keys outside the keypad both strings are empty, so the two
  // runs are the same.
  keyboard.KeyDown(key.code, num_lock ? key.key_num_lock_on : key.key_num_lock_off, {});
  KeyState keys;
  keyboard.Read(keys);
  return keys;
}

// Turns a snapshot into an ascending list, so that comparing two of them compares every code and a
// failure prints the codes themselves. The left Control, for one, has to give 0x11 as well as
// 0xA2, so its list holds 17 and 162.
std::vector<int> DownCodes(const KeyState& keys) {
  std::vector<int> codes;
  for (int code = 0; code < int(keys.size()); ++code) {
    if (IsKeyDown(keys, code)) codes.push_back(code);
  }
  return codes;
}

PhysicalKey KeyWithCode(std::string_view code) {
  for (const PhysicalKey& key : AllKeys()) {
    if (key.code == code) return key;
  }
  // Records the failure without stopping the test, so a value is still returned: a key with usage
  // 0 and no code, which matches no entry of the tables.
  ADD_FAILURE() << code << " is in no table of keys";
  return {};
}

TEST(KeyTables, TheSameKeyGivesTheSameCodesOnTheDesktopAndTheWebPage) {
  for (const PhysicalKey& key : AllKeys()) {
    for (bool num_lock : {true, false}) {
      // Compares whole lists, so an extra code on one side fails just as a missing one does. A key
      // that neither side knows gives two empty lists and passes; what the codes should be is
      // checked against Windows further down.
      EXPECT_EQ(DownCodes(SdlSnapshot(key, num_lock)), DownCodes(WebSnapshot(key, num_lock)))
          << key.code << " (usage 0x" << std::hex << key.usage << ") with NumLock "
          << (num_lock ? "on" : "off") << ": SDL first, the page second";
    }
  }
}

// A key the desktop knows and the table above lacks would go unchecked.
TEST(KeyTables, EveryKeyTheDesktopKnowsIsPairedAbove) {
  // Walks through the full range of scancodes and not the tables, so a key newly added to the
  // desktop's map is noticed here until it gets its pair.
  for (int usage = 0; usage < SDL_NUM_SCANCODES; ++usage) {
    const auto scancode = SDL_Scancode(usage);
    // Zero from both means the desktop gives the key no code, with NumLock on or off, and it needs
    // no pair. Usage 0x32, for example, is not in the tables, so it passes only because both
    // return 0.
    if (VirtualKeyOf(scancode) == 0 && KeypadNavigationKeyOf(scancode) == 0) continue;
    bool paired = false;
    // The web page's codes play no part here; a usage in either table is enough, and the test
    // before this one then compares the two sides.
    for (const PhysicalKey& key : AllKeys()) paired = paired || key.usage == usage;
    EXPECT_TRUE(paired) << "usage 0x" << std::hex << usage;
  }
}

// Codes from Microsoft's "Virtual-Key Codes" page, by the key's KeyboardEvent.code: both
// ends of each run of keys, and every other key the game reads.
struct DocumentedKey {
  // Looked up with KeyWithCode, so it must be spelled as in the key tables above.
  std::string_view code;
  // Matters for the keypad, where it selects the digit or the navigation key.
  bool num_lock;
  int virtual_key;
  // Used only in failure messages.
  std::string_view windows_name;
};

// The two ends of a run pin its middle only as far as the codes are consecutive, as with A to Z
// from 0x41 to 0x5A or F1 to F12 from 0x70 to 0x7B. Numpad8 without NumLock shares 0x26 with
// ArrowUp, so two physical keys may give one code.
constexpr DocumentedKey DOCUMENTED_KEYS[] = {
    {"Backspace", true, 0x08, "VK_BACK"},
    {"Tab", true, 0x09, "VK_TAB"},
    {"Numpad5", false, 0x0C, "VK_CLEAR"},
    {"Enter", true, 0x0D, "VK_RETURN"},
    {"Escape", true, 0x1B, "VK_ESCAPE"},
    {"Space", true, 0x20, "VK_SPACE"},
    {"PageUp", true, 0x21, "VK_PRIOR"},
    {"PageDown", true, 0x22, "VK_NEXT"},
    {"ArrowLeft", true, 0x25, "VK_LEFT"},
    {"ArrowUp", true, 0x26, "VK_UP"},
    {"ArrowRight", true, 0x27, "VK_RIGHT"},
    {"ArrowDown", true, 0x28, "VK_DOWN"},
    {"Numpad8", false, 0x26, "VK_UP"},
    {"Delete", true, 0x2E, "VK_DELETE"},
    {"Digit0", true, 0x30, "the 0 key"},
    {"Digit1", true, 0x31, "the 1 key"},
    {"Digit9", true, 0x39, "the 9 key"},
    {"KeyA", true, 0x41, "the A key"},
    {"KeyP", true, 0x50, "the P key"},
    {"KeyW", true, 0x57, "the W key"},
    {"KeyZ", true, 0x5A, "the Z key"},
    {"Numpad0", true, 0x60, "VK_NUMPAD0"},
    {"Numpad9", true, 0x69, "VK_NUMPAD9"},
    {"NumpadDivide", true, 0x6F, "VK_DIVIDE"},
    {"F1", true, 0x70, "VK_F1"},
    {"F4", true, 0x73, "VK_F4"},
    {"F8", true, 0x77, "VK_F8"},
    {"F12", true, 0x7B, "VK_F12"},
    {"ShiftLeft", true, 0xA0, "VK_LSHIFT"},
    {"ControlLeft", true, 0xA2, "VK_LCONTROL"},
    {"ControlRight", true, 0xA3, "VK_RCONTROL"},
    {"AltRight", true, 0xA5, "VK_RMENU"},
    {"Semicolon", true, 0xBA, "VK_OEM_1"},
    {"Quote", true, 0xDE, "VK_OEM_7"},
    {"IntlBackslash", true, 0xE2, "VK_OEM_102"},
};

// Holds both sides to fixed numbers, which catches a mistake that the desktop and the page have in
// common and that comparing them with each other would let through.
TEST(KeyTables, KeysGiveTheCodesWindowsDocuments) {
  for (const DocumentedKey& documented : DOCUMENTED_KEYS) {
    const PhysicalKey key = KeyWithCode(documented.code);
    // Asks only whether the documented code is down, not whether it is the only one, because a key
    // may set several: each Control also sets the neutral code.
    EXPECT_TRUE(IsKeyDown(SdlSnapshot(key, documented.num_lock), documented.virtual_key))
        << "SDL, " << documented.code << " as " << documented.windows_name;
    EXPECT_TRUE(IsKeyDown(WebSnapshot(key, documented.num_lock), documented.virtual_key))
        << "the page, " << documented.code << " as " << documented.windows_name;
  }
}

// Windows sets the side-neutral code with either side's (VK_CONTROL is 0x11).
TEST(KeyTables, EitherControlAlsoGivesTheNeutralControl) {
  // The codes of the separate sides, 0xA2 and 0xA3, are in the documented table; this adds the
  // shared one, so code that asks for Control need not care which side is held.
  for (std::string_view code : {"ControlLeft", "ControlRight"}) {
    // NumLock is passed as on, though the page's side cannot depend on it here, because the
    // Control keys have no key strings.
    EXPECT_TRUE(IsKeyDown(SdlSnapshot(KeyWithCode(code), true), 0x11)) << code;
    EXPECT_TRUE(IsKeyDown(WebSnapshot(KeyWithCode(code), true), 0x11)) << code;
  }
}

}  // namespace
}  // namespace brenmoor

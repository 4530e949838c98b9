// The web page's keys as Windows would report them, and which of them the page
// keeps from the browser.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "backends/web/web_keyboard.h"

namespace brenmoor {
namespace {

// Follows a browser key event through three steps: its code and key text become a virtual key, the
// key and its chord decide whether the page takes it from the browser, and a WebKeyboard remembers
// what is held. KeyDown and KeyUp change that memory, and Read writes it out as a full snapshot,
// which the fixture turns into a list. Being taken and being held are separate: KeyDown's result
// tells only of the first, so the tests check the two apart.
struct EventCase {
  std::string_view code;
  std::string_view key;
  int virtual_key;
};

TEST(WebKeyboard, EventCodesMapToTheirVirtualKeys) {
  const EventCase cases[] = {{"KeyA", "a", 65},
                             {"KeyP", "P", 80},
                             {"KeyW", "w", 87},
                             {"KeyZ", "z", 90},
                             {"KeyQ", "a", 81},
                             {"Digit0", "0", 48},
                             {"Digit1", "!", 49},
                             {"Digit9", "9", 57},
                             {"F1", "F1", 112},
                             {"F4", "F4", 115},
                             {"F8", "F8", 119},
                             {"F12", "F12", 123},
                             {"ArrowLeft", "ArrowLeft", 37},
                             {"ArrowUp", "ArrowUp", 38},
                             {"ArrowRight", "ArrowRight", 39},
                             {"ArrowDown", "ArrowDown", 40},
                             {"Home", "Home", 36},
                             {"End", "End", 35},
                             {"PageUp", "PageUp", 33},
                             {"PageDown", "PageDown", 34},
                             {"Insert", "Insert", 45},
                             {"Delete", "Delete", 46},
                             {"Space", " ", 32},
                             {"Enter", "Enter", 13},
                             {"Escape", "Escape", 27},
                             {"Tab", "Tab", 9},
                             {"Backspace", "Backspace", 8},
                             {"ControlLeft", "Control", 162},
                             {"ControlRight", "Control", 163},
                             {"ShiftLeft", "Shift", 160},
                             {"ShiftRight", "Shift", 161},
                             {"AltLeft", "Alt", 164},
                             {"AltRight", "AltGraph", 165},
                             {"Minus", "-", 189},
                             {"IntlBackslash", "<", 226},
                             {"Lang1", "HangulMode", 0},
                             {"", "Unidentified", 0}};
  for (const EventCase& event : cases) {
    EXPECT_EQ(VirtualKeyOfEvent(event.code, event.key), event.virtual_key) << event.code;
  }
}

TEST(WebKeyboard, KeypadKeysGoByWhatTheyTypeSoNumLockOffGivesNavigationKeys) {
  const EventCase cases[] = {{"Numpad0", "0", 96},         {"Numpad8", "8", 104},
                             {"Numpad9", "9", 105},        {"Numpad8", "ArrowUp", 38},
                             {"Numpad4", "ArrowLeft", 37}, {"Numpad6", "ArrowRight", 39},
                             {"Numpad2", "ArrowDown", 40}, {"Numpad7", "Home", 36},
                             {"Numpad1", "End", 35},       {"Numpad9", "PageUp", 33},
                             {"Numpad3", "PageDown", 34},  {"Numpad0", "Insert", 45},
                             {"Numpad5", "Clear", 12},     {"NumpadDecimal", ".", 110},
                             {"NumpadDecimal", ",", 110},  {"NumpadDecimal", "Delete", 46},
                             {"NumpadEnter", "Enter", 13}, {"NumpadAdd", "+", 107},
                             {"NumpadSubtract", "-", 109}, {"NumpadMultiply", "*", 106},
                             {"NumpadDivide", "/", 111}};
  for (const EventCase& event : cases) {
    EXPECT_EQ(VirtualKeyOfEvent(event.code, event.key), event.virtual_key)
        << event.code << " typing " << event.key;
  }
}

struct TakeCase {
  int virtual_key;
  KeyChord chord;
  bool taken;
};

TEST(WebKeyboard, ThePageTakesTheGamesKeysAndLeavesTheBrowserItsOwn) {
  const KeyChord none;
  const KeyChord control{true, false};
  const KeyChord alt{false, true};
  const TakeCase cases[] = {
      {37, none, true},      {40, none, true},     {38, control, true},  {37, alt, false},
      {32, none, true},      {'W', none, true},    {'A', none, true},    {'P', none, true},
      {'1', none, true},     {'0', none, true},    {112, none, true},    {115, none, true},
      {119, none, true},     {162, control, true}, {163, control, true}, {'W', control, false},
      {'R', control, false}, {'1', alt, false},    {32, control, false}, {112, alt, false},
      {116, none, false},    {122, none, false},   {123, none, false},   {27, none, false},
      {9, none, false},      {13, none, false},    {34, none, false},    {164, alt, false}};
  for (const TakeCase& key : cases) {
    EXPECT_EQ(GameTakesKey(key.virtual_key, key.chord), key.taken)
        << "key " << key.virtual_key << " control " << key.chord.control << " alt "
        << key.chord.alt_or_meta;
  }
}

class HeldKeys : public ::testing::Test {
 protected:
  KeyState Snapshot() const {
    KeyState keys;
    // 0x55 is neither up nor down, so a byte that Read fails to write is caught in DownKeys.
    keys.fill(0x55);  // whatever the buffer held before
    keyboard.Read(keys);
    return keys;
  }

  std::vector<int> DownKeys() const {
    const KeyState keys = Snapshot();
    std::vector<int> down;
    for (int code = 0; code < 256; ++code) {
      // Compares the whole byte, not just the bit: a down key with stray bits set is left out of
      // the list and fails the check below.
      if (keys[std::size_t(code)] == KEY_DOWN_BIT) {
        down.push_back(code);
      } else {
        EXPECT_EQ(keys[std::size_t(code)], 0) << "key " << code;
      }
    }
    return down;
  }

  WebKeyboard keyboard;
};

TEST_F(HeldKeys, AModifierIsDownBySideAndSideNeutral) {
  keyboard.KeyDown("ControlRight", "Control", {true, false});
  keyboard.KeyDown("ShiftLeft", "Shift", {});
  keyboard.KeyDown("AltRight", "AltGraph", {false, true});
  EXPECT_EQ(DownKeys(), (std::vector<int>{16, 17, 18, 160, 163, 165}));
}

TEST_F(HeldKeys, AKeyStaysDownWhileAnotherKeyWithItsCodeIsHeld) {
  keyboard.KeyDown("ArrowUp", "ArrowUp", {});
  keyboard.KeyDown("Numpad8", "ArrowUp", {});
  keyboard.KeyDown("ControlLeft", "Control", {true, false});
  keyboard.KeyDown("ControlRight", "Control", {true, false});
  keyboard.KeyUp("ArrowUp");
  keyboard.KeyUp("ControlLeft");
  EXPECT_EQ(DownKeys(), (std::vector<int>{17, 38, 163}));
}

TEST_F(HeldKeys, AKeyGoesUpAsTheCodeItWentDownAsAfterNumLockChanged) {
  keyboard.KeyDown("Numpad8", "8", {});
  // KeyUp gets no key text, so the virtual key must be remembered from KeyDown. Working it out
  // again could lift Up and leave the keypad digit stuck down.
  keyboard.KeyUp("Numpad8");
  EXPECT_TRUE(DownKeys().empty());
}

TEST_F(HeldKeys, LosingTheFocusReleasesEveryKey) {
  keyboard.KeyDown("KeyP", "p", {});
  keyboard.KeyDown("ControlLeft", "Control", {true, false});
  // A page without the focus hears no key go up, so keys still held would stay down. Control has
  // to go under both its codes.
  keyboard.ReleaseAll();
  EXPECT_TRUE(DownKeys().empty());
}

TEST_F(HeldKeys, InFullScreenEscapeIsLeftToTheBrowserAndNoOtherKey) {
  EXPECT_FALSE(keyboard.KeyDown("Escape", "Escape", {}, {.full_screen = true}));
  EXPECT_TRUE(keyboard.KeyDown("ArrowUp", "ArrowUp", {}, {.full_screen = true}));
  keyboard.KeyDown("KeyP", "p", {}, {.full_screen = true});
  EXPECT_EQ(DownKeys(), (std::vector<int>{38, 80}));
  keyboard.KeyDown("Escape", "Escape", {});
  EXPECT_EQ(DownKeys(), (std::vector<int>{27, 38, 80}));
}

// Before sets up the key's history, and down is what must be held once the repeat has come.
struct RepeatCase {
  const char* what;
  void (*before)(WebKeyboard&);
  std::vector<int> down;
};

TEST_F(HeldKeys, ARepeatCountsOnlyForAPressThePageHeard) {
  const RepeatCase cases[] = {
      {"never pressed", [](WebKeyboard&) {}, {}},
      {"pressed", [](WebKeyboard& k) { k.KeyDown("Escape", "Escape", {}); }, {27}},
      {"taken to leave full screen",
       [](WebKeyboard& k) { k.KeyDown("Escape", "Escape", {}, {.full_screen = true}); },
       {}},
      {"pressed before the focus went",
       [](WebKeyboard& k) {
         k.KeyDown("Escape", "Escape", {});
         k.ReleaseAll();
       },
       {}},
  };
  for (const RepeatCase& repeat : cases) {
    keyboard.ReleaseAll();
    repeat.before(keyboard);
    EXPECT_FALSE(keyboard.KeyDown("Escape", "Escape", {}, {.repeat = true}));
    EXPECT_EQ(DownKeys(), repeat.down) << repeat.what;
  }
  keyboard.ReleaseAll();
  EXPECT_TRUE(keyboard.KeyDown("ArrowLeft", "ArrowLeft", {}, {.repeat = true}))
      << "the page keeps the repeat of a game key from the browser, lest it scroll";
  EXPECT_TRUE(DownKeys().empty());
}

TEST_F(HeldKeys, AKeyWithoutACodeIsNeitherHeldNorTaken) {
  EXPECT_FALSE(keyboard.KeyDown("Lang1", "HangulMode", {}));
  // The list starts at code 0, so a key wrongly held under 0 would show here.
  EXPECT_TRUE(DownKeys().empty());
}

}  // namespace
}  // namespace brenmoor

// The web page's keys as Windows would report them, and which of them the page
// keeps from the browser.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "backends/web/web_keys.h"

namespace brenmoor {
namespace {

struct EventCase {
  std::string_view code;
  std::string_view key;
  int virtual_key;
};

// The page reads a key by where it is, whatever the layout makes it type; the keypad's
// point is the decimal key where it types a comma too.
TEST(WebKeyboard, KeysGoByTheirPlaceAndTheKeypadByWhatItTypes) {
  const EventCase cases[] = {{"KeyQ", "a", vk::Q},
                             {"Digit1", "!", vk::DIGIT_1},
                             {"NumpadDecimal", ",", vk::DECIMAL},
                             {"", "Unidentified", 0}};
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
  const TakeCase cases[] = {{vk::LEFT, none, true},
                            {vk::DOWN, none, true},
                            {vk::UP, control, true},
                            {vk::LEFT, alt, false},
                            {vk::SPACE, none, true},
                            {vk::W, none, true},
                            {vk::A, none, true},
                            {vk::P, none, true},
                            {vk::DIGIT_1, none, true},
                            {vk::DIGIT_0, none, true},
                            {vk::F1, none, true},
                            {vk::F4, none, true},
                            {vk::F8, none, true},
                            {vk::LEFT_CONTROL, control, true},
                            {vk::RIGHT_CONTROL, control, true},
                            {vk::W, control, false},
                            {vk::R, control, false},
                            {vk::DIGIT_1, alt, false},
                            {vk::SPACE, control, false},
                            {vk::F1, alt, false},
                            {vk::F5, none, false},
                            {vk::F11, none, false},
                            {vk::F12, none, false},
                            {vk::ESCAPE, none, false},
                            {vk::TAB, none, false},
                            {vk::ENTER, none, false},
                            {vk::PAGE_DOWN, none, false},
                            {vk::LEFT_ALT, alt, false}};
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
    keys.fill(0x55);  // whatever the buffer held before
    keyboard.Read(keys);
    return keys;
  }

  std::vector<int> DownKeys() const {
    const KeyState keys = Snapshot();
    std::vector<int> down;
    for (int code = 0; code < 256; ++code) {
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
  EXPECT_EQ(DownKeys(), (std::vector<int>{vk::SHIFT, vk::CONTROL, vk::ALT, vk::LEFT_SHIFT,
                                          vk::RIGHT_CONTROL, vk::RIGHT_ALT}));
}

TEST_F(HeldKeys, AKeyStaysDownWhileAnotherKeyWithItsCodeIsHeld) {
  keyboard.KeyDown("ArrowUp", "ArrowUp", {});
  keyboard.KeyDown("Numpad8", "ArrowUp", {});
  keyboard.KeyDown("ControlLeft", "Control", {true, false});
  keyboard.KeyDown("ControlRight", "Control", {true, false});
  keyboard.KeyUp("ArrowUp");
  keyboard.KeyUp("ControlLeft");
  EXPECT_EQ(DownKeys(), (std::vector<int>{vk::CONTROL, vk::UP, vk::RIGHT_CONTROL}));
}

TEST_F(HeldKeys, AKeyGoesUpAsTheCodeItWentDownAsAfterNumLockChanged) {
  keyboard.KeyDown("Numpad8", "8", {});
  keyboard.KeyUp("Numpad8");
  EXPECT_TRUE(DownKeys().empty());
}

TEST_F(HeldKeys, LosingTheFocusReleasesEveryKey) {
  keyboard.KeyDown("KeyP", "p", {});
  keyboard.KeyDown("ControlLeft", "Control", {true, false});
  keyboard.ReleaseAll();
  EXPECT_TRUE(DownKeys().empty());
}

TEST_F(HeldKeys, InFullScreenEscapeIsLeftToTheBrowserAndNoOtherKey) {
  EXPECT_FALSE(keyboard.KeyDown("Escape", "Escape", {}, {.full_screen = true}));
  EXPECT_TRUE(keyboard.KeyDown("ArrowUp", "ArrowUp", {}, {.full_screen = true}));
  keyboard.KeyDown("KeyP", "p", {}, {.full_screen = true});
  EXPECT_EQ(DownKeys(), (std::vector<int>{vk::UP, vk::P}));
  keyboard.KeyDown("Escape", "Escape", {});
  EXPECT_EQ(DownKeys(), (std::vector<int>{vk::ESCAPE, vk::UP, vk::P}));
}

struct RepeatCase {
  const char* what;
  void (*before)(WebKeyboard&);
  std::vector<int> down;
};

TEST_F(HeldKeys, ARepeatCountsOnlyForAPressThePageHeard) {
  const RepeatCase cases[] = {
      {"never pressed", [](WebKeyboard&) {}, {}},
      {"pressed", [](WebKeyboard& k) { k.KeyDown("Escape", "Escape", {}); }, {vk::ESCAPE}},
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
  EXPECT_TRUE(DownKeys().empty());
}

}  // namespace
}  // namespace brenmoor

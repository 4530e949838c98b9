// A game pad, plugged in as SDL's virtual joystick, reaches the keyboard
// snapshot as the keys it stands for, beside the keyboard's own.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "backends/sdl/sdl_pads.h"

namespace brenmoor {
namespace {

constexpr int UP = 38, DOWN = 40, LEFT = 37, RIGHT = 39, CONTROL = 17, P = 80;

// The keys down, in code order.
std::vector<int> KeysDown(const KeyState& keys) {
  std::vector<int> down;
  for (int key = 0; key < 256; ++key) {
    if (keys[key] & 0x80) down.push_back(key);
  }
  return down;
}

class Pad : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    gamepads.emplace();
    ASSERT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER)) << SDL_GetError();
    Plug();
  }

  void TearDown() override {
    if (device >= 0) Unplug();
    gamepads.reset();
    SDL_Quit();
  }

  // A pad laid out as SDL's game controller: its buttons and axes in SDL's order.
  void Plug() {
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    DeliverEvents();
  }

  void Unplug() {
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
    device = -1;
  }

  // What the event loop does: hands SDL's events to the pads.
  void DeliverEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) gamepads->Handle(event);
  }

  void Press(SDL_GameControllerButton button, bool down = true) {
    SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
  }

  void Tilt(Sint16 x, Sint16 y) {
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, x);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, y);
  }

  std::vector<int> Snapshot(KeyState keys = {}) {
    gamepads->AddHeldKeys(keys);
    return KeysDown(keys);
  }

  std::optional<Gamepads> gamepads;
  int device = -1;
  SDL_Joystick* joystick = nullptr;
};

using Keys = std::vector<int>;

TEST_F(Pad, AtRestHoldsNoKey) { EXPECT_EQ(Snapshot(), Keys{}); }

struct ButtonCase {
  const char* name;
  SDL_GameControllerButton button;
  Keys keys;
};

class PadButton : public Pad, public testing::WithParamInterface<ButtonCase> {};

TEST_P(PadButton, HoldsItsKeyWhileDownOnly) {
  Press(GetParam().button);
  EXPECT_EQ(Snapshot(), GetParam().keys);
  Press(GetParam().button, false);
  EXPECT_EQ(Snapshot(), Keys{});
}

// No button quits: Back, Guide, B and the others hold no key at all.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PadButton,
    testing::Values(ButtonCase{"DpadUp", SDL_CONTROLLER_BUTTON_DPAD_UP, {UP}},
                    ButtonCase{"DpadDown", SDL_CONTROLLER_BUTTON_DPAD_DOWN, {DOWN}},
                    ButtonCase{"DpadLeft", SDL_CONTROLLER_BUTTON_DPAD_LEFT, {LEFT}},
                    ButtonCase{"DpadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {RIGHT}},
                    ButtonCase{"SouthA", SDL_CONTROLLER_BUTTON_A, {CONTROL}},
                    ButtonCase{"Start", SDL_CONTROLLER_BUTTON_START, {P}},
                    ButtonCase{"EastB", SDL_CONTROLLER_BUTTON_B, {}},
                    ButtonCase{"Back", SDL_CONTROLLER_BUTTON_BACK, {}},
                    ButtonCase{"Guide", SDL_CONTROLLER_BUTTON_GUIDE, {}},
                    ButtonCase{"LeftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {}}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

struct StickCase {
  const char* name;
  Sint16 x;
  Sint16 y;
  Keys keys;
};

class PadStick : public Pad, public testing::WithParamInterface<StickCase> {};

TEST_P(PadStick, SteersPastHalfItsRangeOneWayAtATime) {
  Tilt(GetParam().x, GetParam().y);
  EXPECT_EQ(Snapshot(), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PadStick,
    testing::Values(
        StickCase{"FullLeft", -32768, 0, {LEFT}}, StickCase{"FullRight", 32767, 0, {RIGHT}},
        StickCase{"FullUp", 0, -32768, {UP}}, StickCase{"FullDown", 0, 32767, {DOWN}},
        StickCase{"JustPastHalfRight", 16385, 0, {RIGHT}},
        StickCase{"JustPastHalfUp", 0, -16385, {UP}}, StickCase{"HalfRightIsDead", 16384, 0, {}},
        StickCase{"HalfDownIsDead", 0, 16384, {}}, StickCase{"SmallDriftIsDead", -3000, 2500, {}},
        StickCase{"DiagonalLeaningRight", 30000, -20000, {RIGHT}},
        StickCase{"DiagonalLeaningDown", -20000, 30000, {DOWN}},
        StickCase{"DiagonalOnlyOneAxisPast", -12000, -17000, {UP}}),
    [](const testing::TestParamInfo<StickCase>& info) { return info.param.name; });

TEST_F(Pad, ItsKeysJoinTheKeyboardsWithoutClearingAny) {
  KeyState keyboard{};
  keyboard[RIGHT] = 0x80;
  keyboard['W'] = 0x80;
  Press(SDL_CONTROLLER_BUTTON_A);
  Tilt(0, 32767);
  EXPECT_EQ(Snapshot(keyboard), (Keys{CONTROL, RIGHT, DOWN, 'W'}));
}

TEST_F(Pad, ButtonsAndStickTogether) {
  Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  Press(SDL_CONTROLLER_BUTTON_START);
  Tilt(0, -32768);
  EXPECT_EQ(Snapshot(), (Keys{LEFT, UP, P}));
}

TEST_F(Pad, UnpluggedWhileSteeringReleasesTheDirection) {
  Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  Tilt(0, 32767);
  ASSERT_EQ(Snapshot(), (Keys{LEFT, DOWN}));
  Unplug();
  EXPECT_EQ(Snapshot(), Keys{}) << "before the loop has seen the removal";
  DeliverEvents();
  EXPECT_EQ(Snapshot(), Keys{}) << "after it";
}

TEST_F(Pad, PluggedInAgainSteersAgain) {
  Unplug();
  DeliverEvents();
  Plug();
  Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(Snapshot(), Keys{UP});
}

TEST_F(Pad, TwoPadsBothSteer) {
  SDL_Joystick* first = joystick;
  int first_device = device;
  Plug();
  SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(Snapshot(), (Keys{CONTROL, RIGHT}));
  Unplug();  // the later one first: SDL numbers devices by their place in its list
  SDL_JoystickClose(first);
  SDL_JoystickDetachVirtual(first_device);
}

}  // namespace
}  // namespace brenmoor

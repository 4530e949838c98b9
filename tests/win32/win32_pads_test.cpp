// The pads as XInput reports them, from the stand-in XInput DLL
// (fake_xinput.cpp), which the test command puts into Wine's System32 in place
// of Wine's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "backends/win32/win32_pads.h"

namespace brenmoor {
namespace {

// XInput's button bits, as its documentation lists them.
constexpr int DPAD_UP = 0x0001;
constexpr int DPAD_DOWN = 0x0002;
constexpr int DPAD_LEFT = 0x0004;
constexpr int DPAD_RIGHT = 0x0008;
constexpr int START = 0x0010;
constexpr int BACK = 0x0020;
constexpr int A = 0x1000;
constexpr int B = 0x2000;

// The stand-in's pad: connected with these lines, unplugged without a file.
class FakePad {
 public:
  FakePad() {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    path_ = std::wstring(folder) + L"brenmoor-fake-pad-" + std::to_wstring(GetCurrentProcessId());
    SetEnvironmentVariableW(L"BRENMOOR_FAKE_PAD", path_.c_str());
    Unplug();
  }
  ~FakePad() { Unplug(); }

  void Hold(int buttons, int x = 0, int y = 0) {
    std::ofstream(std::filesystem::path(path_)) << "0 " << buttons << ' ' << x << ' ' << y << '\n';
  }
  void Unplug() { DeleteFileW(path_.c_str()); }

 private:
  std::wstring path_;
};

std::set<int> HeldKeys(const KeyState& keys) {
  std::set<int> held;
  for (int code = 0; code < 256; ++code) {
    if (IsKeyDown(keys, code)) held.insert(code);
  }
  return held;
}

std::set<int> Read(XInputPads& pads, Tick now) {
  KeyState keys{};
  pads.AddHeldKeys(now, keys);
  return HeldKeys(keys);
}

TEST(XInputPads, ButtonsAndStickAreTheGameKeys) {
  struct Case {
    int buttons, x, y;
    std::set<int> keys;
  };
  const Case cases[] = {
      {DPAD_UP, 0, 0, {vk::UP}},
      {DPAD_DOWN, 0, 0, {vk::DOWN}},
      {DPAD_LEFT, 0, 0, {vk::LEFT}},
      {DPAD_RIGHT, 0, 0, {vk::RIGHT}},
      {A, 0, 0, {vk::CONTROL}},
      {START, 0, 0, {vk::P}},
      {B | BACK, 0, 0, {}},  // no button quits
      {DPAD_LEFT | A, 0, 0, {vk::LEFT, vk::CONTROL}},
      {0, 0, 32767, {vk::UP}},  // XInput's y grows upward
      {0, 0, -32768, {vk::DOWN}},
      {0, -32768, 0, {vk::LEFT}},
      {0, 32767, 0, {vk::RIGHT}},
      {0, 16000, -16000, {}},  // short of half the way
      {0, 20000, -30000, {vk::DOWN}},
      {0, -30000, 20000, {vk::LEFT}},
  };
  FakePad pad;
  XInputPads pads;
  for (const Case& c : cases) {
    pad.Hold(c.buttons, c.x, c.y);
    EXPECT_EQ(Read(pads, 0), c.keys) << c.buttons << " at (" << c.x << ", " << c.y << ")";
  }
}

TEST(XInputPads, KeepTheKeyboardsKeys) {
  FakePad pad;
  pad.Hold(DPAD_UP);
  XInputPads pads;
  KeyState keys{};
  keys[vk::SPACE] = KEY_DOWN_BIT;
  pads.AddHeldKeys(0, keys);
  EXPECT_EQ(HeldKeys(keys), (std::set<int>{vk::SPACE, vk::UP}));
}

// A pad plugged in shows within a search period; one pulled out stops at once.
TEST(XInputPads, ArePluggedAndPulledAtAnyTime) {
  for (Tick start : {Tick(0), Tick(0xFFFFFC18)}) {  // the second wraps 1 s in
    FakePad pad;
    XInputPads pads;
    EXPECT_EQ(Read(pads, start), std::set<int>{});
    pad.Hold(DPAD_LEFT);
    EXPECT_EQ(Read(pads, start + 1999), std::set<int>{}) << "an empty slot read too soon";
    EXPECT_EQ(Read(pads, start + 2000), std::set<int>{vk::LEFT}) << start;
    pad.Hold(DPAD_RIGHT);
    EXPECT_EQ(Read(pads, start + 2001), std::set<int>{vk::RIGHT}) << start;
    pad.Unplug();
    EXPECT_EQ(Read(pads, start + 2002), std::set<int>{}) << start;
    pad.Hold(DPAD_UP);
    EXPECT_EQ(Read(pads, start + 3999), std::set<int>{}) << start;
    EXPECT_EQ(Read(pads, start + 4002), std::set<int>{vk::UP}) << start;
  }
}

}  // namespace
}  // namespace brenmoor

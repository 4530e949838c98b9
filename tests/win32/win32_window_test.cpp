// The window's answers to the keys Windows handles itself: Alt alone and
// Alt+Enter stay out of the menu mode, which would take the keys the game
// reads and beep; Alt+Space still opens the system menu, Alt+F4 still closes,
// and Alt+Enter switches to full screen and back.
#include <gtest/gtest.h>

#include "backends/win32/win32_window.h"

namespace brenmoor {
namespace {

constexpr LPARAM ALT_HELD = LPARAM(1) << 29;
constexpr LPARAM REPEATED = LPARAM(1) << 30;

// Windows tells a window WM_ENTERMENULOOP as it enters the menu mode, also
// when it then only beeps for a key no menu item has.
int menu_loops = 0;

LRESULT CALLBACK CountMenuLoops(int code, WPARAM wparam, LPARAM lparam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && sent->message == WM_ENTERMENULOOP) ++menu_loops;
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

class MainWindowKeys : public testing::Test {
 protected:
  void SetUp() override {
    window_ = FindWindowW(L"BrenmoorSnake", nullptr);
    ASSERT_NE(window_, nullptr);
    menu_loops = 0;
    hook_ = SetWindowsHookExW(WH_CALLWNDPROC, CountMenuLoops, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook_, nullptr);
    // End a menu mode the window enters, rightly or wrongly, instead of
    // waiting in it: the first closes an open menu, the second the mode.
    PostMessageW(window_, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageW(window_, WM_KEYDOWN, VK_ESCAPE, 0);
  }

  void TearDown() override { UnhookWindowsHookEx(hook_); }

  // Dispatches what is queued; whether the quit message was among it.
  bool QuitPosted() {
    bool quit = false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) quit = true;
      DispatchMessageW(&message);
    }
    return quit;
  }

  LRESULT Send(UINT message, WPARAM wparam, LPARAM lparam) {
    return SendMessageW(window_, message, wparam, lparam);
  }

  SIZE ClientSize() {
    RECT client;
    GetClientRect(window_, &client);
    return {client.right, client.bottom};
  }

  MainWindow main_window_;
  HWND window_ = nullptr;
  HHOOK hook_ = nullptr;
};

TEST_F(MainWindowKeys, AltAloneEntersNoMenuMode) {
  Send(WM_SYSCOMMAND, SC_KEYMENU, 0);  // what Windows makes of Alt or F10 let go alone
  EXPECT_EQ(menu_loops, 0);
}

TEST_F(MainWindowKeys, AltEnterLooksForNoMenuItem) {
  Send(WM_SYSCHAR, '\r', ALT_HELD);
  EXPECT_EQ(menu_loops, 0);
}

TEST_F(MainWindowKeys, AltSpaceOpensTheSystemMenu) {
  Send(WM_SYSCOMMAND, SC_KEYMENU, ' ');
  EXPECT_EQ(menu_loops, 1);
}

TEST_F(MainWindowKeys, AltF4Closes) {
  EXPECT_FALSE(QuitPosted());
  Send(WM_SYSKEYDOWN, VK_F4, ALT_HELD);
  EXPECT_TRUE(QuitPosted());
}

TEST_F(MainWindowKeys, AltEnterSwitchesToFullScreenAndBack) {
  RECT before;
  GetWindowRect(window_, &before);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);

  Send(WM_SYSKEYDOWN, VK_RETURN, ALT_HELD);
  RECT full;
  GetWindowRect(window_, &full);
  EXPECT_TRUE(EqualRect(&full, &monitor.rcMonitor));
  EXPECT_EQ(GetWindowLongPtrW(window_, GWL_STYLE) & WS_CAPTION, 0);
  Send(WM_SYSKEYDOWN, VK_RETURN, ALT_HELD | REPEATED);  // the chord held: no switch
  EXPECT_EQ(GetWindowLongPtrW(window_, GWL_STYLE) & WS_CAPTION, 0);

  Send(WM_SYSKEYDOWN, VK_RETURN, ALT_HELD);
  RECT after;
  GetWindowRect(window_, &after);
  EXPECT_TRUE(EqualRect(&after, &before));
  EXPECT_EQ(ClientSize().cx, 561);  // at 100 %
  EXPECT_EQ(ClientSize().cy, 561);
  EXPECT_EQ(menu_loops, 0);
}

}  // namespace
}  // namespace brenmoor

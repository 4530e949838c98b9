// The web backend: the game in a browser page. The page's animation frames
// drive the idle handler, and its JavaScript side (brenmoor_web.js) brings the
// keys, the pads, the touches, the focus and the <canvas>. Only this folder knows the
// browser.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "backends/web/web_keys.h"
#include "backends/web/web_pads.h"
#include "backends/web/web_present.h"
#include "backends/web/web_present_enlarge.h"
#include "backends/web/web_present_shrink.h"
#include "backends/web/web_touch_buttons.h"
#include "backends/web/web_touch_steering.h"
#include "platform/platform.h"

namespace brenmoor {

class WebPlatform final : public Platform {
 public:
  WebPlatform();
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  // Runs one game after another: start() begins a game (FormCreate installs
  // the idle handler), frames run until PostQuit, then end() (FormDestroy)
  // runs and the page offers to start again. Returns at once: from then on
  // the page's events drive everything.
  void RunGames(std::function<void()> start, std::function<void()> end);

  Tick TickCount() override;
  void ReadKeyboard(KeyState& keys) override;
  // Never blocks the page: it ends the burst of idle calls of this animation frame.
  void Sleep(std::uint32_t milliseconds) override;
  void PostQuit() override;
  bool IsActive() override;
  void Present(const Canvas& image) override;
  std::uint64_t ClockSeed() override;
  void SetIdleHandler(IdleHandler handler) override;
  // The page marks the scene on its <body>, shows the scene's buttons, and
  // keeps the screen awake in play.
  void ShowScene(Scene scene) override;

  // Called by the page: one animation frame, the keys, the pads, the touches,
  // the focus lost, and the player asking for a new game after the end.
  void AnimationFrame();
  bool KeyDown(std::string_view code, std::string_view key, KeyChord chord, KeyDownFlags flags);
  void KeyUp(std::string_view code) { keyboard_.KeyUp(code); }
  WebPads& pads() { return pads_; }
  TouchSteering& touch() { return touch_; }
  TouchButtons& buttons() { return buttons_; }
  void LoseFocus();
  void Restart();
  // The page's canvas is `side` device pixels a side: below the image's
  // size the picture is shrunk to it, at a whole multiple of it enlarged.
  // Shows the whole picture again.
  void ShowSide(int side);

 private:
  void StartGame();
  void EndGame();
  void Put(const Rect& changed);

  std::function<void()> start_;
  std::function<void()> end_;
  IdleHandler idle_;
  WebKeyboard keyboard_;
  WebPads pads_;
  TouchSteering touch_;
  TouchButtons buttons_;
  PageImage page_;
  std::optional<ShrunkPage> shrunk_;
  std::optional<EnlargedPage> enlarged_;
  bool running_ = false;
  bool quit_ = false;
  bool sleeping_ = false;
};

}  // namespace brenmoor

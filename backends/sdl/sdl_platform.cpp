// The SDL backend: the window, the message loop, and the seam's services.
#include "backends/sdl/sdl_platform.h"

#include <SDL.h>
#include <stdlib.h>

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/common/clock_seed.h"
#include "backends/sdl/sdl_full_screen.h"
#include "backends/sdl/sdl_keys.h"
#include "backends/sdl/sdl_pads.h"
#include "backends/sdl/sdl_present.h"
#include "backends/sdl/sdl_present_buffers.h"
#include "backends/sdl/sdl_unused_services.h"
#include "backends/sdl/sdl_video_driver.h"
#include "backends/sdl/sdl_wait.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sdl/x11/x11_window_loss.h"
#include "graphics/canvas.h"
#include "graphics/icon.h"

namespace brenmoor {
namespace {

[[noreturn]] void FailWithSdlError(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

void SetIcon(SDL_Window* window) {
  std::vector<Color> pixels = IconPixels();
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), ICON_SIZE, ICON_SIZE, 32,
                                                         ICON_SIZE * 4, SDL_PIXELFORMAT_RGB888);
  if (icon == nullptr) return;  // the window works without its icon
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

struct SdlPlatform::Impl {
  SDL_Window* window = nullptr;
  std::optional<WindowFit> fit;
  std::unique_ptr<DisplayWait> wait;
  std::unique_ptr<WindowBuffers> buffers;
  std::optional<WindowPresenter> presenter;
  IdleHandler idle;
  bool quit = false;
  std::optional<Gamepads> gamepads;

  void Handle(const SDL_Event& event);
  void Repaint();
};

void SdlPlatform::Impl::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    quit = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    // Closing the only window ends the game, as Escape does.
    if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
    fit->Handle(event.window);
    // An exposed window gets the image as it stands, never a frame run for it;
    // a new size (full screen and back, a tile, another scale) brings new
    // buffers to fill.
    if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
        event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      Repaint();
    }
  } else if (event.type == SDL_KEYDOWN && IsFullScreenChord(event.key)) {
    ToggleFullScreen(window);
  } else {
    gamepads->Handle(event);
  }
}

void SdlPlatform::Impl::Repaint() {
  if (presenter->Repaint()) wait->RepliesRead();
}

SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {
  // Else SDL takes a GL path that recreates the window and delays the first
  // frame; on Wayland the game never asks SDL for the window's surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, BRENMOOR_TITLE);
  // Wayland compositors find the menu entry, and with it the icon, by the
  // app_id, which SDL 2.26 takes from this variable only; one the user set wins.
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", BRENMOOR_APP_ID, 0);
  SkipUnusedServices();
  StartVideo();
  // High DPI: on Wayland, buffers in the output's pixels (1122 x 1122 at scale
  // 2) that the game fills itself, not 561 x 561 ones the compositor enlarges.
  impl_->window =
      SDL_CreateWindow(BRENMOOR_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       Canvas::WIDTH, Canvas::HEIGHT, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (impl_->window == nullptr) {
    SDL_Quit();
    FailWithSdlError("Cannot open the window");
  }
  SetIcon(impl_->window);
  impl_->fit.emplace(impl_->window);
  impl_->fit->Fit();
  impl_->fit->Centre();
  TreatWindowLossAsClose(impl_->window);
  impl_->buffers = MakeWindowBuffers(impl_->window);
  impl_->presenter.emplace(*impl_->buffers);
  // Before the pads, so that any thread SDL starts for them inherits the
  // signal mask of the wait.
  impl_->wait = MakeDisplayWait(impl_->window);
  impl_->gamepads.emplace();
}

SdlPlatform::~SdlPlatform() {
  impl_->gamepads.reset();      // before SDL_Quit, which frees the pads it knows
  if (WindowWasLost()) return;  // the process ends next and frees it all
  impl_->presenter.reset();
  impl_->buffers.reset();  // before the window whose surface they fill
  SDL_DestroyWindow(impl_->window);
  SDL_Quit();
}

// Like a Windows message loop: idle processing runs whenever the queue is
// empty, and the loop waits for an event only when the handler is done. SDL is
// asked for events only when some are waiting, so an idle wake-up that found
// none costs no read of the connection.
int SdlPlatform::RunMessageLoop() {
  SDL_ShowWindow(impl_->window);
  // A Wayland window appears only once a picture is committed to it, and the
  // frames that would draw one wait for the focus: the image as it stands goes
  // to the window at once, on every driver.
  impl_->Repaint();
  SDL_Event event;
  while (!impl_->quit) {
    if (impl_->wait->EventsWaiting()) {
      while (!impl_->quit && SDL_PollEvent(&event)) impl_->Handle(event);
      if (impl_->quit) break;
    }
    bool done = true;
    if (impl_->idle) impl_->idle(done);
    if (done && !impl_->quit && SDL_WaitEvent(&event)) impl_->Handle(event);
  }
  return 0;
}

Tick SdlPlatform::TickCount() { return SDL_GetTicks(); }

void SdlPlatform::ReadKeyboard(KeyState& keys) {
  int count = 0;
  const Uint8* down = SDL_GetKeyboardState(&count);
  bool num_lock = (SDL_GetModState() & KMOD_NUM) != 0;
  FillKeyState(std::span(down, std::size_t(count)), SDL_GetKeyFromScancode, num_lock, keys);
  impl_->gamepads->AddHeldKeys(keys);
}

void SdlPlatform::Sleep(std::uint32_t milliseconds) { impl_->wait->Sleep(milliseconds); }

void SdlPlatform::PostQuit() { impl_->quit = true; }

bool SdlPlatform::IsActive() {
  Uint32 flags = SDL_GetWindowFlags(impl_->window);
  return (flags & SDL_WINDOW_INPUT_FOCUS) != 0 && (flags & SDL_WINDOW_MINIMIZED) == 0;
}

void SdlPlatform::Present(const Canvas& image) {
  if (impl_->presenter->Present(image)) impl_->wait->RepliesRead();
}

std::uint64_t SdlPlatform::ClockSeed() { return EntropyClockSeed(); }

void SdlPlatform::SetIdleHandler(IdleHandler handler) { impl_->idle = std::move(handler); }

}  // namespace brenmoor

// The SDL backend: the window, the message loop, and the seam's services.
#include "backends/sdl/sdl_platform.h"

#include <SDL.h>

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "backends/common/clock_seed.h"
#include "backends/sdl/desktop_scale.h"
#include "backends/sdl/full_screen.h"
#include "backends/sdl/gamepads.h"
#include "backends/common/image_placement.h"
#include "backends/sdl/sdl_keymap.h"
#include "backends/sdl/surface_update.h"
#include "backends/sdl/unused_services.h"
#include "backends/sdl/x11_wait.h"
#include "backends/sdl/x11_window_loss.h"
#include "graphics/canvas.h"
#include "graphics/icon.h"

namespace brenmoor {
namespace {

[[noreturn]] void FailWithSdlError(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// With no display SDL falls back to a window nobody sees, which would never
// get the focus the game waits for. A driver chosen on purpose is kept.
bool HasNoDisplay() {
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) return false;
  std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy";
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
  std::unique_ptr<X11Wait> wait;
  IdleHandler idle;
  bool quit = false;
  // The window's surface holds the last image presented, to repaint the window
  // from when it is exposed: the image as it was at its change count
  // presented_changes.
  SDL_Surface* presented_on = nullptr;
  std::uint64_t presented_changes = 0;
  // The image last presented and where, to fill a resized window from it.
  const Canvas* image = nullptr;
  Placement placement;
  std::optional<Gamepads> gamepads;

  void Repaint();
  void Handle(const SDL_Event& event);
  void Present(const Canvas& image);
};

void SdlPlatform::Impl::Repaint() {
  if (presented_on != nullptr) SDL_UpdateWindowSurface(window);
}

void SdlPlatform::Impl::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    quit = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    // Closing the only window ends the game, as Escape does.
    if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
    if (event.window.event == SDL_WINDOWEVENT_EXPOSED) Repaint();
    // A new size (full screen and back) brings a new surface to fill.
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && image != nullptr) Present(*image);
  } else if (event.type == SDL_KEYDOWN && IsFullScreenChord(event.key)) {
    ToggleFullScreen(window);
  } else {
    gamepads->Handle(event);
  }
}

void SdlPlatform::Impl::Present(const Canvas& shown) {
  image = &shown;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || surface->w < Canvas::WIDTH || surface->h < Canvas::HEIGHT) return;
  Placement place = PlaceImage(surface->w, surface->h);
  // The margins of an image placed anew are black; the image itself is
  // compared with what the surface holds, whatever that is. Otherwise only the
  // rows drawn on since the last present can differ.
  bool placed_anew = surface != presented_on || place != placement;
  if (!placed_anew && shown.changes() == presented_changes) return;
  if (placed_anew) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  if (SDL_LockSurface(surface) != 0) return;
  Span band = CopyChangedRows(shown, *surface, place, placed_anew ? 0 : presented_changes);
  SDL_UnlockSurface(surface);
  presented_on = surface;
  presented_changes = shown.changes();
  placement = place;
  if (placed_anew) {
    SDL_UpdateWindowSurface(window);
  } else if (!band.empty()) {
    SDL_Rect rect = SurfaceRect(band, place);
    SDL_UpdateWindowSurfaceRects(window, &rect, 1);
  } else {
    return;
  }
  wait->RepliesRead();
}

SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {
  // Else SDL takes a GL path that recreates the window and delays the first frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, BRENMOOR_TITLE);
  SkipUnusedServices();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) FailWithSdlError("Cannot start SDL video");
  if (HasNoDisplay()) {
    SDL_Quit();
    throw std::runtime_error("No display to open the window on");
  }
  impl_->window = SDL_CreateWindow(BRENMOOR_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   Canvas::WIDTH, Canvas::HEIGHT, SDL_WINDOW_HIDDEN);
  if (impl_->window == nullptr) {
    SDL_Quit();
    FailWithSdlError("Cannot open the window");
  }
  SetIcon(impl_->window);
  ApplyDesktopScale(impl_->window);
  TreatWindowLossAsClose(impl_->window);
  // Before the pads, so that any thread SDL starts for them inherits the
  // signal mask of the wait.
  impl_->wait = std::make_unique<X11Wait>(impl_->window);
  impl_->gamepads.emplace();
}

SdlPlatform::~SdlPlatform() {
  impl_->gamepads.reset();      // before SDL_Quit, which frees the pads it knows
  if (WindowWasLost()) return;  // the process ends next and frees it all
  SDL_DestroyWindow(impl_->window);
  SDL_Quit();
}

// Like a Windows message loop: idle processing runs whenever the queue is
// empty, and the loop waits for an event only when the handler is done. SDL is
// asked for events only when some are waiting, so an idle wake-up that found
// none costs no read of the connection.
int SdlPlatform::RunMessageLoop() {
  SDL_ShowWindow(impl_->window);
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

void SdlPlatform::Present(const Canvas& image) { impl_->Present(image); }

std::uint64_t SdlPlatform::ClockSeed() { return EntropyClockSeed(); }

void SdlPlatform::SetIdleHandler(IdleHandler handler) { impl_->idle = std::move(handler); }

}  // namespace brenmoor

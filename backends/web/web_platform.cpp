// The web backend: the page's events in, the idle bursts, the pictures out.
#include "backends/web/web_platform.h"

#include <emscripten/emscripten.h>

#include <chrono>
#include <utility>

#include "backends/common/image_placement.h"
#include "graphics/canvas.h"

// The page's side, from brenmoor_web.js.
extern "C" {
void brenmoor_web_listen();
int brenmoor_web_active();
void brenmoor_web_put_rect(const std::uint8_t* rgba, int width, int height, int left, int top,
                           int right, int bottom);
void brenmoor_web_start_frames();
void brenmoor_web_stop_frames();
void brenmoor_web_show_ended(int ended);
void brenmoor_web_show_scene(const char* scene);
}

namespace brenmoor {
namespace {

// The page has one game, and the events reach it through here.
WebPlatform* the_platform = nullptr;

// The page's name of the scene: its controls, the wake lock and the tests read it.
const char* SceneName(Scene scene) {
  switch (scene) {
    case Scene::PLAY:
      return "play";
    case Scene::PAUSE:
      return "pause";
    case Scene::TITLE:
      break;
  }
  return "title";
}

}  // namespace

// The exported functions below use this pointer without a null check, so the page may call them
// only while a platform exists.
WebPlatform::WebPlatform() { the_platform = this; }

WebPlatform::~WebPlatform() { the_platform = nullptr; }

void WebPlatform::RunGames(std::function<void()> start, std::function<void()> end) {
  start_ = std::move(start);
  end_ = std::move(end);
  brenmoor_web_listen();
  StartGame();
}

void WebPlatform::StartGame() {
  // Cleared before start_ runs, so a PostQuit made inside start_ is kept and the first animation
  // frame ends the game without an idle call.
  quit_ = false;
  running_ = true;
  page_ = PageImage();  // the new game draws on an image of its own
  start_();
  brenmoor_web_start_frames();
}

void WebPlatform::EndGame() {
  running_ = false;
  brenmoor_web_stop_frames();
  end_();
  brenmoor_web_show_ended(1);
}

// Like a message loop with an empty queue: idle calls until the handler
// would sleep, which leaves the rest of the wait to the next animation frame.
void WebPlatform::AnimationFrame() {
  // A Sleep from the last burst, or from start_, must not stop this one.
  sleeping_ = false;
  // A handler that sleeps in its third call gets three calls in this frame. One that leaves done
  // untouched gets one, since done starts out true.
  while (idle_ && !sleeping_ && !quit_) {
    bool done = true;
    idle_(done);
    if (done) break;
  }
  // The end waits until idle_ has returned, so end_ may replace the handler without destroying a
  // function that is still running.
  if (quit_) EndGame();
}

bool WebPlatform::KeyDown(std::string_view code, std::string_view key, KeyChord chord,
                          KeyDownFlags flags) {
  // The keyboard hears of the key even between games; only the answer to the page depends on
  // running_. Joined into one expression with running_ first, the call would be skipped.
  const bool game_takes = keyboard_.KeyDown(code, key, chord, flags);
  return running_ && game_takes;
}

void WebPlatform::LoseFocus() {
  // The pads are left out: they hold the page's latest listing, not presses waiting for a release.
  keyboard_.ReleaseAll();
  touch_.ReleaseAll();
  buttons_.ReleaseAll();
}

// A key that was down at the end (the Space or Enter that pressed the button)
// must not count in the new game.
void WebPlatform::Restart() {
  // During a game this does nothing, so start_ never runs twice without end_ between.
  if (running_) return;
  LoseFocus();
  brenmoor_web_show_ended(0);
  StartGame();
}

// Fractions of a millisecond are dropped. Going through 64 bits lets the count wrap in Tick:
// 4294967296.5 becomes 4294967296, then 0, where a direct conversion of so large a double would be
// undefined.
Tick WebPlatform::TickCount() { return Tick(std::uint64_t(emscripten_get_now())); }

void WebPlatform::ReadKeyboard(KeyState& keys) {
  keyboard_.Read(keys);
  pads_.AddHeldKeys(keys);
  touch_.Read(keys);
  buttons_.Read(keys);
}

// Returns at once whatever the time asked for; the handler runs on to its own return before the
// loop sees the flag.
void WebPlatform::Sleep(std::uint32_t) { sleeping_ = true; }

void WebPlatform::PostQuit() { quit_ = true; }

void WebPlatform::ShowScene(Scene scene) { brenmoor_web_show_scene(SceneName(scene)); }

bool WebPlatform::IsActive() { return brenmoor_web_active() != 0; }

void WebPlatform::Present(const Canvas& image) {
  const Rect changed = page_.Update(image);
  if (changed.right > changed.left) Put(changed);
}

void WebPlatform::Put(const Rect& changed) {
  if (shrunk_) {
    const int side = shrunk_->side();
    const Span rows = shrunk_->Update(page_, {changed.top, changed.bottom});
    brenmoor_web_put_rect(shrunk_->bytes(), side, side, 0, rows.begin, side, rows.end);
  } else if (enlarged_) {
    const int side = enlarged_->side();
    const Rect shown = enlarged_->Update(page_, changed);
    brenmoor_web_put_rect(enlarged_->bytes(), side, side, shown.left, shown.top, shown.right,
                          shown.bottom);
  } else {
    brenmoor_web_put_rect(page_.bytes(), Canvas::WIDTH, Canvas::HEIGHT, changed.left, changed.top,
                          changed.right, changed.bottom);
  }
}

// A canvas given a new size is cleared.
void WebPlatform::ShowSide(int side) {
  shrunk_.reset();
  enlarged_.reset();
  if (side >= 1 && side < Canvas::WIDTH) {
    shrunk_.emplace(side);
  } else if (side >= 2 * Canvas::WIDTH) {
    enlarged_.emplace(side / Canvas::WIDTH);
  }
  Put({0, 0, Canvas::WIDTH, Canvas::HEIGHT});
}

std::uint64_t WebPlatform::ClockSeed() {
  using std::chrono::duration_cast;
  using std::chrono::nanoseconds;
  const auto date = std::chrono::system_clock::now().time_since_epoch();
  const auto page = std::chrono::steady_clock::now().time_since_epoch();
  // The shift binds tighter than the exclusive or, so only the steady clock moves up. The low 24
  // bits, about 16.8 ms in nanoseconds, come from the date alone.
  return std::uint64_t(duration_cast<nanoseconds>(date).count()) ^
         std::uint64_t(duration_cast<nanoseconds>(page).count()) << 24;
}

void WebPlatform::SetIdleHandler(IdleHandler handler) { idle_ = std::move(handler); }

}  // namespace brenmoor

// What brenmoor_web.js calls.
extern "C" {

EMSCRIPTEN_KEEPALIVE void brenmoor_web_frame() { brenmoor::the_platform->AnimationFrame(); }

// Both strings must be non-null and end in a zero, as they turn into string views here.
EMSCRIPTEN_KEEPALIVE int brenmoor_web_key_down(const char* code, const char* key, int control,
                                               int alt_or_meta, int repeat, int full_screen) {
  return brenmoor::the_platform->KeyDown(code, key, {control != 0, alt_or_meta != 0},
                                         {repeat != 0, full_screen != 0});
}

EMSCRIPTEN_KEEPALIVE void brenmoor_web_key_up(const char* code) {
  brenmoor::the_platform->KeyUp(code);
}

EMSCRIPTEN_KEEPALIVE void brenmoor_web_clear_pads() { brenmoor::the_platform->pads().Clear(); }

EMSCRIPTEN_KEEPALIVE void brenmoor_web_add_pad(unsigned buttons, double axis_x, double axis_y) {
  brenmoor::the_platform->pads().Add(buttons, axis_x, axis_y);
}

EMSCRIPTEN_KEEPALIVE void brenmoor_web_touch_start(int finger, double x, double y,
                                                   double board_size) {
  brenmoor::the_platform->touch().Start(finger, x, y, board_size);
}

EMSCRIPTEN_KEEPALIVE void brenmoor_web_touch_move(int finger, double x, double y) {
  brenmoor::the_platform->touch().Move(finger, x, y);
}

EMSCRIPTEN_KEEPALIVE void brenmoor_web_touch_end(int finger) {
  brenmoor::the_platform->touch().End(finger);
}

EMSCRIPTEN_KEEPALIVE void brenmoor_web_touch_cancel(int finger) {
  brenmoor::the_platform->touch().Cancel(finger);
}

EMSCRIPTEN_KEEPALIVE void brenmoor_web_button_down(int virtual_key) {
  brenmoor::the_platform->buttons().Press(virtual_key);
}

EMSCRIPTEN_KEEPALIVE void brenmoor_web_button_up(int virtual_key) {
  brenmoor::the_platform->buttons().Release(virtual_key);
}

EMSCRIPTEN_KEEPALIVE void brenmoor_web_lose_focus() { brenmoor::the_platform->LoseFocus(); }

EMSCRIPTEN_KEEPALIVE void brenmoor_web_restart() { brenmoor::the_platform->Restart(); }

// The device pixels the board covers on a square of `room` of them, placed as on the desktop's
// windows: the largest whole factor of the image that fits, or shrunk to the room.
EMSCRIPTEN_KEEPALIVE int brenmoor_web_placed_side(int room) {
  return brenmoor::PlaceImage(room, room).side;
}

EMSCRIPTEN_KEEPALIVE void brenmoor_web_show_side(int side) {
  brenmoor::the_platform->ShowSide(side);
}
}

// Cost of the SDL backend's per-frame work: reading a game pad into the
// snapshot, copying the image to a window enlarged twice (full screen on
// 1280 x 1200) when the whole image changed and when nothing did, and what the
// doubling of a window at scale 2 (1122 x 1122 buffers on Wayland) costs a frame,
// and the shrink into a window smaller than the image (a 320-px tile).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "backends/sdl/sdl_pads.h"
#include "backends/sdl/sdl_present_copy.h"
#include "backends/sdl/sdl_present_shrink.h"
#include "graphics/canvas.h"

namespace brenmoor {
namespace {

void BM_ReadOnePad(benchmark::State& state) {
  SDL_Init(SDL_INIT_EVENTS);
  {
    Gamepads gamepads;
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Event event;
    while (SDL_PollEvent(&event)) gamepads.Handle(event);
    KeyState keys{};
    for (auto _ : state) {
      gamepads.AddHeldKeys(keys);
      benchmark::DoNotOptimize(keys);
    }
    SDL_JoystickDetachVirtual(device);
  }
  SDL_Quit();
}
BENCHMARK(BM_ReadOnePad);

void Fill(Canvas& canvas, Color colour) {
  canvas.pen.color = colour;
  canvas.brush.color = colour;
  canvas.Rectangle(0, 0, Canvas::WIDTH, Canvas::HEIGHT);
}

// Alternating two images changes every row on every copy.
void BM_PresentEnlarged(benchmark::State& state) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1280, 1200, 32, SDL_PIXELFORMAT_RGB888);
  Canvas navy, black;
  Fill(navy, clNavy);
  Fill(black, clBlack);
  bool alternate = state.range(0) != 0;
  Placement place{1122, 79, 39};
  int frame = 0;
  for (auto _ : state) {
    const Canvas& image = alternate && (++frame & 1) != 0 ? black : navy;
    benchmark::DoNotOptimize(CopyChangedRows(image, *screen, place));
  }
  SDL_FreeSurface(screen);
}
BENCHMARK(BM_PresentEnlarged)->ArgName("whole_image_changed")->Arg(0)->Arg(1);

// A frame that changes every row, or one like the title's, a line a pixel wide
// across 500 rows drawn and drawn over in turn.
void DrawFrame(Canvas& image, int frame, bool whole) {
  image.NewColumnRecord();
  const Color colour = (frame & 1) != 0 ? clYellow : clNavy;
  if (whole) {
    Fill(image, colour);
  } else {
    image.pen.color = colour;
    image.MoveTo(30, 10);
    image.LineTo(530, 510);
  }
}

// Into a window's buffer at scale 1 (561 x 561) and at scale 2 (1122 x 1122,
// each pixel doubled by the game): a frame that changes every row, and one like
// the title's, a line a pixel wide across 500 rows drawn and drawn over in turn.
void BM_PresentAtScale(benchmark::State& state) {
  const int factor = int(state.range(0));
  const bool whole = state.range(1) != 0;
  SDL_Surface* buffer = SDL_CreateRGBSurfaceWithFormat(
      0, Canvas::WIDTH * factor, Canvas::HEIGHT * factor, 32, SDL_PIXELFORMAT_RGB888);
  Canvas image;
  Fill(image, clNavy);
  CopyChangedRows(image, *buffer, {Canvas::WIDTH * factor, 0, 0});
  int frame = 0;
  for (auto _ : state) {
    const std::uint64_t shown = image.changes();
    DrawFrame(image, ++frame, whole);
    benchmark::DoNotOptimize(
        CopyChangedRows(image, *buffer, {Canvas::WIDTH * factor, 0, 0}, shown));
  }
  SDL_FreeSurface(buffer);
}
BENCHMARK(BM_PresentAtScale)->ArgNames({"scale", "whole_image"})->ArgsProduct({{1, 2}, {0, 1}});

// Into a tile's buffer of 320 x 773, the image shrunk to 320 x 320: the same
// two frames as above.
void BM_PresentShrunk(benchmark::State& state) {
  const bool whole = state.range(0) != 0;
  SDL_Surface* buffer = SDL_CreateRGBSurfaceWithFormat(0, 320, 773, 32, SDL_PIXELFORMAT_RGB888);
  const Placement place{320, 0, 226};
  Canvas image;
  Fill(image, clNavy);
  ShrinkChangedRows(image, *buffer, place, 0);
  int frame = 0;
  for (auto _ : state) {
    const std::uint64_t shown = image.changes();
    DrawFrame(image, ++frame, whole);
    benchmark::DoNotOptimize(ShrinkChangedRows(image, *buffer, place, shown));
  }
  SDL_FreeSurface(buffer);
}
BENCHMARK(BM_PresentShrunk)->ArgName("whole_image")->Arg(0)->Arg(1);

}  // namespace
}  // namespace brenmoor

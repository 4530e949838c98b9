// Cost of the canvas's busiest operations: a title-screen text line, a portal
// number, a board cell, a wall's frame, and painting the whole image.
#include <benchmark/benchmark.h>

#include "graphics/canvas.h"

namespace brenmoor {
namespace {

// Each benchmark prepares a canvas once, then times one drawing call repeated at a fixed place.
// Setup stays outside the loop, so its cost is not counted. DoNotOptimize on the pixel data keeps
// the compiler from dropping drawing whose result is never read.
void BM_TextOutTitleLine(benchmark::State& state) {
  Canvas canvas;
  canvas.font.size = 11;
  canvas.font.color = Rgb(235, 220, 145);
  canvas.brush.color = clOlive;
  for (auto _ : state) {
    canvas.TextOut(60, 356, " Pulsa 'P' o 'F1' para pausar o detener el juego ");
    benchmark::DoNotOptimize(canvas.data());
  }
}
BENCHMARK(BM_TextOutTitleLine);

void BM_TextOutPortalNumber(benchmark::State& state) {
  Canvas canvas;
  canvas.font.size = 11;
  canvas.font.color = Rgb(145, 239, 10);
  canvas.brush.color = Rgb(201, 45, 90);
  for (auto _ : state) {
    // Starts five pixels right of the left edge, 272, of a board cell.
    canvas.TextOut(277, 272, "7");
    benchmark::DoNotOptimize(canvas.data());
  }
}
BENCHMARK(BM_TextOutPortalNumber);

void BM_RoundRectCell(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    // A cell of 17 pixels a side, at row and column 16: 16 * 17 = 272.
    canvas.RoundRect(272, 272, 289, 289, 9, 9);
    benchmark::DoNotOptimize(canvas.data());
  }
}
BENCHMARK(BM_RoundRectCell);

void BM_FrameRectCell(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    canvas.FrameRect({272, 272, 289, 289});
    benchmark::DoNotOptimize(canvas.data());
  }
}
BENCHMARK(BM_FrameRectCell);

void BM_RectangleWholeImage(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    // At 561 x 561 this covers 314721 pixels a pass, against 289 for one cell.
    canvas.Rectangle(0, 0, Canvas::WIDTH, Canvas::HEIGHT);
    benchmark::DoNotOptimize(canvas.data());
  }
}
BENCHMARK(BM_RectangleWholeImage);

}  // namespace
}  // namespace brenmoor

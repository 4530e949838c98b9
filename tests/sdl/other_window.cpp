// Another window for the end-to-end tests on sway, where no small program like
// xmessage is at hand: a grey window "another window" of 300 x 200 that takes
// the focus from the game, open until it is closed or told to end. It draws
// through the game's own window buffers: SDL 2.26 would draw a Wayland window
// through OpenGL, which makes the window anew and may show it twice.
#include <SDL.h>

#include <memory>

#include "backends/sdl/sdl_present_buffers.h"

namespace {

constexpr int WIDTH = 300;
constexpr int HEIGHT = 200;

bool Ends(const SDL_Event& event) {
  return event.type == SDL_QUIT ||
         (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

void FillGrey(brenmoor::WindowBuffers& buffers) {
  brenmoor::DrawBuffer* buffer = buffers.Next();
  if (buffer == nullptr) return;
  SDL_Surface* surface = buffer->surface;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x80, 0x80, 0x80));
  buffers.Show({0, 0, surface->w, surface->h});
}

}  // namespace

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("another window", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, SDL_WINDOW_HIDDEN);
  if (window == nullptr) return 1;
  {
    std::unique_ptr<brenmoor::WindowBuffers> buffers = brenmoor::MakeWindowBuffers(window);
    SDL_ShowWindow(window);
    FillGrey(*buffers);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && !Ends(event)) {
      if (event.type == SDL_WINDOWEVENT) FillGrey(*buffers);
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

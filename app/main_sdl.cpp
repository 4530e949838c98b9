// Brenmoor Snake: opens the window and runs the game until Escape or close.
#include <cstdio>
#include <stdexcept>

#include "backends/sdl/sdl_platform.h"
#include "shell/form_snake.h"

int main() {
  try {
    brenmoor::SdlPlatform platform;
    brenmoor::TformSnake formSnake(platform);
    formSnake.FormCreate();
    int exit_code = platform.RunMessageLoop();
    formSnake.FormDestroy();
    return exit_code;
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "Brenmoor Snake: %s\n", error.what());
    return 1;
  }
}

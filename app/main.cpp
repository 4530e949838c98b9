// Brenmoor Snake: opens the window and runs the game until Escape or close.
#include "app/form_snake.h"
#include "platform/sdl/sdl_platform.h"

int main() {
  brenmoor::SdlPlatform platform;
  brenmoor::TformSnake formSnake(platform);
  formSnake.FormCreate();
  int exit_code = platform.RunMessageLoop();
  formSnake.FormDestroy();
  return exit_code;
}

// Brenmoor Snake for Windows: opens the window and runs the game until Escape
// or close. Linked as a windowed program, so a failure goes into a message box.
#include <stdexcept>

#include "backends/win32/win32_platform.h"
#include "backends/win32/win32_system_library.h"
#include "shell/form_snake.h"

int main() {
  brenmoor::SearchSystemFolderOnly();
  try {
    brenmoor::Win32Platform platform;
    brenmoor::TformSnake formSnake(platform);
    formSnake.FormCreate();
    int exit_code = platform.RunMessageLoop();
    formSnake.FormDestroy();
    return exit_code;
  } catch (const std::runtime_error& error) {
    brenmoor::ShowStartupFailure(error.what());
    return 1;
  }
}

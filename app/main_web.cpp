// Brenmoor Snake in a web page: starts the game with the page, and starts it
// afresh, as a new program would, when the player asks after Escape.
#include <optional>

#include "backends/web/web_platform.h"
#include "shell/form_snake.h"

namespace {

// The page outlives every game, and main returns long before the first frame.
brenmoor::WebPlatform platform;
std::optional<brenmoor::TformSnake> formSnake;

}  // namespace

int main() {
  platform.RunGames(
      [] {
        formSnake.emplace(platform);
        formSnake->FormCreate();
      },
      [] {
        formSnake->FormDestroy();
        formSnake.reset();
      },
      [] { return formSnake->ShowsTitle(); });
}

#include "tools/replay/replay_run.h"

#include "phases/start_game.h"
#include "platform/png_writer.h"
#include "shell/form_snake.h"
#include "tools/replay/replay_platform.h"
#include "tools/replay/state_json.h"

namespace brenmoor::replay {

namespace {

bool WriteImages(const ReplayOptions& options, long long frame, const Canvas& image,
                 std::ostream& errors) {
  for (const auto& [at, path] : options.png_at) {
    if (at == frame && !WritePng(path, Canvas::kWidth, Canvas::kHeight, image.data())) {
      errors << "brenmoor-replay: cannot write " << path << '\n';
      return false;
    }
  }
  return true;
}

}  // namespace

int RunReplay(const ReplayOptions& options, const KeyScript& keys, std::ostream& out,
              std::ostream& errors) {
  ReplayPlatform platform(options.seed);
  TformSnake form(platform);
  form.FormCreate();
  form.game.timed_mode = options.timed;
  form.game.no_walls = options.no_walls;
  if (options.level) StartGame(form.game, *options.level);

  for (long long frame = 1; frame <= options.frames; ++frame) {
    platform.keys = keys.KeysAt(frame);
    platform.now = form.game.frame_due + 1;  // exactly one frame due per call
    bool done = false;
    form.AppIdle(done);
    if (platform.quit) {
      errors << "brenmoor-replay: Escape on frame " << frame << " ended the game\n";
      return 0;
    }
    if (options.WantsState(frame)) out << StateJson(form.game, frame) << '\n';
    if (!WriteImages(options, frame, form.paint_buffer, errors)) return 1;
  }
  return 0;
}

}  // namespace brenmoor::replay

// The replay: its steps, its outputs, and the exit code of the tool.
#include "tools/replay/replay_run.h"

#include "tools/png/png_writer.h"
#include "tools/replay/printable.h"
#include "tools/replay/replay_game.h"
#include "tools/replay/state_json.h"

namespace brenmoor::replay {

namespace {

// Runs a replay from its arguments to an exit code. ReplayMain parses the options, loads the key
// script through ReplayFiles and hands both to RunReplay. That steps the game once per frame and,
// after each step, prints the state and calls WriteImages where the options ask for them.
bool WriteImages(const ReplayOptions& options, long long frame, const Canvas& image,
                 const ReplayFiles& files, std::ostream& errors) {
  for (const auto& [at, path] : options.png_at) {
    if (at == frame && !files.write_image(path, image)) {
      errors << "brenmoor-replay: cannot write " << Printable(path) << '\n';
      return false;
    }
  }
  return true;
}

}  // namespace

ReplayFiles DiskFiles() {
  return {KeyScript::Load, [](const std::string& path, const Canvas& image) {
            return WritePng(path, Canvas::WIDTH, Canvas::HEIGHT, image.data());
          }};
}

int RunReplay(const ReplayOptions& options, const KeyScript& keys, const ReplayFiles& files,
              std::ostream& out, std::ostream& errors) {
  ReplayGame replay(options);
  for (long long frame = 1; frame <= options.frames; ++frame) {
    // When Escape ends the game, this frame's state and images are left out, and the run still
    // counts as a success.
    if (!replay.Step(keys.KeysAt(frame))) {
      errors << "brenmoor-replay: Escape on frame " << frame << " ended the game\n";
      return 0;
    }
    if (options.WantsState(frame)) out << StateJson(replay.game(), frame) << '\n';
    if (!WriteImages(options, frame, replay.image(), files, errors)) return 1;
  }
  return 0;
}

int ReplayMain(const std::vector<std::string>& args, const ReplayFiles& files, std::ostream& out,
               std::ostream& errors) {
  // Help is recognised only as the first argument; later on it is an unknown option.
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    out << USAGE;
    return 0;
  }
  try {
    // Options are parsed first, so a bad command line is reported before any key script is read.
    ReplayOptions options = ParseOptions(args);
    KeyScript keys = files.load_keys(options.keys_path);
    return RunReplay(options, keys, files, out, errors);
  } catch (const UsageError& error) {
    errors << "brenmoor-replay: " << error.what() << '\n' << USAGE;
  } catch (const ScriptError& error) {
    errors << "brenmoor-replay: " << error.what() << '\n';
  }
  return 2;
}

}  // namespace brenmoor::replay

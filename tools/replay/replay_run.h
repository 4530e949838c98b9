// Runs the real game on a simulated clock, one due frame per step, from a seed
// and a key script, and the whole tool from its arguments to its exit code.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "tools/replay/key_script.h"
#include "tools/replay/replay_options.h"

namespace brenmoor::replay {

// Where the tool's files come from and go: the disk for the program, memory
// for the fuzzer.
struct ReplayFiles {
  // The key script named by --keys; throws ScriptError.
  std::function<KeyScript(const std::string& path)> load_keys;
  // False when the image cannot be written.
  std::function<bool(const std::string& path, const Canvas& image)> write_image;
};

ReplayFiles DiskFiles();

// Prints the asked states to `out`, writes the asked images; returns the exit code.
int RunReplay(const ReplayOptions& options, const KeyScript& keys, const ReplayFiles& files,
              std::ostream& out, std::ostream& errors);

// The tool: 0 when the run ends, 1 when an image cannot be written, 2 with a
// message on `errors` for a bad command line or key script.
int ReplayMain(const std::vector<std::string>& args, const ReplayFiles& files, std::ostream& out,
               std::ostream& errors);

}  // namespace brenmoor::replay

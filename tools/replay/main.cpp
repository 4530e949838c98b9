// brenmoor-replay: reproduces any frame of the game from a seed and a key script.
#include <iostream>
#include <string>
#include <vector>

#include "tools/replay/replay_run.h"

int main(int argc, char** argv) {
  using namespace brenmoor::replay;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  try {
    ReplayOptions options = ParseOptions(args);
    KeyScript keys = KeyScript::Load(options.keys_path);
    return RunReplay(options, keys, std::cout, std::cerr);
  } catch (const UsageError& error) {
    std::cerr << "brenmoor-replay: " << error.what() << '\n' << kUsage;
  } catch (const ScriptError& error) {
    std::cerr << "brenmoor-replay: " << error.what() << '\n';
  }
  return 2;
}

// brenmoor-replay: reproduces any frame of the game from a seed and a key script.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/replay/replay_run.h"

namespace {

brenmoor::replay::KeyScript LoadKeys(const std::string& path) {
  using brenmoor::replay::KeyScript;
  if (path.empty()) return KeyScript{};
  if (path == "-") return KeyScript::Parse(std::cin, "<stdin>");
  std::ifstream file(path);
  if (!file) throw brenmoor::replay::ScriptError(path + ": cannot open the key script");
  return KeyScript::Parse(file, path);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brenmoor::replay;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  try {
    ReplayOptions options = ParseOptions(args);
    KeyScript keys = LoadKeys(options.keys_path);
    return RunReplay(options, keys, std::cout, std::cerr);
  } catch (const UsageError& error) {
    std::cerr << "brenmoor-replay: " << error.what() << '\n' << kUsage;
  } catch (const ScriptError& error) {
    std::cerr << "brenmoor-replay: " << error.what() << '\n';
  }
  return 2;
}

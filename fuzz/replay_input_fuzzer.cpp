// Fuzzes everything brenmoor-replay reads: the first line of an input is its
// command line, split at white space; the rest is the key script that any
// --keys names. Nothing is read from or written to disk. Every input must end
// in a run (exit 0) or in a clear one-line message of printable text (exit 2).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/replay/replay_run.h"

namespace {

using namespace brenmoor;
using namespace brenmoor::replay;

// Longer runs only cost time: they read no more input.
constexpr long long MAX_FRAMES = 100'000;

std::vector<std::string> Arguments(std::string_view line) {
  std::vector<std::string_view> words = Words(line);
  return {words.begin(), words.end()};
}

bool AsksTooMuch(const std::vector<std::string>& args) {
  try {
    return ParseOptions(args).frames > MAX_FRAMES;
  } catch (const UsageError&) {
    return false;
  }
}

// The first line names what went wrong in printable text; the usage may follow.
bool IsClearMessage(const std::string& errors) {
  if (errors.rfind("brenmoor-replay: ", 0) != 0 || errors.back() != '\n') return false;
  for (char c : errors) {
    if (c != '\n' && (c < 0x20 || c > 0x7E)) return false;
  }
  return true;
}

[[noreturn]] void Fail(const char* what, int code, const std::string& errors) {
  std::fprintf(stderr, "replay input fuzzer: %s (exit %d)\n%s\n", what, code, errors.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t newline = input.find('\n');
  std::vector<std::string> args = Arguments(input.substr(0, newline));
  std::string_view script = newline == std::string_view::npos ? "" : input.substr(newline + 1);
  if (AsksTooMuch(args)) return -1;

  ReplayFiles memory{[script](const std::string& path) {
                       return path.empty() ? KeyScript{} : KeyScript::Parse(script, path);
                     },
                     [](const std::string&, const Canvas&) { return true; }};
  std::ostream discard(nullptr);
  std::ostringstream errors;
  int code = ReplayMain(args, memory, discard, errors);
  if (code == 2 && !IsClearMessage(errors.str())) Fail("unclear message", code, errors.str());
  if (code != 0 && code != 2) Fail("unexpected exit code", code, errors.str());
  return 0;
}

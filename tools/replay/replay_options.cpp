// Parsing the replay tool's options, with a message for each mistake.
#include "tools/replay/replay_options.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "tools/replay/printable.h"

namespace brenmoor::replay {

// Turns the argument list into ReplayOptions in one pass from left to right, where an option that
// takes a value also consumes the next argument. Number, FrameList and PngTarget check the values
// and throw UsageError on bad ones. After the pass, a missing --frames is filled in from the last
// frame that --state-at or --png-at asks for, and a run of no frames is refused.
const char* const USAGE =
    "usage: brenmoor-replay [--seed N] [--frames N] [--keys FILE|-] [--level L] [--timed]\n"
    "                       [--no-walls] [--state-at F1,F2,...] [--state-every N]\n"
    "                       [--png-at FRAME:PATH]...\n"
    "Runs the game without a window, one due frame per step, frames counted from 1.\n"
    "Key script lines: COUNT KEY[+KEY...]  (keys held for COUNT frames; - for none; # comments)\n"
    "Keys: UP DOWN LEFT RIGHT SPACE CONTROL ESCAPE ENTER F1..F12 A..Z 0..9, or a code of 2+ "
    "digits.\n";

namespace {

constexpr long long MAX_LEVEL = 1'000'000;

long long Number(const std::string& text, const std::string& option, long long min,
                 long long max = std::numeric_limits<long long>::max()) {
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number within min and max, so "12x" fails because parsing stops
  // before the x.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min ||
      value > max) {
    throw UsageError(option + ": bad number '" + Printable(text) + "'");
  }
  return value;
}

std::set<long long> FrameList(const std::string& text, const std::string& option) {
  std::set<long long> frames;
  std::size_t start = 0;
  // The loop also runs when start equals the size, so an empty list or a trailing comma, as in
  // "5,", yields an empty piece that Number refuses.
  while (start <= text.size()) {
    std::size_t comma = std::min(text.find(',', start), text.size());
    frames.insert(Number(text.substr(start, comma - start), option, 1));
    start = comma + 1;
  }
  return frames;
}

std::pair<long long, std::string> PngTarget(const std::string& text) {
  // The first colon splits, so the path may hold more of them: "60:a:b.png" is frame 60 and path
  // "a:b.png".
  std::size_t colon = text.find(':');
  if (colon == std::string::npos || colon + 1 == text.size()) {
    throw UsageError("--png-at: expected FRAME:PATH, got '" + Printable(text) + "'");
  }
  return {Number(text.substr(0, colon), "--png-at", 1), text.substr(colon + 1)};
}

long long LastRequestedFrame(const ReplayOptions& options) {
  // The set is sorted, so its last element is the largest; png_at keeps command-line order and has
  // to be scanned.
  long long last = options.state_at.empty() ? 0 : *options.state_at.rbegin();
  for (const auto& [frame, path] : options.png_at) last = std::max(last, frame);
  return last;
}

}  // namespace

ReplayOptions ParseOptions(const std::vector<std::string>& args) {
  ReplayOptions options;
  bool frames_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Each call moves `i` on, so a branch may call this only once. `option` stays bound to the
    // option's own name for the messages.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(option + ": missing value");
      return args[++i];
    };
    if (option == "--seed") {
      options.seed = std::uint64_t(Number(value(), option, 0));
    } else if (option == "--frames") {
      options.frames = Number(value(), option, 0);
      frames_given = true;
    } else if (option == "--keys") {
      options.keys_path = value();
    } else if (option == "--state-at") {
      // Repeated --state-at lists are joined, and a frame named twice is kept once.
      options.state_at.merge(FrameList(value(), option));
    } else if (option == "--state-every") {
      options.state_every = Number(value(), option, 1);
    } else if (option == "--png-at") {
      options.png_at.push_back(PngTarget(value()));
    } else if (option == "--level") {
      options.level = int(Number(value(), option, 1, MAX_LEVEL));
    } else if (option == "--timed") {
      options.timed = true;
    } else if (option == "--no-walls") {
      options.no_walls = true;
    } else {
      throw UsageError("unknown option '" + Printable(option) + "'");
    }
  }
  // --state-every has no last frame of its own, so it cannot set the length of the run.
  if (!frames_given) options.frames = LastRequestedFrame(options);
  if (options.frames == 0) throw UsageError("nothing to run: give --frames N");
  return options;
}

}  // namespace brenmoor::replay

// brenmoor-soak: plays long seeded games of random keys from every level with
// every option, and builds many levels, checking every frame; stops at the first
// fault with the brenmoor-replay command that shows it. The game being played
// keeps its replay arguments and its keys in OUT/soak-game.args and .keys, so a
// crash can be replayed too (scripts/soak.sh prints the command then).
#include <charconv>
#include <chrono>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/soak/soak_game.h"

namespace brenmoor::soak {

namespace {

// Plays generated games in two passes and stops at the first fault. ParseSettings reads the
// command line, Start turns a game number into a level and option set, and PlayOne plays that game
// and adds to the one SoakCounts shared by the whole run. The first pass gives each level and
// option set an equal share of the frames; the second plays games of a single frame to build more
// levels. A fault prints a replay command and ends the run with EXIT_FAULT.
constexpr int LEVELS = 130;
constexpr int OPTION_SETS = 4;  // timed mode and no walls, each on or off
// 130 levels with 4 option sets make 520 games in the first pass.
constexpr int STARTS = LEVELS * OPTION_SETS;
constexpr int EXIT_FAULT = 3;  // a check failed; a sanitizer exits with 1

constexpr const char* USAGE =
    "usage: brenmoor-soak [--frames N] [--builds N] [--seed S] [--out DIR] [--replay PATH]\n"
    "Plays at least N frames in one game from each level 1..130 with each option set, then\n"
    "builds N more levels, checking every frame; stops at the first fault.\n";

struct SoakSettings {
  long long frames = 10'000'000;
  long long builds = 100'000;
  std::uint64_t seed = 1;
  std::string out = ".";
  std::string replay = "brenmoor-replay";
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

long long Number(const std::string& text, const std::string& option) {
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Zero is allowed, so --builds 0 skips the second pass. Refusing negative numbers also lets the
  // seed become unsigned without changing its value.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
    throw UsageError(option + ": bad number");
  }
  return value;
}

SoakSettings ParseSettings(const std::vector<std::string>& args) {
  SoakSettings settings;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Every option takes a value, so this check comes before the name is looked at; an unknown
    // option in last place is reported as missing its value.
    if (i + 1 >= args.size()) throw UsageError(option + ": missing value");
    const std::string& value = args[++i];
    if (option == "--frames") {
      settings.frames = Number(value, option);
    } else if (option == "--builds") {
      settings.builds = Number(value, option);
    } else if (option == "--seed") {
      settings.seed = std::uint64_t(Number(value, option));
    } else if (option == "--out") {
      settings.out = value;
    } else if (option == "--replay") {
      settings.replay = value;
    } else {
      throw UsageError("unknown option " + option);
    }
  }
  return settings;
}

// Start number n: levels 1..130 in turn, then the next option set.
replay::ReplayOptions Start(std::uint64_t seed, long long n) {
  replay::ReplayOptions start;
  start.seed = seed;
  start.level = int(1 + n % LEVELS);
  // The low bit is timed mode and the next one no walls. Start 131 is level 2 with set 1, timed
  // only; start 260 is level 1 with set 2, no walls only; start 520 begins again at set 0.
  int options = int(n / LEVELS % OPTION_SETS);
  start.timed = (options & 1) != 0;
  start.no_walls = (options & 2) != 0;
  return start;
}

// Plays one game; false after reporting its first fault.
bool PlayOne(const SoakSettings& settings, const replay::ReplayOptions& start, long long frames,
             SoakCounts& counts) {
  SoakGame game(start, settings.out + "/soak-game.keys");
  // Written before play begins, and the temporary stream closes at the end of the statement, so
  // the arguments are on disk if the game crashes.
  std::ofstream(settings.out + "/soak-game.args") << game.StartArguments() << '\n';
  std::string faults = game.Play(frames, counts);
  if (faults.empty()) return true;
  // The count already includes the frame that failed, so a replay of this many frames ends on it.
  std::string frame = std::to_string(game.frames());
  std::cerr << "brenmoor-soak: fault on frame " << frame << ":" << faults << '\n'
            << "It plays again with:\n"
            << settings.replay << ' ' << game.StartArguments() << " --frames " << frame
            << " --state-at " << frame << '\n';
  return false;
}

// `builds_alone` is the second pass's share of the total; the rest happened during the first
// pass's games.
void PrintCounts(const SoakCounts& counts, long long builds_alone, double seconds) {
  std::cout << "soak: frames " << counts.frames << '\n'
            << "soak: level builds " << counts.builds << " (" << builds_alone << " alone, "
            << counts.builds - builds_alone << " in games)\n"
            << "soak: levels cleared " << counts.clears << ", lives lost " << counts.deaths
            << ", games over " << counts.games_over << ", portal jumps " << counts.portal_jumps
            << ", longest snake " << counts.longest_snake << '\n'
            << "soak: frames by phase";
  for (const auto& [phase, frames] : counts.frames_by_phase) {
    std::cout << ' ' << phase << ' ' << frames;
  }
  std::cout << "\nsoak: time " << long(seconds) << " s\n";
}

int Soak(const SoakSettings& settings) {
  // A steady clock keeps the elapsed time right even if the system time is changed during the run.
  auto begin = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  };
  // endl flushes, so the seed and later progress lines show up at once even when the output is
  // piped.
  std::cout << "soak: seed " << settings.seed << ", " << STARTS << " games, then "
            << settings.builds << " level builds" << std::endl;
  SoakCounts counts;
  // Rounds up so that the total is not below what was asked: 10,000,000 frames over 520 games
  // gives 19,231 each, or 10,000,120 if all run to their end.
  long long per_game = (settings.frames + STARTS - 1) / STARTS;
  for (long long n = 0; n < STARTS; ++n) {
    // Each game gets its own seed, counted up from the base seed, so one --seed fixes the starts
    // of the whole run.
    if (!PlayOne(settings, Start(settings.seed + std::uint64_t(n), n), per_game, counts)) {
      return EXIT_FAULT;
    }
    if ((n + 1) % LEVELS == 0) {
      std::cout << "soak: games " << n + 1 << '/' << STARTS << ", frames " << counts.frames << ", "
                << long(elapsed()) << " s" << std::endl;
    }
  }
  // Taken between the passes, so that the builds of the second can be told apart at the end.
  long long builds_in_games = counts.builds;
  for (long long n = 0; n < settings.builds; ++n) {
    // Seeds carry on after those of the first pass, while `n` starts again at 0 and cycles through
    // the levels and option sets anew. One frame is enough, as the first frame builds the level.
    if (!PlayOne(settings, Start(settings.seed + std::uint64_t(STARTS + n), n), 1, counts)) {
      return EXIT_FAULT;
    }
    if ((n + 1) % 10'000 == 0) {
      std::cout << "soak: level builds " << n + 1 << '/' << settings.builds << ", "
                << long(elapsed()) << " s" << std::endl;
    }
  }
  PrintCounts(counts, counts.builds - builds_in_games, elapsed());
  return 0;
}

}  // namespace

}  // namespace brenmoor::soak

int main(int argc, char** argv) {
  using namespace brenmoor::soak;
  try {
    // The exit code is 0 for a completed run and 3 for a fault; a bad command line gives 2 below.
    return Soak(ParseSettings(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const UsageError& error) {
    std::cerr << "brenmoor-soak: " << error.what() << '\n' << USAGE;
    return 2;
  }
}

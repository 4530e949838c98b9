// brenmoor-soak: plays long seeded games of random keys from every level with
// every option, and builds many levels, checking every frame; stops at the first
// fault with the brenmoor-replay command that shows it.
#include <charconv>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/soak/sanitizer_death.h"
#include "tools/soak/soak_game.h"

namespace brenmoor::soak {

namespace {

constexpr int LEVELS = 130;
constexpr int OPTION_SETS = 4;  // timed mode and no walls, each on or off
constexpr int STARTS = LEVELS * OPTION_SETS;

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
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
    throw UsageError(option + ": bad number");
  }
  return value;
}

SoakSettings ParseSettings(const std::vector<std::string>& args) {
  SoakSettings settings;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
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
  int options = int(n / LEVELS % OPTION_SETS);
  start.timed = (options & 1) != 0;
  start.no_walls = (options & 2) != 0;
  return start;
}

// The game being played, for the report of a sanitizer that ends the process.
const SoakSettings* settings_now = nullptr;
const SoakGame* game_now = nullptr;

void ReportFault(const std::string& faults) {
  std::string path = settings_now->out + "/soak-fault.keys";
  std::ofstream(path) << game_now->KeyScriptText();
  std::cerr << "brenmoor-soak: fault on frame " << game_now->frames() << ":" << faults << '\n'
            << "The game's keys are in " << path << "; it plays again with:\n"
            << settings_now->replay << ' ' << game_now->ReplayArguments(path) << '\n';
}

void ReportSanitizerFault() { ReportFault(" sanitizer report above;"); }

bool PlayOne(const replay::ReplayOptions& start, long long frames, SoakCounts& counts) {
  auto game = std::make_unique<SoakGame>(start);
  game_now = game.get();
  std::string faults = game->Play(frames, counts);
  if (!faults.empty()) ReportFault(faults);
  game_now = nullptr;
  return faults.empty();
}

void PrintCounts(const SoakCounts& counts, long long builds_alone, double seconds) {
  std::cout << "soak: frames " << counts.frames << '\n'
            << "soak: level builds " << counts.builds << " (" << builds_alone << " alone, "
            << counts.builds - builds_alone << " in games)\n"
            << "soak: levels cleared " << counts.clears << ", lives lost " << counts.deaths
            << ", games over " << counts.games_over << ", portal jumps " << counts.portal_jumps
            << ", longest snake " << counts.longest_snake << '\n'
            << "soak: frames by phase";
  for (const auto& [phase, frames] : counts.frames_by_phase)
    std::cout << ' ' << phase << ' ' << frames;
  std::cout << "\nsoak: time " << long(seconds) << " s\n";
}

int Soak(const SoakSettings& settings) {
  auto begin = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  };
  settings_now = &settings;
  OnSanitizerDeath(ReportSanitizerFault);
  SoakCounts counts;
  long long per_game = (settings.frames + STARTS - 1) / STARTS;
  for (long long n = 0; n < STARTS; ++n) {
    if (!PlayOne(Start(settings.seed + std::uint64_t(n), n), per_game, counts)) return 1;
    if ((n + 1) % LEVELS == 0) {
      std::cout << "soak: games " << n + 1 << '/' << STARTS << ", frames " << counts.frames << ", "
                << long(elapsed()) << " s" << std::endl;
    }
  }
  long long builds_in_games = counts.builds;
  for (long long n = 0; n < settings.builds; ++n) {
    if (!PlayOne(Start(settings.seed + std::uint64_t(STARTS + n), n), 1, counts)) return 1;
  }
  PrintCounts(counts, counts.builds - builds_in_games, elapsed());
  return 0;
}

}  // namespace

}  // namespace brenmoor::soak

int main(int argc, char** argv) {
  using namespace brenmoor::soak;
  try {
    return Soak(ParseSettings(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const UsageError& error) {
    std::cerr << "brenmoor-soak: " << error.what() << '\n' << USAGE;
    return 2;
  }
}

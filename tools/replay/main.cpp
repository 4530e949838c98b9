// brenmoor-replay: reproduces any frame of the game from a seed and a key script.
#include <iostream>
#include <string>
#include <vector>

#include "tools/replay/replay_run.h"

int main(int argc, char** argv) {
  using namespace brenmoor::replay;
  return ReplayMain(std::vector<std::string>(argv + 1, argv + argc), DiskFiles(), std::cout,
                    std::cerr);
}

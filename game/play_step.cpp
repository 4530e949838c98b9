// Placeholder until the play step lands.
#include "game/phases.h"

namespace brenmoor {

void PlayPhase(Game&) {}

}  // namespace brenmoor

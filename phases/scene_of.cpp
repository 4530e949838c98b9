// Which scene each phase shows, for the backends that adapt to it.
#include "phases/phases.h"

namespace brenmoor {

Scene SceneOf(Phase phase) {
  if (phase == EnterTitle || phase == TitlePhase) return Scene::TITLE;
  if (phase == PausedPhase) return Scene::PAUSE;
  return Scene::PLAY;
}

}  // namespace brenmoor

// Which scene each phase shows: a backend's on-screen buttons and its wake lock
// follow it.
#include <gtest/gtest.h>

#include "phases/phases.h"

namespace brenmoor {
namespace {

TEST(SceneOfTest, TheTitlePhasesShowTheTitleThePauseThePauseAndTheRestPlay) {
  struct Case {
    const char* name;
    Phase phase;
    Scene scene;
  };
  const Case cases[] = {{"EnterTitle", EnterTitle, Scene::TITLE},
                        {"TitlePhase", TitlePhase, Scene::TITLE},
                        {"SetupLevel", SetupLevel, Scene::PLAY},
                        {"LevelIntroPhase", LevelIntroPhase, Scene::PLAY},
                        {"PlayPhase", PlayPhase, Scene::PLAY},
                        {"PausedPhase", PausedPhase, Scene::PAUSE},
                        {"LevelCompletePhase", LevelCompletePhase, Scene::PLAY},
                        {"DyingPhase", DyingPhase, Scene::PLAY}};
  for (const Case& c : cases) EXPECT_EQ(SceneOf(c.phase), c.scene) << c.name;
}

}  // namespace
}  // namespace brenmoor

// The scene the platform is told of: the title at the start, play once a game
// starts, the pause while paused, and the title again when the game ends.
#include <gtest/gtest.h>

#include <vector>

#include "shell/form_snake.h"
#include "tests/support/fake_platform.h"

namespace brenmoor {
namespace {

constexpr int SPACE = 32, P = 80;

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() { form.FormCreate(); }

  // Runs `count` due frames, 25 ms apart, with `key` held (0 for none).
  void Frames(int count, int key = 0) {
    platform.keys = {};
    if (key != 0) platform.Press(key);
    for (int i = 0; i < count; ++i) {
      platform.now += 26;
      bool done = false;
      form.AppIdle(done);
    }
  }

  testing::FakePlatform platform;
  TformSnake form{platform};
};

using Scenes = std::vector<Scene>;

TEST_F(SceneTest, TheTitleIsShownOnceFromTheStart) {
  EXPECT_EQ(platform.scenes, Scenes{Scene::TITLE});
  Frames(100);
  EXPECT_EQ(platform.scenes, Scenes{Scene::TITLE});
}

TEST_F(SceneTest, PlayThenPauseThenPlayAgain) {
  Frames(30);
  Frames(4, SPACE);
  // The level's intro is play already.
  EXPECT_EQ(platform.scenes, (Scenes{Scene::TITLE, Scene::PLAY}));
  Frames(150);
  Frames(4, P);
  EXPECT_EQ(platform.scenes, (Scenes{Scene::TITLE, Scene::PLAY, Scene::PAUSE}));
  Frames(30);
  Frames(4, P);
  EXPECT_EQ(platform.scenes, (Scenes{Scene::TITLE, Scene::PLAY, Scene::PAUSE, Scene::PLAY}));
}

TEST_F(SceneTest, TheTitleComesBackWhenTheLastLifeIsLost) {
  Frames(30);
  Frames(4, SPACE);
  // Untouched, the snake runs into the wall four times.
  Frames(4000);
  EXPECT_EQ(platform.scenes, (Scenes{Scene::TITLE, Scene::PLAY, Scene::TITLE}));
}

}  // namespace
}  // namespace brenmoor

// The game speed: the button beside the pause cycles 1, 2, 4; a faster game makes more steps of
// the same length in a frame, so it plays exactly as the same number of frames at 1 would; a
// paused game (the mini-game pauses it) makes one step a frame; the choice is kept.
#include <gtest/gtest.h>

#include "engine/fields.h"
#include "production/mini_game.h"
#include "state/player_settings.h"
#include "state/toolbox.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::TestGame;

TEST(GameSpeed, TheButtonCyclesTheSpeedAndTheChoiceIsKept) {
  TestGame g;
  g.newCareer();
  MenuManager& menu = MenuManager::instance();
  EXPECT_EQ(PlayerSettings::instance().values().gameSpeed, 1);  // the game's own pace
  for (const char* expected : {"×2", "×4", "×1", "×2"}) {
    ASSERT_EQ(g.engine.ops.press(menu.speedButton), ui::PressResult::Pressed);
    EXPECT_EQ(menu.speedButton.label, expected);
  }
  // Any other speed is refused and changes nothing.
  ASSERT_TRUE(g.engine.ops.call("MenuManager.GameSpeed", {"3"}).ok);
  EXPECT_EQ(PlayerSettings::instance().values().gameSpeed, 2);
  g.frames(0.016f, 2);  // the change settles and is stored
  g.engine.store.flush();
  const auto stored = g.engine.store.get(PlayerSettings::kKey);
  ASSERT_TRUE(stored);
  Settings read;
  ASSERT_TRUE(fields::fromJson(*stored, read));
  EXPECT_EQ(read.gameSpeed, 2);
}

// Two careers from one seed: N frames at 4 end where 4N frames at 1 end.
TEST(GameSpeed, FourTimesIsFourStepsOfTheSameLength) {
  auto play = [](int speed, int frames) {
    TestGame g(7);
    g.newCareer();
    EXPECT_TRUE(g.engine.ops.call("MenuManager.GameSpeed", {std::to_string(speed)}).ok);
    const auto before = g.engine.loop.frameCount();
    const int day = g.sv().day;
    g.frames(0.05f, frames);
    EXPECT_NE(g.sv().day, day);  // days went by
    EXPECT_EQ(g.engine.loop.frameCount() - before, 400u);
    return fields::toJson(g.sv());
  };
  const std::string slow = play(1, 400), fast = play(4, 100);
  EXPECT_EQ(slow, fast);
}

TEST(GameSpeed, APausedGameAndTheMiniGameTakeOneStepAFrame) {
  TestGame g;
  g.newCareer();
  ASSERT_TRUE(g.engine.ops.call("MenuManager.GameSpeed", {"4"}).ok);
  EXPECT_EQ(g.session.gameSteps(), 4);
  ASSERT_TRUE(g.engine.ops.call("MenuManager.PauseGameManual", {}).ok);
  ASSERT_TRUE(ToolBox::pauseBool);
  auto before = g.engine.loop.frameCount();
  g.frames(0.1f);
  EXPECT_EQ(g.engine.loop.frameCount() - before, 1u);
  ASSERT_TRUE(g.engine.ops.call("MenuManager.PauseGameManual", {}).ok);
  ASSERT_FALSE(ToolBox::pauseBool);

  // The mini-game's line timer counts the frame's real seconds, whatever the speed.
  PushSent::instance().SetNews(NewsKind::MiniGame, "", "", 0, 0, 2, 0);
  MiniGame& m = MiniGame::instance();
  ASSERT_TRUE(m.gamemini);
  const float t0 = m.time;
  before = g.engine.loop.frameCount();
  g.frames(0.1f);
  EXPECT_EQ(g.engine.loop.frameCount() - before, 1u);
  EXPECT_NEAR(m.time - t0, 0.1f, 1e-4f);
}

}  // namespace
}  // namespace pf

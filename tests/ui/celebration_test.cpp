// The short celebrations: a release rated 8 or more and a level-up start one, a weaker release
// does not, a loaded career is not cheered for what it already had, and a cheer ends by itself.
#include "ui/celebration.h"

#include <gtest/gtest.h>

#include "../market/market_fixture.h"
#include "market/reliz_game_script.h"
#include "player/player_stats.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::DebugGame;
using test::TestGame;

TEST(Celebration, AGoodReleaseIsCheeredAWeakOneIsNot) {
  struct Case {
    DebugGame game;
    bool cheered;
  };
  const Case cases[] = {
      {{.D = 30, .T = 30, .B = 0, .factor = 0.15f, .name = "Звёздный путь"}, true},
      {{.D = 10, .T = 18, .B = 3, .factor = 0.15f}, false},
  };
  for (const Case& c : cases) {
    TestGame g;
    g.newCareer("Вера");
    g.frames(0.016f);  // the first look: where the career stands
    test::putInDebugging(g.sv(), c.game);
    auto& ops = g.engine.ops;
    ASSERT_EQ(ops.press(MenuManager::instance().barButtons[MenuManager::Creat]),
              ui::PressResult::Pressed);
    ASSERT_TRUE(ops.call("RelizGameScript.PressInfGame", {"Про игру"}).ok);
    ASSERT_EQ(ops.press(RelizGameScript::instance().releaseButton), ui::PressResult::Pressed);
    ASSERT_EQ(g.sv().releasedGames.size(), 1u);
    const float rate = g.sv().releasedGames[0].rate;
    ASSERT_EQ(rate >= Celebration::kGoodRating, c.cheered) << rate;
    g.frames(0.016f);
    Celebration& cheer = *Celebration::get();
    EXPECT_EQ(cheer.panel.visible(), c.cheered) << rate;
    if (!c.cheered) continue;
    EXPECT_EQ(cheer.kind, Celebration::Release);
    EXPECT_NE(cheer.text.text.find("Звёздный путь"), std::string::npos) << cheer.text.text;
    EXPECT_EQ(cheer.animator.lastTrigger, "Cheer");
    g.frames(0.5f, 7);  // it ends by itself, the game paused or not
    EXPECT_FALSE(cheer.panel.visible());
  }
}

TEST(Celebration, ALevelUpIsCheeredALoadedLevelIsNot) {
  TestGame g;
  g.newCareer();
  g.sv().LVL = 7;  // as a loaded career would have it
  g.frames(0.016f);
  Celebration& cheer = *Celebration::get();
  EXPECT_FALSE(cheer.panel.visible());
  g.sv().LVLscore = 1'000'000;
  PlayerStats::instance().LvlCheck();
  ASSERT_GT(g.sv().LVL, 7);
  g.frames(0.016f);
  EXPECT_TRUE(cheer.panel.visible());
  EXPECT_EQ(cheer.kind, Celebration::Level);
  EXPECT_EQ(cheer.text.text, "Уровень " + std::to_string(g.sv().LVL) + "!");
}

}  // namespace
}  // namespace pf

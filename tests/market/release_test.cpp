/*
 * Checks what a release does to a career: it rates the finished game, puts it on sale with its own
 * sales panel, and updates records, achievements, news and SMS. The release tests start a new
 * career, place a game in development with putInDebugging, then release it through the panel's
 * button or by calling MarkGame directly. Results are read back from the save and from singletons
 * such as RelizGameScript and PushSent, so a TestGame and a career must exist before any of them
 * is touched. Ratings depend on the best scores of earlier releases, so the order of releases
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "market/reliz_game_script.h"
#include "market_fixture.h"
#include "player/player_stats.h"
#include "state/lang_manager.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::DebugGame;
using test::newsWith;
using test::putInDebugging;
using test::smsWith;
using test::TestGame;

// Takes the player's route through the buttons, whereas later tests call MarkGame directly. It
// also covers the effects of an ordinary release that misses the top rating.
TEST(Release, PanelShowsTheGameAndReleaseRatesItAndPutsItOnSale) {
  TestGame g;
  g.newCareer("Вера");
  Save& sv = g.sv();
  putInDebugging(sv, DebugGame{.D = 10, .T = 18, .B = 3, .factor = 0.15f});
  auto& ops = g.engine.ops;
  auto& menu = MenuManager::instance();
  auto& r = RelizGameScript::instance();

  EXPECT_EQ(ops.press(r.releaseButton), ui::PressResult::Hidden);  // the panel is shut
  ASSERT_EQ(ops.press(menu.barButtons[MenuManager::Creat]), ui::PressResult::Pressed);
  EXPECT_TRUE(menu.CreatB);
  EXPECT_EQ(r.GameName.text, "Лунный сад");
  EXPECT_EQ(r.themeAndGenreText.text, textAt(L().genreNames, 0) + "/" + textAt(L().themeNames, 0));
  EXPECT_EQ(r.techBalls.text, "18");
  EXPECT_EQ(r.designBalls.text, "10");
  EXPECT_EQ(r.bugBalls.text, "3");
  for (const auto& icon : r.WorkerCreat) EXPECT_FALSE(icon.active);  // no studio
  ASSERT_TRUE(ops.call("RelizGameScript.PressInfGame", {"Про сад у моря"}).ok);
  ASSERT_EQ(ops.press(r.releaseButton), ui::PressResult::Pressed);

  ASSERT_EQ(sv.releasedGames.size(), 1u);
  const RelizGame& game = sv.releasedGames[0];
  EXPECT_EQ(game.nameGame, "Лунный сад");
  EXPECT_EQ(game.tech, 18);
  EXPECT_EQ(game.bugs, 3);
  EXPECT_EQ(game.minusMoney, 1200);
  EXPECT_EQ(game.infGame, "Про сад у моря");
  // q = 1 - 0.8 x 3 / 28; s = q x 14 x (1.1 + 0.15); the first game rates s / 38 x 10.
  const float q = 1 - 0.8f * 3 / 28;
  // The 14 is half of D + T = 28. With three bugs q is about 0.914, so q x 14 = 12.8, and 12.8 x
  // 1.25 gives a score of 16.
  EXPECT_NEAR(game.rate, q * 14 * 1.25f / 38 * 10, 1e-4);
  EXPECT_EQ(game.hype, 1);  // no fans yet
  EXPECT_FALSE(sv.isGameInDevelopment);
  EXPECT_TRUE(sv.isGameReleased);
  EXPECT_FALSE(menu.CreatB);
  // The score of 16 stays below the starting best of 19, so the record must not move.
  EXPECT_FLOAT_EQ(sv.bestScore, 19);  // not a top game
  EXPECT_EQ(sv.statsPlayer.gamesReleased, 1);
  EXPECT_FLOAT_EQ(sv.statsPlayer.avergRate, game.rate);
  EXPECT_TRUE(sv.achievementUnlocked[6].completed);
  EXPECT_EQ(sv.achievementUnlocked[7].value, 1);
  EXPECT_FALSE(sv.achievementUnlocked[7].completed);
  EXPECT_EQ(sv.achievementUnlocked[9].value, 0);
  const auto& lines = g.engine.log.lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("Rating: 4.21", 0) == 0; }));

  ASSERT_EQ(r.Panelgames.size(), 1u);
  const SalesPanel& p = *r.Panelgames[0];
  EXPECT_EQ(p.name.text, "Лунный сад");
  EXPECT_EQ(p.downloads.text, "0/0");
  EXPECT_EQ(p.hype.text, "Ажиотаж: 1");
  EXPECT_EQ(p.rating.text, "4.2");  // 16 / 38 x 10 = 4.21
  EXPECT_TRUE(p.Discount.active);
  EXPECT_FALSE(p.Lougle.active);
  EXPECT_EQ(p.drawerButton.args, std::vector<std::string>{"0"});
  // The last digit is the campaign slot and the digits before it give the game's index, so this is
  // slot 2 of game 0.
  EXPECT_EQ(p.campaign[2].args, std::vector<std::string>{"0002"});
  EXPECT_EQ(r.InfGame, "Про сад у моря");  // carried over to the next game

  // Nothing is in development any more: the release does nothing.
  ASSERT_TRUE(ops.call("RelizGameScript.MarkGame", {}).ok);
  EXPECT_EQ(sv.releasedGames.size(), 1u);
  EXPECT_EQ(sv.statsPlayer.gamesReleased, 1);
}

// The panel stays open while debugging takes the bugs out: its count follows them down.
TEST(Release, PanelCountsBugsDownDuringDebugging) {
  TestGame g;
  g.newCareer();
  Save& sv = g.sv();
  putInDebugging(sv, DebugGame{.B = 4});
  auto& r = RelizGameScript::instance();
  ASSERT_EQ(g.engine.ops.press(MenuManager::instance().barButtons[MenuManager::Creat]),
            ui::PressResult::Pressed);
  ASSERT_EQ(r.bugBalls.text, "4");
  for (int i = 0; i < 600 && sv.CreatGame.bugBalls > 1; ++i) g.frames(0.1f);
  // Fails the test if the loop ran out of its 600 frames (60 s) with the bugs still there;
  // otherwise the comparison below could pass on a count that never moved.
  ASSERT_LE(sv.CreatGame.bugBalls, 1);
  EXPECT_EQ(r.bugBalls.text, std::to_string(sv.CreatGame.bugBalls));
}

TEST(Release, TopRatedGamesRaiseTheBarAndCompleteAchievement9Once) {
  TestGame g;
  g.newCareer();
  Save& sv = g.sv();
  sv.isStudio = true;
  putInDebugging(sv, DebugGame{.D = 40, .T = 72});  // 56 x 1.1 = 61.6
  RelizGameScript::instance().MarkGame();
  auto& push = PushSent::instance();
  ASSERT_EQ(sv.releasedGames.size(), 1u);
  // The rating is capped: 61.6 / 38 x 10 would already be above 16.
  EXPECT_EQ(sv.releasedGames[0].rate, 10);
  // This is 70 more than the hype of 1 that an ordinary release gets without fans.
  EXPECT_FLOAT_EQ(sv.releasedGames[0].hype, 71);
  EXPECT_FLOAT_EQ(sv.bestScore, 61.6f);
  // The old best moves down to second place when a new one is set, so 19 ends up here and 61.6
  // follows it after the next release.
  EXPECT_FLOAT_EQ(sv.bestScore2, 19);
  EXPECT_EQ(newsWith(push, "Высокие оценки"), 1);
  EXPECT_TRUE(sv.achievementUnlocked[9].completed);
  EXPECT_EQ(sv.achievementUnlocked[9].value,
            1);  // completed by the first call: the second adds nothing
  EXPECT_EQ(smsWith(push, "новое достижение"), 2);  // achievements 6 and 9
  ASSERT_EQ(sv.CardList.size(), 1u);                // the studio's free pack waits in the list
  const Cards pack = sv.CardList[0];
  EXPECT_GE(pack.creatid, 0);
  EXPECT_LE(pack.creatid, 2);
  // The price index depends on the kind of pack drawn: kind 2 goes with 0, kinds 0 and 1 with 2.
  // The draw is random, so the test checks the pairing and not one fixed pack.
  EXPECT_EQ(pack.priceid, pack.creatid == 2 ? 0 : 2);

  // The bar is now 61.6 with a studio margin of 0.12 x 61.6: 84 x 1.1 = 92.4 still rates 10.
  putInDebugging(sv, DebugGame{.theme = 5, .D = 60, .T = 108});
  RelizGameScript::instance().MarkGame();
  ASSERT_EQ(sv.releasedGames.size(), 2u);
  EXPECT_EQ(sv.releasedGames[1].rate, 10);
  EXPECT_EQ(sv.achievementUnlocked[9].value, 1);
  EXPECT_EQ(smsWith(push, "новое достижение"), 2);
  EXPECT_FLOAT_EQ(sv.bestScore, 92.4f);
  EXPECT_FLOAT_EQ(sv.bestScore2, 61.6f);
  EXPECT_EQ(sv.CardList.size(), 2u);

  // The same 61.6 now rates 61.6 / (92.4 + 11.088) x 10 = 5.95.
  putInDebugging(sv, DebugGame{.theme = 3, .D = 40, .T = 72});
  RelizGameScript::instance().MarkGame();
  EXPECT_NEAR(sv.releasedGames[2].rate, 61.6f / (92.4f + 0.12f * 92.4f) * 10, 1e-3);
  // A rating of 5.95 earns no free pack, so the list keeps the two from the top-rated games.
  EXPECT_EQ(sv.CardList.size(), 2u);
}

// Slots 0 and 2 are filled and slot 1 is left empty, which shows that a face stays at its worker's
// own index and is not packed to the front.
TEST(Release, StudioPanelShowsTheFacesOfPlacedWorkers) {
  TestGame g;
  g.newCareer();
  Save& sv = g.sv();
  putInDebugging(sv, DebugGame{});
  sv.isStudio = true;
  auto& w = sv.Studio.ListWorker;
  w[0].inPlace = true, w[0].isMan = true, w[0].AvatarID = 3;
  w[2].inPlace = true, w[2].isMan = false, w[2].AvatarID = 1;
  auto& r = RelizGameScript::instance();
  r.OpenEndCreatGame();
  EXPECT_TRUE(r.WorkerCreat[0].active);
  EXPECT_EQ(r.WorkerCreat[0].set, "worker_m");
  EXPECT_EQ(r.WorkerCreat[0].sprite, 3);
  EXPECT_FALSE(r.WorkerCreat[1].active);
  EXPECT_TRUE(r.WorkerCreat[2].active);
  EXPECT_EQ(r.WorkerCreat[2].set, "worker_g");
  EXPECT_EQ(r.WorkerCreat[2].sprite, 1);
  // Leaving the studio hides every face again.
  sv.isStudio = false;
  // The icons are worked out when the panel opens, so it is opened again. The workers are still in
  // place; only isStudio has changed.
  r.OpenEndCreatGame();
  for (const auto& icon : r.WorkerCreat) EXPECT_FALSE(icon.active);
}

TEST(Release, TrendingThemeAddsHypePerEntryAndOneNews) {
  struct Case {
    std::vector<int> trends;
    float hype;
  } cases[] = {{{3, 3, 9}, 81}, {{9, 3, 9}, 41}, {{9, 9, 9}, 1}};
  for (const auto& c : cases) {
    TestGame g;
    g.newCareer();
    putInDebugging(g.sv(), DebugGame{.theme = 3});
    g.sv().TrendId = c.trends;
    RelizGameScript::instance().MarkGame();
    EXPECT_FLOAT_EQ(g.sv().releasedGames[0].hype, c.hype);
    // Two matching entries still bring a single news item, and no match brings none.
    EXPECT_EQ(newsWith(PushSent::instance(), "трендовую тематику"), c.hype > 1 ? 1 : 0);
  }
}

TEST(Release, StartingHypeFollowsFans) {
  TestGame g;
  g.newCareer();
  PlayerStats::instance().Data.Fans = 3'000'000;
  putInDebugging(g.sv(), DebugGame{});
  RelizGameScript::instance().MarkGame();
  // One point of hype per 100,000 fans: 3,000,000 / 100,000 = 30.
  EXPECT_FLOAT_EQ(g.sv().releasedGames[0].hype, 30);
  PlayerStats::instance().Data.Fans = 90'000'000;
  putInDebugging(g.sv(), DebugGame{.theme = 4});
  RelizGameScript::instance().MarkGame();
  // The same rule would give 900 for 90,000,000 fans, so this pins the upper limit of 100 on the
  // starting hype.
  EXPECT_FLOAT_EQ(g.sv().releasedGames[1].hype, 100);
}

TEST(Release, RepeatingTheLastGamesGenreAndThemeCostsRating) {
  // 14 x (1.1 + 0.15 - 0.05) / 38 x 10 when the public recognises the game, else 14 x 1.25.
  const float repeated = 14 * 1.2f / 38 * 10, fresh = 14 * 1.25f / 38 * 10;
  struct Case {
    const char* what;
    bool previousOnSale;  // the game before is still on sale, same genre and theme
    int historyTheme;     // theme of slot 10 of the small games' history; -1: slot empty
    // With 0 here the history is ignored, even when the slot holds a matching game.
    int filed;            // indieCount
    float rate;
  } cases[] = {
      {"previous on sale", true, -1, 0, repeated},
      {"last history slot", false, 0, 9, repeated},
      {"history slot of another theme", false, 6, 9, fresh},
      {"empty history slot", false, -1, 3, fresh},
      {"history not counted", false, 0, 0, fresh},
  };
  for (const auto& c : cases) {
    TestGame g;
    g.newCareer();
    Save& sv = g.sv();
    if (c.previousOnSale) {
      sv.releasedGames.push_back(test::saleGame("Прошлая", 6));
      sv.isGameReleased = true;
    }
    if (c.historyTheme >= 0) {
      sv.statsPlayer.IndiList[9] = test::saleGame("Из истории", 3, 0, 1, c.historyTheme);
    }
    sv.statsPlayer.indieCount = c.filed;
    putInDebugging(sv, DebugGame{.factor = 0.15f});
    RelizGameScript::instance().MarkGame();
    // The new game is read with back() because in the first case the earlier game already occupies
    // index 0.
    EXPECT_NEAR(sv.releasedGames.back().rate, c.rate, 1e-4) << c.what;
    // Comparing floats with == is exact here, since c.rate is a plain copy of one of the two
    // constants.
    EXPECT_EQ(newsWith(PushSent::instance(), "такую же игру"), c.rate == repeated ? 1 : 0)
        << c.what;
  }
}

TEST(Release, SalesPanelShowsAFivePointScoreOnPhones) {
  struct Case {
    int platform;
    float rate;
    const char* shown;
    // Platforms 1 and 2 count as phones. Their score is halved and shown with at most one decimal:
    // 7.3 / 2 = 3.65 reads "3.7", and 10 / 2 reads "5" without a trailing zero.
    bool phone;
  } cases[] = {
      {1, 7.3f, "3.7", true}, {2, 10, "5", true}, {0, 7.3f, "7.3", false}, {3, 1, "1", false}};
  TestGame g;
  g.newCareer();
  auto& r = RelizGameScript::instance();
  for (const auto& c : cases) {
    g.sv().releasedGames.push_back(test::saleGame("Игра", c.rate, c.platform));
    r.CreatPanel();
    const SalesPanel& p = *r.Panelgames.back();
    EXPECT_EQ(p.rating.text, c.shown) << c.platform;
    EXPECT_EQ(p.Lougle.active, c.phone);
    EXPECT_EQ(p.Discount.active, !c.phone);
  }
}

}  // namespace
}  // namespace pf

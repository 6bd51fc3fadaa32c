// The rating's review: the steps kept with each released game give its rating back exactly, last
// through a restart, and a game from before the reviews were kept says so.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "market/rating.h"
#include "market/release_tables.h"
#include "market/reliz_game_script.h"
#include "market_fixture.h"
#include "player/player_stats.h"
#include "production/mini_indi.h"
#include "state/lang_manager.h"
#include "state/toolbox.h"
#include "test_game.h"

namespace pf {
namespace {

using test::DebugGame;
using test::putInDebugging;
using test::TestGame;

const RelizGame& release(TestGame& g, const DebugGame& d) {
  putInDebugging(g.sv(), d);
  EXPECT_TRUE(g.engine.ops.call("RelizGameScript.MarkGame", {}).ok);
  return g.sv().releasedGames.back();
}

// Every line on the card, one after another.
std::string cardText() {
  std::string all;
  for (const auto& t : RelizGameScript::instance().ReviewLines)
    if (t.visible()) all += t.text + "\n";
  return all;
}

TEST(RatingReview, StepsOfEveryKindOfGameCombineBackToItsRating) {
  struct Case {
    const char* what;
    DebugGame game;
    bool studio;
    float best, best2;
    int fans;
  } cases[] = {
      {"first small game", {.D = 10, .T = 18, .B = 3, .factor = 0.15f}, false, 19, 0, 0},
      {"medium RPG on a phone, the same as the last",
       {.size = 2,
        .genre = 3,
        .theme = 2,
        .platform = 1,
        .D = 50,
        .T = 90,
        .B = 35,
        .factor = -0.1f},
       true,
       100,
       50,
       250000},
      {"large game on a trend with a poor theme",
       {.size = 3,
        .genre = 1,
        .theme = 2,
        .platform = 3,
        .D = 400,
        .T = 90,
        .B = 0,
        .factor = 0.45f},
       true,
       100,
       98,
       40000},
      {"top game that rates 10", {.genre = 4, .theme = 10, .D = 300, .T = 500}, false, 19, 0, 10},
      {"a game without points", {.D = 0, .T = 0, .B = 7}, false, 19, 0, 0},
  };
  TestGame g;
  g.newCareer("Вера");
  auto& releaseScript = RelizGameScript::instance();
  std::size_t released = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Save& sv = g.sv();
    sv.isStudio = c.studio;
    sv.bestScore = c.best, sv.bestScore2 = c.best2;
    PlayerStats::instance().Data.Fans = c.fans;
    const bool repeat = std::string(c.what).find("same") != std::string::npos;
    if (repeat)  // the game before it, still on sale, of the same genre and theme
      sv.releasedGames.push_back(test::saleGame("Прошлая", 5, 0, 1, c.game.theme, c.game.genre));
    putInDebugging(sv, c.game);
    if (std::string(c.what).find("trend") != std::string::npos) sv.TrendId = {2, 7, 2};
    ASSERT_TRUE(g.engine.ops.call("RelizGameScript.MarkGame", {}).ok);
    const RelizGame& game = sv.releasedGames.back();
    const RatingReview* r = releaseScript.notes.find(game);
    ASSERT_NE(r, nullptr);
    ++released;
    EXPECT_EQ(r->number, static_cast<int>(released));
    EXPECT_EQ(r->fans, c.fans);

    // Exactly the rating on the game, not a near value: the steps are the ones applied.
    const market::RatingSteps st = r->steps();
    EXPECT_EQ(market::rawScoreOf(st), r->rawScore);
    EXPECT_EQ(market::ratingOf(r->rawScore, st), game.rate);
    EXPECT_EQ(r->rate, game.rate);
    EXPECT_EQ(r->scored, c.game.D + c.game.T > 0);
    EXPECT_EQ(r->halfPoints, (c.game.D + c.game.T) / 2);
    EXPECT_EQ(r->sizeDivisor, market::sizeDivisor(c.game.size));
    EXPECT_EQ(r->platformFit, market::platformFit(c.game.genre, c.game.platform));
    EXPECT_EQ(r->themeFit, market::themeFit(c.game.genre, c.game.theme));
    EXPECT_EQ(r->sliders, c.game.factor);
    EXPECT_EQ(r->repetition, repeat ? -0.05f : 0.0f);
    EXPECT_EQ(r->bestScore, c.best);  // the bar as it stood before this game moved it
    EXPECT_EQ(r->margin, market::scoreMargin(c.best, c.best2, c.studio));

    ASSERT_TRUE(
        g.engine.ops
            .call("RelizGameScript.OpenReviewOnSale", {std::to_string(sv.releasedGames.size() - 1)})
            .ok);
    EXPECT_TRUE(releaseScript.reviewKept);
    EXPECT_TRUE(releaseScript.ReviewCard.visible());
    const std::string card = cardText();
    if (r->scored) {
      EXPECT_NE(card.find("= " + std::to_string(r->halfPoints)), std::string::npos) << card;
      EXPECT_NE(card.find(textAt(L().themeNames, c.game.theme)), std::string::npos) << card;
    } else {
      EXPECT_NE(card.find(fillIn(L().ReviewTexts.NoPoints, {{"v", "1"}})), std::string::npos)
          << card;
    }
    if (repeat) {
      EXPECT_NE(card.find(fillIn(L().ReviewTexts.Repeated, {{"v", "-0.05"}})), std::string::npos);
    }
    if (r->trendHits) {
      EXPECT_EQ(r->trendHype, 80);
    }
    ASSERT_TRUE(g.engine.ops.call("RelizGameScript.CloseReview", {}).ok);
    EXPECT_FALSE(releaseScript.ReviewCard.visible());
  }
  // The top game rated 10 and moved the bar; its card says the rating was held at 10.
  EXPECT_EQ(g.sv().releasedGames[4].rate, 10);
  ASSERT_TRUE(g.engine.ops.call("RelizGameScript.OpenReviewOnSale", {"4"}).ok);
  EXPECT_NE(cardText().find(fillIn(L().ReviewTexts.Clamped, {{"v", "10"}})), std::string::npos);
}

TEST(RatingReview, EachStageShowsItsOwnSliderFitWhenTheyAddUpToTheGamesSum) {
  TestGame g;
  g.newCareer();
  auto& hook = MiniIndi::instance().hooks.stageFit;
  auto& releaseScript = RelizGameScript::instance();
  Save& sv = g.sv();
  // The development's stages, as it closes them, for the game it is making.
  auto stages = [&](const std::string& name, std::initializer_list<float> fits) {
    sv.GameConcept.nameGame = name, sv.GameConcept.genreId = 3;
    int s = 0;
    for (float f : fits) hook(s++, f);
  };
  stages("Лунный сад", {0.15f, 0.05f, -0.1f});
  const RelizGame& a = release(g, {.genre = 3, .D = 40, .T = 60, .factor = 0.15f + 0.05f - 0.1f});
  ASSERT_NE(releaseScript.notes.find(a), nullptr);
  EXPECT_EQ(releaseScript.notes.find(a)->stageSliders, (std::vector<float>{0.15f, 0.05f, -0.1f}));
  ASSERT_TRUE(g.engine.ops.call("RelizGameScript.OpenReviewOnSale", {"0"}).ok);
  const auto& tx = L().ReviewTexts;
  const std::string genre = textAt(L().genreNames, 3);
  const std::string card = cardText();
  EXPECT_NE(card.find(fillIn(tx.StageGreat, {{"stage", "1"}, {"genre", genre}, {"v", "+0.15"}})),
            std::string::npos)
      << card;
  EXPECT_NE(card.find(fillIn(tx.StagePoor, {{"stage", "3"}, {"genre", genre}, {"v", "-0.1"}})),
            std::string::npos);
  g.engine.ops.call("RelizGameScript.CloseReview", {});

  // Stages noted for another game, or that do not add up to the sum, are not this game's.
  struct Case {
    const char* what;
    std::string notedFor;
    std::vector<float> fits;
    float factor;
  } cases[] = {
      {"another game", "Другая", {0.15f, 0.15f, 0.15f}, 0.45f},
      {"a sum the stages do not make", "Игра", {0.15f, 0.15f, 0.15f}, 0.25f},
      {"stage 1 never noted", "Игра", {}, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sv.GameConcept.nameGame = c.notedFor, sv.GameConcept.genreId = 3;
    for (std::size_t s = 0; s < c.fits.size(); ++s) hook(static_cast<int>(s), c.fits[s]);
    if (c.fits.empty()) hook(1, 0.05f), hook(2, 0.15f);
    const RelizGame& b =
        release(g, {.genre = 3, .D = 40, .T = 61, .factor = c.factor, .name = "Игра"});
    const RatingReview* r = releaseScript.notes.find(b);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->stageSliders.empty());
    EXPECT_EQ(r->sliders, c.factor);
    g.engine.ops.call("RelizGameScript.OpenReviewOnSale",
                      {std::to_string(sv.releasedGames.size() - 1)});
    EXPECT_NE(cardText().find(tx.StagesNotKept.substr(0, 10)), std::string::npos);
    g.engine.ops.call("RelizGameScript.CloseReview", {});
  }
}

TEST(RatingReview, KeptThroughARestartAndFromTheHistory) {
  const std::filesystem::path dir =
      std::filesystem::current_path() / ("rating_review_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string store = (dir / "store.sqlite").string();
  RatingReview before;
  {
    TestGame g(1, PF_SOURCE_DATA_DIR, store);
    g.newCareer();
    const RelizGame& game =
        release(g, {.size = 2, .genre = 5, .theme = 7, .D = 70, .T = 30, .B = 9});
    before = *RelizGameScript::instance().notes.find(game);
    // A game released before the reviews were kept, already filed in the history.
    g.sv().statsPlayer.IndiList[0] = test::saleGame("Старая", 6.5f);
    g.sv().statsPlayer.indieCount = 1;
    g.session.lifecycle(Lifecycle::Quit);
  }
  {
    TestGame g(1, PF_SOURCE_DATA_DIR, store);
    g.session.openMenu();
    g.session.openGame();
    auto& releaseScript = RelizGameScript::instance();
    ASSERT_EQ(g.sv().releasedGames.size(), 1u);
    const RatingReview* r = releaseScript.notes.find(g.sv().releasedGames[0]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(fields::toJson(*r), fields::toJson(before));
    EXPECT_EQ(market::ratingOf(market::rawScoreOf(r->steps()), r->steps()),
              g.sv().releasedGames[0].rate);

    // The sales panel's rating opens the card, which holds the game while it is open.
    ToolBox::PauseAllGame(false);
    ASSERT_EQ(g.engine.ops.press(releaseScript.Panelgames[0]->ratingButton),
              ui::PressResult::Pressed);
    EXPECT_TRUE(releaseScript.reviewKept);
    EXPECT_TRUE(ToolBox::pauseBool);
    ASSERT_EQ(g.engine.ops.press(releaseScript.ReviewClose), ui::PressResult::Pressed);
    EXPECT_FALSE(ToolBox::pauseBool);

    // The history row of the old game opens a card that says its breakdown was not kept.
    auto& stats = PlayerStats::instance();
    ASSERT_TRUE(g.engine.ops.call("MenuManager.StatsPanelOpen", {"1"}).ok);
    ASSERT_TRUE(g.engine.ops.call("MenuManager.SelectVkladkaStats", {"1"}).ok);
    ASSERT_EQ(g.engine.ops.press(stats.PoolObjectIndi[0].ratingButton), ui::PressResult::Pressed);
    EXPECT_FALSE(releaseScript.reviewKept);
    EXPECT_TRUE(releaseScript.ReviewCard.active);
    EXPECT_EQ(cardText(), L().ReviewTexts.NotKept + "\n");
    g.engine.ops.call("RelizGameScript.CloseReview", {});
    EXPECT_TRUE(ToolBox::pauseBool);  // the statistics panel still holds the game

    // Slots and panels that hold no game: nothing opens, and the log says why.
    for (auto [op, args] : {std::pair<const char*, std::vector<std::string>>{
                                "RelizGameScript.OpenReviewOnSale", {"1"}},
                            {"RelizGameScript.OpenReviewOnSale", {"-1"}},
                            {"RelizGameScript.OpenReviewFiled", {"1", "1"}},
                            {"RelizGameScript.OpenReviewFiled", {"4", "0"}},
                            {"RelizGameScript.OpenReviewFiled", {"2", "10"}}}) {
      const auto logged = g.engine.log.lines().size();
      g.engine.ops.call(op, args);
      EXPECT_FALSE(releaseScript.ReviewCard.active) << op;
      ASSERT_GT(g.engine.log.lines().size(), logged);
      EXPECT_NE(g.engine.log.lines().back().find(op), std::string::npos);
    }
  }
  std::filesystem::remove_all(dir);
}

TEST(RatingReview, AReviewThatCannotBeStoredIsToldAndKeptForTheNextWrite) {
  TestGame g;
  g.newCareer();
  ASSERT_TRUE(g.engine.store.exec("PRAGMA query_only=1"));
  const RelizGame& game = release(g, {.D = 20, .T = 30});
  // The reviews go to the store's writer; its failure is told with the next frame's look.
  EXPECT_FALSE(g.engine.store.flush());
  PlayerSaves::instance().checkStore();
  EXPECT_EQ(PlayerSaves::instance().saveFault(), StoreFault::ReadOnly);
  EXPECT_FALSE(PlayerSaves::instance().saveWarning().empty());
  ASSERT_NE(RelizGameScript::instance().notes.find(game), nullptr);  // still on the card
  ASSERT_TRUE(g.engine.store.exec("PRAGMA query_only=0"));
  g.days(1);  // the day's write of the career takes the reviews along
  g.engine.store.flush();
  PlayerSaves::instance().checkStore();
  EXPECT_EQ(PlayerSaves::instance().saveFault(), StoreFault::None);
  RatingNotes stored;
  ASSERT_TRUE(fields::fromJson(g.engine.store.get(RatingNotes::kKey).value_or(""), stored));
  ASSERT_EQ(stored.games.size(), 1u);  // not lost
  EXPECT_EQ(stored.games[0].nameGame, game.nameGame);
}

TEST(RatingReview, OnlyTheGamesStillKnownKeepTheirReviews) {
  TestGame g;
  g.newCareer();
  auto& releaseScript = RelizGameScript::instance();
  release(g, {.D = 20, .T = 30, .name = "Первая"});
  release(g, {.D = 21, .T = 30, .name = "Вторая"});
  EXPECT_EQ(releaseScript.notes.games.size(), 2u);
  releaseScript.retireOldestGame();  // the first left the market without being filed
  release(g, {.D = 22, .T = 30, .name = "Третья"});
  ASSERT_EQ(releaseScript.notes.games.size(), 2u);
  EXPECT_EQ(releaseScript.notes.games[0].nameGame, "Вторая");
  EXPECT_EQ(releaseScript.notes.games[1].nameGame, "Третья");
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

TEST(RatingReview, TheCareerChartListsGamesInTheOrderTheyCameOutWithTheirFans) {
  TestGame g;
  g.newCareer();
  Save& sv = g.sv();
  // A game from before the reviews were kept, filed with a low rating.
  sv.statsPlayer.IndiList[0] = test::saleGame("Старая", 1.5f);
  sv.statsPlayer.indieCount = 1;
  PlayerStats::instance().Data.Fans = 500;
  release(g, {.D = 10, .T = 18, .name = "Первая"});
  PlayerStats::instance().Data.Fans = 9000;
  release(g, {.genre = 1, .D = 12, .T = 20, .name = "Вторая"});
  // The first one leaves the market and is filed above the old one, rated higher; the chart
  // still puts the old game first.
  ASSERT_GT(sv.releasedGames[0].rate, 1.5f);
  sv.statsPlayer.IndiList[1] = sv.statsPlayer.IndiList[0];
  sv.statsPlayer.IndiList[0] = sv.releasedGames[0];
  sv.statsPlayer.indieCount = 2;
  RelizGameScript::instance().retireOldestGame();
  auto& stats = PlayerStats::instance();
  stats.ViewCareerChart();
  ASSERT_EQ(stats.CareerChart.size(), 3u);
  EXPECT_EQ(stats.CareerChart[0].nameGame, "Старая");
  EXPECT_EQ(stats.CareerChart[0].fans, -1);  // not known
  EXPECT_EQ(stats.CareerChart[1].nameGame, "Первая");
  EXPECT_EQ(stats.CareerChart[1].fans, 500);
  EXPECT_FALSE(stats.CareerChart[1].onSale);
  EXPECT_EQ(stats.CareerChart[2].nameGame, "Вторая");
  EXPECT_EQ(stats.CareerChart[2].number, 2);
  EXPECT_EQ(stats.CareerChart[2].fans, 9000);
}

}  // namespace
}  // namespace pf

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "market/reliz_game_script.h"
#include "market_fixture.h"
#include "player/player_stats.h"
#include "state/lang_manager.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::newsWith;
using test::saleGame;
using test::smsWith;
using test::TestGame;

// A career with the given games on sale, their panels made as at a game start.
void onSale(TestGame& g, std::vector<RelizGame> games) {
  g.newCareer();
  g.autoclose = true;
  Save& sv = g.sv();
  sv.platformProc = {40, 20, 20, 10, 10, 0, 0, 0, 0, 0, 0};
  sv.TrendId = {41, 41, 41};
  sv.releasedGames = std::move(games);
  sv.isGameReleased = true;
  RelizGameScript::instance().showReleaseInfo();
}

// The last frame of a sales week: one more frame ends the day and settles the week.
RelizGame atWeekEnd(RelizGame g, int week, float downloads) {
  g.CountWeek = week;
  g.CountDay = 6;
  g.TimeDelay = 4.99f;
  g.weeklyDownloads[static_cast<std::size_t>(week)] = downloads;
  g.totalDownloads += downloads;
  g.maxWeeklyDownloads = std::max(g.maxWeeklyDownloads, downloads);
  return g;
}

TEST(Sales, WeekSettlementPaysTheWholeDownloads) {
  TestGame g;
  onSale(g, {atWeekEnd(saleGame("Сад", 7), 0, 1000.7f)});
  auto& stats = PlayerStats::instance();
  const auto money0 = stats.Data.Money.value();
  const auto all0 = g.sv().statsPlayer.allMoney;
  g.frames(0.02f);
  const RelizGame& game = g.sv().releasedGames[0];
  EXPECT_EQ(game.CountWeek, 1);
  EXPECT_EQ(game.CountDay, 0);
  EXPECT_EQ(game.weeklyDownloads[0], 1000);
  EXPECT_EQ(game.maxWeeklyDownloads, 1000);
  EXPECT_GE(game.Money, 900);   // 1000 x (1.0 - 0.1)
  EXPECT_LE(game.Money, 1150);  // 1000 x (1.0 + 0.15)
  EXPECT_EQ(stats.Data.Money.value(), money0 + game.Money);
  EXPECT_EQ(g.sv().statsPlayer.moneyGame, game.Money);
  EXPECT_EQ(g.sv().statsPlayer.allMoney, all0 + game.Money);
  EXPECT_EQ(
      smsWith(PushSent::instance(), "<color=#30B454>+" + std::to_string(game.Money) + "</color>"),
      1);
  // The frame sells into the new week: 50 hype x 0.695 x 7 x 10 x 40 / 420 x 0.02, hype drifted a
  // little.
  EXPECT_NEAR(game.weeklyDownloads[1], 49 * 0.695f * 7 * 10 * 40 / 420 * 0.02f, 1.0f);
  EXPECT_FLOAT_EQ(game.totalDownloads, 1000 + game.weeklyDownloads[1]);
  const SalesPanel& p = *RelizGameScript::instance().Panelgames[0];
  EXPECT_FLOAT_EQ(p.bars[1].fill, game.weeklyDownloads[1] / 1000);
  EXPECT_EQ(p.hype.text, "Ажиотаж: 50");
}

// The live texts are only written again when a number they show changes: they must still follow
// every change of the rounded numbers, and of the language.
TEST(Sales, LiveTextsFollowTheirNumbersAndTheLanguage) {
  TestGame g;
  onSale(g, {saleGame("Сад", 7)});
  const SalesPanel& p = *RelizGameScript::instance().Panelgames[0];
  const RelizGame& game = g.sv().releasedGames[0];
  auto expected = [&](const std::string& label) {
    const auto whole = [](float v) { return std::to_string(std::llround(v)); };
    return std::pair{whole(game.weeklyDownloads[0]) + " / " + whole(game.totalDownloads),
                     label + whole(game.hype)};
  };
  for (int i = 0; i < 120; ++i) {
    g.frames(0.05f);
    ASSERT_EQ(std::pair(p.downloads.text, p.hype.text), expected("Ажиотаж: ")) << "frame " << i;
  }
  LangManager::instance().choose("en_US");
  LangManager::instance().LangLoad();
  g.frames(0.05f);
  EXPECT_EQ(std::pair(p.downloads.text, p.hype.text), expected(L().Messages.Market.Hype));
  EXPECT_NE(L().Messages.Market.Hype, "Ажиотаж: ");
}

TEST(Sales, PlatformWithoutMarketShareSellsNothingAndPaysNoSms) {
  TestGame g;
  onSale(g, {saleGame("Никому", 9, 5)});  // platform 5 holds 0 %
  g.frames(0.5f, 80);                     // a sales week and a bit
  const RelizGame& game = g.sv().releasedGames[0];
  EXPECT_EQ(game.CountWeek, 1);
  EXPECT_EQ(game.totalDownloads, 0);
  EXPECT_EQ(game.Money, 0);
  EXPECT_EQ(g.sv().statsPlayer.moneyGame, 0);
  EXPECT_EQ(smsWith(PushSent::instance(), "Начисление"), 0);
  EXPECT_EQ(RelizGameScript::instance().Panelgames[0]->bars[0].fill,
            0);  // nothing sold: an empty bar
}

TEST(Sales, HypeStaysWithinItsBounds) {
  struct Case {
    float hype;
    bool rising;
    bool campaigns;
    float after;
  } cases[] = {{1.2f, false, false, 1}, {499, true, true, 500}, {1, false, false, 1}};
  for (const auto& c : cases) {
    TestGame g;
    RelizGame game = saleGame("Шум", 5);
    game.hype = c.hype;
    game.hypeRising = c.rising;
    if (c.campaigns)
      for (std::size_t s = 0; s < 4; ++s) game.Adboost[s] = true, game.TimeAdboost[s] = 100;
    onSale(g, {game});
    g.frames(0.1f, 40);  // within one sales day: the drift keeps its direction
    EXPECT_FLOAT_EQ(g.sv().releasedGames[0].hype, c.after) << c.hype;
  }
}

TEST(Sales, CampaignPricesRiseAndRefusalsChangeNothing) {
  TestGame g;
  onSale(g, {saleGame("Реклама", 6)});
  auto& r = RelizGameScript::instance();
  auto& stats = PlayerStats::instance();
  auto& sv = g.sv();
  stats.Data.Money = 4LL * r.AdboostPtr[0].price;  // three purchases: 1.0 + 1.2 + 1.4 prices
  sv.delayStudioDelay = -1;  // the studio's offer, which money like that brings, was made before
  const auto base = r.AdboostPtr[0].price;
  ASSERT_GT(r.AdboostPtr[0].Time, 0);
  ASSERT_GT(r.AdboostPtr[0].Timedelay, 0);

  auto money = [&stats] { return stats.Data.Money.value(); };
  std::int64_t spent = 0;
  for (float factor : {1.0f, 1.2f, 1.4f}) {  // the third purchase costs 1.4 times the price
    auto before = money();
    const std::int64_t shown = r.Panelgames[0]->campaign[0].price;  // the price on the tile
    r.PressIdAdBoost("0000");
    const auto cost = static_cast<std::int64_t>(static_cast<float>(base) * factor);
    EXPECT_EQ(before - money(), cost) << factor;
    EXPECT_EQ(shown, cost) << factor;
    spent += cost;
    EXPECT_TRUE(sv.releasedGames[0].Adboost[0]);
    before = money();
    r.PressIdAdBoost("0000");  // running: nothing
    EXPECT_EQ(money(), before);
    g.frames(0.5f, static_cast<int>(r.AdboostPtr[0].Time / 0.5f) + 2);
    EXPECT_TRUE(sv.releasedGames[0].CooldownTime[0]);
    before = money();
    r.PressIdAdBoost("0000");  // cooling down: nothing
    EXPECT_EQ(money(), before);
    g.frames(0.5f, static_cast<int>(r.AdboostPtr[0].Timedelay / 0.5f) + 2);
    EXPECT_FALSE(sv.releasedGames[0].CooldownTime[0]);
  }
  EXPECT_EQ(sv.releasedGames[0].minusMoney, 1000 + spent);
  EXPECT_EQ(r.Panelgames[0]->price[0].text,
            "-" + std::to_string(static_cast<std::int64_t>(static_cast<float>(base) *
                                                           sv.releasedGames[0].adBoostPrice[0])));

  // Slot 1 waits for its book; then it is for sale.
  const auto before = stats.Data.Money.value();
  r.PressIdAdBoost("0001");
  EXPECT_EQ(stats.Data.Money.value(), before);
  EXPECT_TRUE(r.Panelgames[0]->lock[1].active);
  sv.unlockSkillLitra[1] = kLitraFullValue[1];
  r.UpdateAdboost(0);
  EXPECT_FALSE(r.Panelgames[0]->lock[1].active);
  EXPECT_EQ(r.Panelgames[0]->price[1].text, "-" + std::to_string(r.AdboostPtr[1].price));

  // Too little money: the message and the alert, nothing charged, the slot stays ready.
  stats.Data.Money = r.AdboostPtr[1].price - 1;
  g.autoclose = false;
  r.PressIdAdBoost("0001");
  EXPECT_EQ(stats.Data.Money.value(), r.AdboostPtr[1].price - 1);
  EXPECT_FALSE(sv.releasedGames[0].Adboost[1]);
  EXPECT_EQ(newsWith(PushSent::instance(), "средства не позволят"), 1);
  EXPECT_EQ(g.engine.audio.last(), "attention");
  // Money equal to the price is enough.
  stats.Data.Money = r.AdboostPtr[1].price;
  r.PressIdAdBoost("0001");
  EXPECT_EQ(stats.Data.Money.value(), 0);
  EXPECT_TRUE(sv.releasedGames[0].Adboost[1]);

  for (const char* bad : {"", "001", "00001", "0x01", "0004", "0100", "-001"}) {
    const std::string before2 = fields::refTo(sv.releasedGames).json();
    r.PressIdAdBoost(bad);
    EXPECT_EQ(fields::refTo(sv.releasedGames).json(), before2) << bad;
  }
}

TEST(Sales, LastSettlementAndEndOfSalesShareAFrameAndTheOtherPanelMovesUp) {
  TestGame g;
  RelizGame older = atWeekEnd(saleGame("Старая", 8), 11, 2000);
  older.Money = 30000;
  older.totalDownloads = 50000.5f;
  RelizGame newer = saleGame("Новая", 6);
  newer.CountWeek = 3;
  newer.TimeDelay = 1;
  onSale(g, {older, newer});
  auto& r = RelizGameScript::instance();
  auto& ops = g.engine.ops;
  g.autoclose = false;
  g.frames(0.02f);

  Save& sv = g.sv();
  ASSERT_EQ(sv.releasedGames.size(), 1u);
  EXPECT_EQ(sv.releasedGames[0].nameGame, "Новая");
  EXPECT_FLOAT_EQ(sv.releasedGames[0].TimeDelay, 1);  // moved to index 0 in this frame: skipped it
  EXPECT_TRUE(sv.isGameReleased);
  ASSERT_EQ(r.Panelgames.size(), 1u);
  EXPECT_EQ(r.Panelgames[0]->name.text, "Новая");
  EXPECT_EQ(r.Panelgamesbools.size(), 1u);
  EXPECT_EQ(r.Grafic.size(), 1u);
  const std::int64_t money = sv.statsPlayer.IndiList[0].Money;
  EXPECT_GE(money, 30000 + 1800);
  EXPECT_EQ(sv.statsPlayer.IndiList[0].nameGame, "Старая");
  EXPECT_EQ(sv.statsPlayer.IndiList[0].CountWeek, 12);
  EXPECT_EQ(sv.statsPlayer.indieCount, 1);
  EXPECT_EQ(sv.statsPlayer.maxMoney, money);
  EXPECT_EQ(sv.statsPlayer.maxDownloads, 50000);
  EXPECT_EQ(sv.achievementUnlocked[0].value, money);
  EXPECT_TRUE(sv.achievementUnlocked[0].completed);
  EXPECT_EQ(sv.achievementUnlocked[10].value, 50000);
  auto& push = PushSent::instance();
  EXPECT_EQ(newsWith(push, "<color=#1A7EA7>Старая</color> снята с продаж"), 1);
  EXPECT_EQ(newsWith(push, "принесла своему создателю <color=#30B454>" + std::to_string(money) +
                               "</color> денег. Надеемся, она уже окупилась! Скачиваний: "
                               "<color=#0C9CDB>50000</color>"),
            1);

  // The remaining panel's buttons act on index 0 now.
  SalesPanel& p = *r.Panelgames[0];
  EXPECT_EQ(p.campaign[0].args, std::vector<std::string>{"0000"});
  EXPECT_EQ(ops.press(p.campaign[0]), ui::PressResult::Hidden);  // the drawer is shut
  ASSERT_EQ(ops.press(p.drawerButton), ui::PressResult::Pressed);
  EXPECT_EQ(p.animator.lastTrigger, "Open");
  EXPECT_TRUE(r.Panelgamesbools[0]);
  PlayerStats::instance().Data.Money = r.AdboostPtr[0].price;
  ASSERT_EQ(ops.press(p.campaign[0]), ui::PressResult::Pressed);
  ASSERT_TRUE(ops.confirmation.card.visible());  // all the money, and above 100,000: it asks
  ASSERT_EQ(ops.press(ops.confirmation.yes), ui::PressResult::Pressed);
  EXPECT_TRUE(sv.releasedGames[0].Adboost[0]);
  ops.press(p.drawerButton);
  EXPECT_EQ(p.animator.lastTrigger, "Close");
  EXPECT_FALSE(r.Panelgamesbools[0]);

  // The last game leaves: nothing is on sale any more.
  while (push.isNews) push.CloseNews();
  sv.releasedGames[0] = atWeekEnd(sv.releasedGames[0], 11, 10);
  g.frames(0.02f);
  EXPECT_TRUE(sv.releasedGames.empty());
  EXPECT_FALSE(sv.isGameReleased);
  EXPECT_TRUE(r.Panelgames.empty());
}

TEST(Sales, PanelsComeBackAtGameStart) {
  TestGame g;
  g.newCareer();
  Save& sv = g.sv();
  RelizGame a = saleGame("Первая", 7.3f, 1);
  a.CountWeek = 2;
  a.weeklyDownloads[0] = 400, a.weeklyDownloads[1] = 800, a.weeklyDownloads[2] = 200.4f;
  a.maxWeeklyDownloads = 800, a.totalDownloads = 1400.4f;
  a.hype = 12.5f;
  sv.releasedGames = {a, saleGame("Вторая", 5)};
  sv.isGameReleased = true;
  g.session.openGame();  // a new game screen over the stored career
  auto& r = RelizGameScript::instance();
  ASSERT_EQ(r.Panelgames.size(), 2u);
  const SalesPanel& p = *r.Panelgames[0];
  EXPECT_EQ(p.name.text, "Первая");
  EXPECT_EQ(p.downloads.text, "200 / 1400");
  EXPECT_EQ(p.hype.text, "Ажиотаж: 12.5");
  EXPECT_EQ(p.rating.text, "3.7");
  EXPECT_FLOAT_EQ(p.bars[1].fill, 1);
  EXPECT_FLOAT_EQ(p.bars[2].fill, 200.4f / 800);
  EXPECT_EQ(p.bars[3].fill, 0);
  EXPECT_FALSE(r.Panelgamesbools[0]);
  EXPECT_EQ(r.Panelgames[1]->campaign[3].args, std::vector<std::string>{"0013"});
  EXPECT_EQ(r.Panelgames[1]->drawerButton.args, std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace pf

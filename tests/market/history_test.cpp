/*
 * Follows a game from the end of its sales into the player's history and statistics. The first
 * test drives the filing function on plain lists. The next two put games on sale by hand, call
 * showReleaseInfo and then SetGameHistory, and check the saved lists, the rows drawn from them,
 * and what the third and fifth releases set off. The last opens, switches and closes the
 * statistics panel through its buttons. The scripts and panels are singletons, so each test that
 * uses them first builds a TestGame and starts a career.
 */
#include "market/history.h"

#include <gtest/gtest.h>

#include "market/reliz_game_script.h"
#include "market/statistics_panel.h"
#include "market_fixture.h"
#include "player/player_stats.h"
#include "state/toolbox.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::newsWith;
using test::saleGame;
using test::TestGame;

// Reduces a list to its names in slot order, so one comparison checks both which games were kept
// and how they are ranked.
std::vector<std::string> names(const std::vector<RelizGame>& list) {
  std::vector<std::string> out;
  for (const auto& g : list) out.push_back(g.nameGame);
  return out;
}

TEST(History, KeepsTenGamesByRatingAndTheNewestReplacesTheLowest) {
  std::vector<RelizGame> list(10);
  // The same counter goes into every call and is moved on by it. Since it stops at 9, it cannot
  // tell nine filed games from ten.
  int count = 0;
  const float rates[] = {5, 8, 3, 8, 9, 1.5f, 7, 6, 2, 4};
  for (int i = 0; i < 10; ++i)
    market::fileInHistory(list, count, saleGame("g" + std::to_string(i), rates[i]));
  EXPECT_EQ(count, 9);  // the counter stops at 9 while the list holds ten
  // Equal ratings stay in the order they were filed (g1 before g3).
  EXPECT_EQ(names(list),
            (std::vector<std::string>{"g4", "g1", "g3", "g6", "g7", "g0", "g9", "g2", "g8", "g5"}));

  // An eleventh game rated below all ten still enters, in place of the lowest.
  market::fileInHistory(list, count, saleGame("low", 1));
  EXPECT_EQ(count, 9);
  EXPECT_EQ(list[9].nameGame, "low");
  EXPECT_EQ(list[8].nameGame, "g8");
  // The 10 pushes out "low", now the lowest at 1, and enters at the front. The others move down
  // one slot, so g8 goes from slot 8 to slot 9.
  market::fileInHistory(list, count, saleGame("top", 10));
  EXPECT_EQ(list[0].nameGame, "top");
  EXPECT_EQ(list[9].nameGame, "g8");

  // Ten equal ratings: the newcomer is not filed.
  std::vector<RelizGame> same(10);
  int c = 0;
  for (int i = 0; i < 10; ++i) market::fileInHistory(same, c, saleGame("s" + std::to_string(i), 6));
  // A rating of 9 beats all ten 6s, yet the list must come back unchanged: a full list of equals
  // has no single lowest game to give up.
  market::fileInHistory(same, c, saleGame("new", 9));
  EXPECT_EQ(names(same),
            (std::vector<std::string>{"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9"}));
}

TEST(History, EndedGameIsFiledByItsSizeAndTheRowsShowIt) {
  TestGame g;
  g.newCareer();
  Save& sv = g.sv();
  RelizGame game = saleGame("Средняя", 7.25f, 3, 2);
  for (int w = 0; w < 12; ++w)
    game.weeklyDownloads[static_cast<std::size_t>(w)] = static_cast<float>(100 * (w + 1));
  // The totals are set by hand to agree with the weeks: 100 + 200 + ... + 1200 = 7800, with a peak
  // of 1200. Week 1 is then 100 / 1200 = 1/12 of the peak, the fill expected of the first bar
  // below.
  game.maxWeeklyDownloads = 1200, game.totalDownloads = 7800, game.Money = 9000,
  game.minusMoney = 2500;
  // Two games are on sale, so the test can tell that only the first is filed and removed while the
  // second stays.
  sv.releasedGames = {game, saleGame("Другая", 4)};
  sv.isGameReleased = true;
  auto& r = RelizGameScript::instance();
  r.showReleaseInfo();
  r.SetGameHistory();
  // Size 2 belongs in the medium list; the small games' counter must stay at 0.
  EXPECT_EQ(sv.statsPlayer.mediumCount, 1);
  EXPECT_EQ(sv.statsPlayer.MediumList[0].nameGame, "Средняя");
  EXPECT_EQ(sv.statsPlayer.indieCount, 0);
  ASSERT_EQ(sv.releasedGames.size(), 1u);
  EXPECT_EQ(r.Panelgames.size(), 1u);

  auto& stats = PlayerStats::instance();
  // The rows are read only after this call, which fills them from the saved lists. Slots without a
  // game stay inactive.
  stats.ViewGameStats();
  const HistoryRow& row = stats.PoolObjectMedium[0];
  EXPECT_TRUE(row.root.active);
  EXPECT_FALSE(stats.PoolObjectMedium[1].root.active);
  EXPECT_FALSE(stats.PoolObjectIndi[0].root.active);
  EXPECT_EQ(row.texts[3].text, "Средняя");
  // 7.25 is exact in binary, so this fixes how a half is rounded: up to 7.3, not to the even 7.2.
  EXPECT_EQ(row.texts[5].text, "7.3");
  EXPECT_EQ(row.texts[6].text, "7800");
  EXPECT_EQ(row.texts[7].text, "9000/<color=#C93131>2500</color>");
  EXPECT_EQ(row.texts[10].text, "1");
  // Eleven bars for weeks 1 to 11; the twelfth week has none.
  for (int w = 0; w < 11; ++w)
    EXPECT_FLOAT_EQ(row.images[static_cast<std::size_t>(9 + w)].fill, (w + 1) / 12.0f);
  EXPECT_EQ(row.images[20].sprite, 4);  // platform 3's icon
  // Sizes count from 1 and the sprites from 0, so size 2 takes sprite 1.
  EXPECT_EQ(row.images[21].sprite, stats.Sizesprite[1]);
}

TEST(History, ThirdGameAsksForAReviewAndFifthOpensTheStatistics) {
  // 4 is the control that must set off neither event. Coming after 5, it also shows that an open
  // statistics panel does not carry over into the next game.
  for (int released : {3, 5, 4}) {
    TestGame g;
    g.newCareer("Вера");
    Save& sv = g.sv();
    sv.statsPlayer.gamesReleased = released;
    sv.releasedGames = {saleGame("Игра", 5)};
    sv.isGameReleased = true;
    auto& r = RelizGameScript::instance();
    r.showReleaseInfo();
    r.SetGameHistory();
    // The greeting with the player's name marks the request, so the career is started with a known
    // name.
    EXPECT_EQ(newsWith(PushSent::instance(), "Привет, <size=18>Вера!</size>"),
              released == 3 ? 1 : 0);
    EXPECT_EQ(StatisticsPanel::instance().StatsPanel.active, released == 5);
    if (released == 5) {
      EXPECT_EQ(StatisticsPanel::instance().openStatsTab, 3);
      EXPECT_TRUE(StatisticsPanel::instance().statsPages[3].active);
      EXPECT_FALSE(StatisticsPanel::instance().statsPages[0].active);
      EXPECT_TRUE(ToolBox::pauseBool);
      ASSERT_EQ(PlayerStats::instance().CareerChart.size(), 1u);  // the game whose sales just ended
      EXPECT_EQ(PlayerStats::instance().CareerChart[0].nameGame, "Игра");
    }
  }
}

TEST(Statistics, PanelPausesHidesTheFlatAndShowsTotals) {
  TestGame g;
  g.newCareer();
  auto& menu = MenuManager::instance();
  auto& stats = PlayerStats::instance();
  auto& ops = g.engine.ops;
  ASSERT_TRUE(menu.flatScreen.active);
  ASSERT_EQ(ops.press(StatisticsPanel::instance().statsOpenButton), ui::PressResult::Pressed);
  EXPECT_TRUE(StatisticsPanel::instance().StatsPanel.active);
  EXPECT_TRUE(ToolBox::pauseBool);
  EXPECT_FALSE(menu.flatScreen.active);
  EXPECT_EQ(stats.gameCount.text, "Создано игры:\n<color=#0C9CDBFF><size=60>0</size></color>");
  // With no game released the averages must read 0, although the number of games they are divided
  // by is 0.
  EXPECT_EQ(stats.AvageRate.text, "Средняя оценка:\n<color=#A0C15AFF><size=60>0</size></color>");
  EXPECT_EQ(stats.AvageMoney.text, "Ср. доход с игры:\n<color=#30B454FF><size=60>0</size></color>");

  auto& st = g.sv().statsPlayer;
  // avergRate and moneyGame hold sums over all games, and the panel divides them by gamesReleased:
  // 20.5 / 3 shows as 6.83 and 10000 / 3 as 3333.
  st.gamesReleased = 3, st.avergRate = 20.5f, st.moneyGame = 10000, st.maxMoney = 6000,
  st.maxDownloads = 7000;
  st.allMoney = 25000, st.freelanceMoney = 4000;
  ASSERT_EQ(ops.press(StatisticsPanel::instance().statsTabButtons[1]), ui::PressResult::Pressed);
  EXPECT_EQ(StatisticsPanel::instance().StatsShapki[1].sprite,
            StatisticsPanel::instance().SpriteStats[1]);
  EXPECT_EQ(StatisticsPanel::instance().StatsShapki[0].sprite,
            StatisticsPanel::instance().SpriteStats[0]);
  // The totals changed while the panel was open. Leaving the first tab and coming back must show
  // the new values, not the zeros read above.
  ops.press(StatisticsPanel::instance().statsTabButtons[0]);
  EXPECT_EQ(stats.AvageRate.text, "Средняя оценка:\n<color=#A0C15AFF><size=60>6.83</size></color>");
  EXPECT_EQ(stats.AvageMoney.text,
            "Ср. доход с игры:\n<color=#30B454FF><size=60>3333</size></color>");
  EXPECT_EQ(stats.MaxMoneyGame.text,
            "MAX. доход с игры:\n<color=#30B454FF><size=60>6000</size></color>");
  EXPECT_EQ(stats.AllMoney.text,
            "Всего заработано: <color=#30B454FF><size=55>25000</size></color>");
  EXPECT_EQ(stats.AllMoneyFrill.text,
            "Заработано с фриланса: <color=#30B454FF><size=55>4000</size></color>");
  EXPECT_EQ(stats.maxDownloadsText.text,
            "Максимальное скачивание с игры:\n<color=#0C9CDBFF><size=60>7000</size></color>");
  EXPECT_TRUE(stats.gameCount.visible());

  ASSERT_EQ(ops.press(StatisticsPanel::instance().statsCloseButton), ui::PressResult::Pressed);
  EXPECT_FALSE(StatisticsPanel::instance().StatsPanel.active);
  EXPECT_FALSE(ToolBox::pauseBool);
  // Closing undoes both effects of opening: the pause ends and the flat returns, with the studio
  // screen left off.
  EXPECT_TRUE(menu.flatScreen.active);
  EXPECT_FALSE(menu.studioScreen.active);
}

}  // namespace
}  // namespace pf

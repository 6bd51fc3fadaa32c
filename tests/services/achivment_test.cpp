/*
 * Checks the achievements panel and the local fan ranking on a fresh career. Both tests change
 * career or player data directly, refresh the panel through the daily step, the menu or a
 * registered tab operation, and then read the resulting texts, visibility and order. The panel,
 * menu and player data are shared instances, so a new career is started before they are used.
 */
#include <gtest/gtest.h>

#include "player/player_stats.h"
#include "services/achievements.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::TestGame;

TEST(AchievementsPanel, StateTextsShowProgressOrOpened) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  auto& a = Achivment::instance();
  sv.achievementUnlocked[11].value = 40;
  // A completed entry shows the opened text, so its value of 1 does not appear.
  sv.achievementUnlocked[6] = {true, 1};
  sv.tutors[0] = false;  // before the first tutorial ends nothing is written
  a.updateAchievements();
  EXPECT_EQ(a.Rows[11].state.text, "");
  sv.tutors[0] = true;
  g.days(1);  // the clock's daily step
  EXPECT_EQ(a.Rows[11].state.text, "40/100");
  EXPECT_EQ(a.Rows[6].state.text, "Открыто");
  EXPECT_EQ(a.Rows[15].state.text, "0/58000000");

  // Opening the panel completes what reached its target and shows it at once.
  sv.achievementUnlocked[11].value = 100;
  MenuManager::instance().achievementPanel();
  EXPECT_TRUE(sv.achievementUnlocked[11].completed);
  EXPECT_EQ(a.Rows[11].state.text, "Открыто");
  EXPECT_TRUE(a.AchPage.visible());
  EXPECT_FALSE(a.LeadersPage.visible());
}

TEST(AchievementsPanel, LocalRankingPlacesThePlayer) {
  // Place 0 is the top: 64010 fans still rank last, while 64011 pass one rival.
  struct Case {
    std::int64_t fans;
    int place;  // among the ten rows, from 0
  } cases[] = {{0, 9}, {64010, 9}, {64011, 8}, {700001, 6}, {57000000, 0}, {99000000, 0}};
  TestGame g;
  g.newCareer();
  auto& a = Achivment::instance();
  MenuManager::instance().achievementPanel();
  for (const Case& c : cases) {
    PlayerStats::instance().Data.Fans = c.fans;
    ASSERT_TRUE(Engine::instance().ops.call("Achivment.VkladkiAch", {"false"}).ok);
    EXPECT_TRUE(a.LeadersPage.visible());
    EXPECT_FALSE(a.AchPage.visible());
    EXPECT_EQ(a.VkHeaders[1].color, Achivment::ColorVk[1]);
    EXPECT_EQ(a.playerOrder, c.place) << c.fans;
    EXPECT_EQ(a.PosPlayerLeaders.text, std::to_string(c.place + 1));
    EXPECT_EQ(a.FansPlayerLeaders.text, "Фанатов: " + std::to_string(c.fans));
    // The rivals keep their order around the player's row; every place is taken once.
    std::vector<int> seen(10, 0);
    // The player is counted first, so after the rivals a 0 means a gap and a 2 a clash.
    seen[static_cast<std::size_t>(c.place)]++;
    for (std::size_t i = 0; i < a.Leaders.size(); ++i) {
      const int o = a.Leaders[i].order;
      seen[static_cast<std::size_t>(o)]++;
      // Rivals from the player's place on shift down by one: with place 8, index 7 keeps order 7
      // and index 8 gets 9.
      EXPECT_EQ(o, static_cast<int>(i) + (static_cast<int>(i) >= c.place)) << c.fans;
      EXPECT_EQ(a.Leaders[i].LeadersTE.text, std::to_string(o + 1));
    }
    EXPECT_EQ(seen, std::vector<int>(10, 1)) << c.fans;
  }
  a.showAchievementsPage(true);
  EXPECT_EQ(a.VkHeaders[0].color, Achivment::ColorVk[1]);
  EXPECT_EQ(a.VkHeaders[1].color, Achivment::ColorVk[0]);
}

}  // namespace
}  // namespace pf

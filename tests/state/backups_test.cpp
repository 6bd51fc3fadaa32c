// Backups: the career as each in-game month began, and every set-aside copy, listed in the
// settings and restored only after the player confirms.
#include <gtest/gtest.h>

#include "engine/fields.h"
#include "player/player_stats.h"
#include "player/times.h"
#include "services/start_menu.h"
#include "state/calendar.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "test_game.h"

namespace pf {
namespace {

using test::TestGame;

std::vector<std::string> keysWith(TestGame& g, const char* prefix) {
  std::vector<std::string> out;
  for (auto& k : g.engine.store.keys())
    if (k.rfind(prefix, 0) == 0) out.push_back(k);
  return out;
}

// A career that lives through `months` month starts, the money telling them apart.
void liveMonths(TestGame& g, int months) {
  g.newCareer("Марк");
  g.autoclose = true;
  for (int m = 0; m < months; ++m) {
    Save& s = g.sv();
    s.day = kMonthDays[static_cast<std::size_t>(s.month - 1)];
    for (int guard = 0; guard < 60 && g.sv().day != 1; ++guard) g.frames(1.0f);
    ASSERT_EQ(g.sv().day, 1);
    PlayerStats::instance().Data.Money = 1000 + m;  // the next copy holds it as its month begins
  }
  g.engine.store.flush();
}

TEST(Backups, TheLastFiveMonthStartsAreKept) {
  TestGame g;
  g.engine.system.overrideTime({2026, 12, 25, 15, 0, 0});
  liveMonths(g, 7);
  const auto keys = keysWith(g, PlayerSaves::kMonthPrefix);
  ASSERT_EQ(keys.size(), PlayerSaves::kMonthsKept);
  // The oldest two went; the newest is the month just begun (20/12/06 + 7 month starts).
  EXPECT_EQ(keys.back(), "SavesGame.month.20261225-150000.0007-07");
  EXPECT_EQ(keys.front(), "SavesGame.month.20261225-150000.0007-03");
  Save newest;
  ASSERT_TRUE(fields::fromJson(g.engine.store.get(keys.back()).value_or(""), newest));
  EXPECT_EQ(newest.namePlayer, "Марк");
  EXPECT_EQ(newest.day, 1);
}

TEST(Backups, TheSettingsListThemAndRestoreOnlyAfterAYes) {
  TestGame g;
  g.engine.system.overrideTime({2026, 12, 25, 15, 0, 0});
  liveMonths(g, 2);
  g.session.lifecycle(Lifecycle::Quit);
  const std::string current = g.engine.store.get("SavesGame").value_or("");
  g.engine.system.overrideTime({2026, 12, 26, 9, 30, 0});
  g.session.openMenu();
  auto& m = StartMenu::instance();
  g.engine.ops.call("StartMenu.Setting", {"true"});
  ASSERT_TRUE(m.backupsPanel.visible());
  // Newest first: date kept, player, money and in-game date on each row.
  const auto& t = L().StoreTexts;
  ASSERT_TRUE(m.backupText[1].visible());
  EXPECT_FALSE(m.backupText[2].visible());
  const std::string& row = m.backupText[0].text;
  for (const std::string& part : {t.MonthStart, std::string("25.12.2026 15:00"),
                                  std::string("Марк"), std::string("1000"), dateText(1, 2, 7)})
    EXPECT_NE(row.find(part), std::string::npos) << part << " in " << row;

  // No restore without the confirmation, and "no" changes nothing.
  EXPECT_EQ(g.engine.ops.press(m.backupRestore[1]), ui::PressResult::Pressed);
  ASSERT_TRUE(m.restorePanel.visible());
  EXPECT_NE(m.restoreText.text.find("Марк"), std::string::npos);
  EXPECT_EQ(g.engine.store.get("SavesGame"), current);
  g.engine.ops.press(m.restoreNo);
  EXPECT_FALSE(m.restorePanel.visible());
  EXPECT_EQ(g.engine.store.get("SavesGame"), current);

  const std::string chosen = g.engine.store.get(m.backupKeys[1]).value_or("");
  g.engine.ops.press(m.backupRestore[1]);
  g.engine.ops.press(m.restoreYes);
  EXPECT_EQ(g.engine.store.get("SavesGame"), chosen);
  EXPECT_EQ(PlayerSaves::instance().sv.month, 1);
  // The career it replaced is kept, and listed with the others.
  EXPECT_EQ(g.engine.store.get("SavesGame.aside.20261226-093000"), current);
  g.frames(0.0f);  // the start menu opens again
  ASSERT_NE(StartMenu::get(), nullptr);
  EXPECT_TRUE(StartMenu::instance().continueButton.visible());
}

}  // namespace
}  // namespace pf

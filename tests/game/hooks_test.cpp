// Every hook a lower area asks of a higher one is set on a fresh game screen: an empty hook is a
// press or a refresh that silently does nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "events/push_sent.h"
#include "market/reliz_game_script.h"
#include "player/clock_steps.h"
#include "player/player_stats.h"
#include "production/mini_indi.h"
#include "production/work_panel.h"
#include "services/ad_manager.h"
#include "shop/shop_script.h"
#include "state/pause_display.h"
#include "studio/studio_script.h"
#include "test_game.h"

namespace pf {
namespace {

// Walks one hooks struct: records each empty member by its full name, and checks that the list
// names as many distinct members as the struct holds.
struct Walk {
  std::vector<std::string> empty, listed;

  template <class H>
  void over(const std::string& owner, H& hooks) {
    std::set<const void*> seen;
    std::size_t visited = 0;
    hooks.each([&](const std::string& name, const auto& hook) {
      const std::string full = owner + "." + name;
      listed.push_back(full);
      ++visited;
      const void* at = &hook;
      EXPECT_TRUE(seen.insert(at).second) << full << " is listed twice";
      EXPECT_GE(static_cast<const char*>(at), reinterpret_cast<const char*>(&hooks));
      EXPECT_LT(static_cast<const char*>(at), reinterpret_cast<const char*>(&hooks) + sizeof(H));
      if (!hook) empty.push_back(full);
    });
    EXPECT_EQ(visited, sizeof(H) / kHookSize) << owner << "'s list misses members";
  }
};

TEST(Hooks, EveryHookOfTheGameScreenIsSet) {
  test::TestGame g;
  g.newCareer();
  Walk w;
  w.over("WorkPanel", WorkPanel::instance().hooks);
  w.over("PushSent", PushSent::instance().hooks);
  w.over("PlayerStats", PlayerStats::instance().hooks);
  w.over("SettingsPanel", PlayerStats::instance().settings.hooks);
  w.over("ShopScript", ShopScript::instance().hooks);
  w.over("StudioScript", StudioScript::instance().hooks);
  w.over("MiniIndi", MiniIndi::instance().hooks);
  w.over("RelizGameScript", RelizGameScript::instance().hooks);
  w.over("AdManager", AdManager::instance().hooks);
  w.over("ClockSteps", g.session.game()->steps());
  if (!PauseDisplay::listener) w.empty.push_back("PauseDisplay.listener");
  if (!g.engine.ops.spendQuestion) w.empty.push_back("Operations.spendQuestion");

  std::string unset;
  for (const auto& name : w.empty) unset += " " + name;
  EXPECT_TRUE(unset.empty()) << "hooks left empty:" << unset;
  EXPECT_FALSE(w.listed.empty());
  // The screen's hooks on the engine go with the screen.
  g.session.openMenu();
  EXPECT_FALSE(g.engine.ops.spendQuestion);
}

}  // namespace
}  // namespace pf

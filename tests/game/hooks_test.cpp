// Every hook a lower area asks of a higher one is set on a fresh game screen: an empty hook is a
// press or a step that does nothing (a plain one) or a wiring fault thrown at the player (a
// checked one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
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
// names distinct members that fill the whole struct.
struct Walk {
  std::vector<std::string> empty, listed;

  template <class H>
  void over(const std::string& owner, H& hooks) {
    std::set<const void*> seen;
    std::size_t visited = 0;  // bytes of the members the list names
    hooks.each([&](const std::string& name, const auto& hook) {
      const std::string full = owner + "." + name;
      listed.push_back(full);
      visited += sizeof(hook);
      const void* at = &hook;
      EXPECT_TRUE(seen.insert(at).second) << full << " is listed twice";
      EXPECT_GE(static_cast<const char*>(at), reinterpret_cast<const char*>(&hooks));
      EXPECT_LT(static_cast<const char*>(at), reinterpret_cast<const char*>(&hooks) + sizeof(H));
      if (!hook) empty.push_back(full);
    });
    EXPECT_EQ(visited, sizeof(H)) << owner << "'s list misses members";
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
  w.over("StudioScript", StudioScript::instance().hooks);
  w.over("MiniIndi", MiniIndi::instance().hooks);
  w.over("RelizGameScript", RelizGameScript::instance().hooks);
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

// A hook the screen left empty is a wiring fault that names itself, on the path a player takes:
// here the bonus pop-up's prize pressed with no one to pay it.
TEST(Hooks, AnEmptyHookCalledNamesItsStructAndMember) {
  test::TestGame g;
  g.newCareer();
  auto& push = PushSent::instance();
  push.hooks.prize = nullptr;
  push.SetSMS("", "", "", 1, 5.0f);
  ASSERT_FALSE(push.smsItems.empty());
  const std::string key = std::to_string(push.smsItems.front().key);
  try {
    g.engine.ops.call("AttMoney.GetPrize", {key});
    ADD_FAILURE() << "the empty hook was called silently";
  } catch (const HookMissing& e) {
    EXPECT_NE(std::string(e.what()).find("PushSent.prize"), std::string::npos) << e.what();
  }
}

// A question's yes runs an operation by name; one not registered is told as such, not skipped.
TEST(Hooks, ANewsChoiceWithoutItsOperationNamesIt) {
  struct Case {
    const char* op;
    int buttons, act;
    bool yesNo;  // the yes/no set (PressYesNo) rather than the buy set (PressBuy)
  };
  for (const Case& c :
       {Case{PushSent::kLicenceYes, 3, 0, false}, Case{PushSent::kStudioYes, 3, 1, false},
        Case{PushSent::kEngineYes, 4, 0, true}}) {
    SCOPED_TRACE(c.op);
    test::TestGame g;
    g.newCareer();
    auto& push = PushSent::instance();
    push.SetNews(NewsKind::Message, "", "question?", 0, c.buttons, 0, c.act);
    g.engine.ops.remove(c.op);
    try {
      c.yesNo ? push.PressYesNo(true) : push.PressBuy(true);
      ADD_FAILURE() << "the choice did nothing and said nothing";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.op), std::string::npos) << e.what();
    }
    EXPECT_EQ(push._newpaper.size(), 1u);  // the question stays for the player
  }
}

}  // namespace
}  // namespace pf

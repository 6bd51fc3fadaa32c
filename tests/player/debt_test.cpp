/*
 * Follows a negative balance through the bank's countdown. Going below zero through ChangeMoney
 * posts a warning and sets delayCredit to 45, the passing days lower it, and at 0 the bank's
 * demand opens as a news panel that pauses the game. Repaying, or taking the rescue offered there,
 * puts delayCredit back to -1, the value for no countdown.
 */
#include <gtest/gtest.h>

#include "events/push_sent.h"
#include "player/player_stats.h"
#include "state/lang_manager.h"
#include "state/toolbox.h"
#include "test_game.h"

namespace pf {
namespace {

using test::TestGame;

// Matches on the text because the name Банк is shared with other SMS, such as the charge for a
// meal.
int warnings(const PushSent& push) {
  int n = 0;
  for (const auto& it : push.smsItems)
    n += it.sms.infText == "У вас есть полтора месяца на выход из минуса, иначе будут последствия!";
  return n;
}

TEST(Debt, NegativeBalanceWarnsOnceAndRepayingClearsTheCountdown) {
  TestGame g;
  g.newCareer();
  auto& ps = PlayerStats::instance();
  auto& push = PushSent::instance();
  ps.Data.Money = 0;
  ps.ChangeMoney(true, 1);
  EXPECT_EQ(g.sv().delayCredit, 45);
  EXPECT_EQ(warnings(push), 1);
  EXPECT_EQ(push.smsItems.front().sms.Name, "Банк");
  EXPECT_EQ(push.smsItems.front().sms.MonText, "");
  g.days(3);
  EXPECT_EQ(g.sv().delayCredit, 42);
  EXPECT_EQ(warnings(push), 0);  // its 5 s are long over
  ps.ChangeMoney(true, 500);     // deeper in debt: the countdown runs on, no new warning
  EXPECT_EQ(g.sv().delayCredit, 42);
  EXPECT_EQ(warnings(push), 0);
  ps.ChangeMoney(false, 501);  // back to exactly 0
  EXPECT_EQ(g.sv().delayCredit, -1);
  ps.ChangeMoney(true, 1);  // a new debt, a new countdown
  EXPECT_EQ(g.sv().delayCredit, 45);
}

TEST(Debt, DemandAfterTheCountdownAndTheRescueLeavesExactly1500) {
  // The last debt does not fit in 32 bits, so the whole path has to keep 64-bit amounts.
  for (std::int64_t debt : {-1LL, -2750LL, -9000000000LL}) {
    TestGame g;
    g.newCareer();
    auto& ps = PlayerStats::instance();
    auto& push = PushSent::instance();
    ps.Data.Money = debt;
    ps.UpdateStatsPlayer();
    // A marker value: the rescue from -2750 to 1500 adds 4250, and that must not count as earned
    // money the way a ChangeMoney gain does.
    g.sv().statsPlayer.allMoney = 777;
    g.sv().delayCredit = 1;
    g.days(1);
    EXPECT_EQ(g.sv().delayCredit, 0);
    EXPECT_FALSE(push.isNews);
    g.days(1);  // the day it stands at 0
    ASSERT_EQ(push._newpaper.size(), 1u);
    const News& n = push._newpaper.front();
    EXPECT_EQ(n.IdPanel, 2);
    EXPECT_EQ(n.IdPress, 5);
    EXPECT_FLOAT_EQ(n.Time, 2.0f);
    EXPECT_EQ(n.NewsTE, L().Messages.Bank.Demand);
    EXPECT_TRUE(ToolBox::pauseBool);
    // The game is paused, yet the panel's two seconds still run, so its timer does not depend on
    // the game clock.
    g.frames(1.0f, 2);
    ASSERT_TRUE(push.ReklamaCredit.visible());
    EXPECT_TRUE(push.ReklamaCredit.interactable);
    EXPECT_FALSE(push.creditDecline.visible());
    EXPECT_FALSE(push.ReklamaCreditLabel[0].visible());
    EXPECT_TRUE(push.ReklamaCreditLabel[1].visible() && !push.ReklamaCreditLabel[1].text.empty());
    EXPECT_EQ(g.engine.ops.press(push.ReklamaCredit), ui::PressResult::Pressed);
    EXPECT_EQ(ps.Data.Money.value(), 1500) << debt;
    EXPECT_EQ(g.sv().statsPlayer.allMoney, 777) << debt;
    EXPECT_EQ(g.sv().delayCredit, -1);
    EXPECT_FALSE(push.isNews);
    EXPECT_FALSE(ToolBox::pauseBool);
  }
}

TEST(Debt, DemandRepeatsEveryDayTheCountdownStandsAtZero) {
  TestGame g;
  g.newCareer();
  auto& ps = PlayerStats::instance();
  ps.Data.Money = -10;
  g.sv().delayCredit = 0;
  int demands = 0;
  for (int day = 0; day < 3; ++day) {
    g.days(1);
    auto& push = PushSent::instance();
    ASSERT_EQ(push._newpaper.size(), 1u);
    ++demands;
    // Closing takes the paper off the list, so a single paper on the next day is a new demand and
    // not this one.
    push.CloseNews();  // leave it unanswered
  }
  EXPECT_EQ(demands, 3);
  EXPECT_EQ(g.sv().delayCredit, 0);
}

TEST(Debt, RescueIsRefusedWithoutTheBanksDemand) {
  TestGame g;
  g.newCareer();
  auto& ps = PlayerStats::instance();
  // The rescue sets the balance to 1500, so letting it through here would cost the player 248500.
  ps.Data.Money = 250000;
  EXPECT_TRUE(g.engine.ops.call("PlayerStats.ReklamaCredit", {}).ok);
  EXPECT_EQ(ps.Data.Money.value(), 250000);
}

}  // namespace
}  // namespace pf

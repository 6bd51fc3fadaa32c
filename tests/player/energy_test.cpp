/*
 * Checks how energy drives the rest button, the on-screen displays, the panel shown at zero energy
 * and the two ways out of it. A test builds its own TestGame, sets energy and balance through
 * careerWith, then presses buttons, calls registry operations or lets days pass. Results are read
 * from the save, from the PlayerStats displays and from the news and SMS lists that PushSent
 * holds. Values written straight into the save reach the displays through updateEnergy or a
 * passing day.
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

// A career in its first days, with the live balance set for the case.
PlayerStats& careerWith(TestGame& g, float energy, std::int64_t money) {
  // The career must exist before its values are overwritten, and updateEnergy comes last so the
  // button, the texts and, at zero energy, the panel follow the new numbers.
  g.newCareer("Ира");
  auto& ps = PlayerStats::instance();
  g.sv().energy = energy;
  ps.Data.Money = money;
  ps.updateEnergy();
  return ps;
}

// Rest opens at exactly 50 and below. A meal adds 75 and stops at 100: 10 becomes 85, while 40
// would reach 115 and becomes 100.
TEST(Energy, RestButtonFollowsHalfEnergyAndPaysForAMeal) {
  struct Case {
    float energy;
    bool enabled;
    float after;  // energy after a press (unchanged when refused)
  } cases[] = {{60, false, 60}, {50.5f, false, 50.5f}, {50, true, 100},
               {40, true, 100}, {10, true, 85},        {0.4f, true, 75.4f}};
  for (const auto& c : cases) {
    TestGame g;
    auto& ps = careerWith(g, c.energy, 1000);
    EXPECT_EQ(ps.restButton.interactable, c.enabled) << c.energy;
    EXPECT_EQ(ps.restIndicator.active, c.enabled) << c.energy;
    EXPECT_EQ(ps.restButton.price, 350);  // the button shows what the meal will cost
    // Pressing through ops rather than calling the handler also covers the refusal and its notice.
    const auto pressed = g.engine.ops.press(ps.restButton);
    EXPECT_EQ(pressed == ui::PressResult::Pressed, c.enabled) << c.energy;
    EXPECT_FLOAT_EQ(g.sv().energy, c.after) << c.energy;
    EXPECT_EQ(ps.Data.Money.value(), 1000 - (c.enabled ? ps.restButton.price : 0)) << c.energy;
    // A refused press says why; an accepted one says nothing.
    EXPECT_EQ(g.engine.ops.notice.text, c.enabled ? "" : L().HelpTexts.RestLater) << c.energy;
    if (c.enabled) {
      const auto& top = PushSent::instance().smsItems.front().sms;
      EXPECT_EQ(top.Name, "Банк");
      EXPECT_EQ(top.infText, "Отчисление с карты(Еда):");
      EXPECT_EQ(top.MonText, "<color=#C93131>-350</color>");
    }
  }
}

TEST(Energy, DisplaysTextBarAndTrendArrow) {
  TestGame g;
  auto& ps = careerWith(g, 100, 0);
  EXPECT_EQ(ps.energyText.text, "100");
  EXPECT_EQ(ps.energyArrow.text, "");
  g.sv().energy = 42.6f;
  ps.updateEnergy();
  EXPECT_EQ(ps.energyText.text, "43");
  // The text rounds 42.6 to 43, but the bar keeps the unrounded share.
  EXPECT_FLOAT_EQ(ps.energyBar.fill, 0.426f);
  EXPECT_EQ(ps.energyArrow.text, ">");
  EXPECT_FALSE(ps.energyArrowLeft);
  g.sv().isFreelance = true;
  ps.updateEnergy();
  EXPECT_EQ(ps.energyArrow.text, "<");
  EXPECT_TRUE(ps.energyArrowLeft);
  g.sv().isFreelance = false;
  // 42.6 + 3 = 45.6, shown as 46. No updateEnergy call here: the day itself must refresh the text.
  g.days(1);  // the day's +3 reaches the displays
  EXPECT_EQ(ps.energyText.text, "46");
  EXPECT_TRUE(ps.restButton.interactable);
}

// Energy 0 opens the panel already inside careerWith, through its updateEnergy call.
TEST(Energy, ZeroEnergyPanelPausesAndTreatmentRevives) {
  TestGame g;
  auto& ps = careerWith(g, 0, 1000);
  auto& push = PushSent::instance();
  ASSERT_EQ(push._newpaper.size(), 1u);
  const News& n = push._newpaper.front();
  EXPECT_EQ(n.IdPanel, 0);
  EXPECT_EQ(n.IdPress, 0);
  EXPECT_FLOAT_EQ(n.Time, 2.0f);
  // rfind at position 0 is a prefix test, so the rest of the message may change freely.
  EXPECT_EQ(push.infoDie.text.rfind("<size=18>Ира!</size>\nТвоя энергия на нуле.", 0), 0u);
  EXPECT_TRUE(ToolBox::pauseBool);
  EXPECT_FALSE(push.ReklamaDie.visible());  // the choices come after two seconds
  // The panel's two-second delay has to run although the game is paused; otherwise the player
  // could not get out.
  g.frames(1.0f, 2);
  ASSERT_TRUE(push.ReklamaDie.visible());
  EXPECT_TRUE(push.PolKapitDie.visible() && push.PolKapitDie.interactable);
  // Each choice shows exactly one caption, and it says what it does.
  for (const auto* labels : {&push.ReklamaDieLabel, &push.PolKapitDieLabel}) {
    EXPECT_FALSE((*labels)[0].visible());
    EXPECT_TRUE((*labels)[1].visible());
    EXPECT_FALSE((*labels)[1].text.empty());
  }
  EXPECT_NE(push.ReklamaDieLabel[1].text.find("2750"), std::string::npos);
  EXPECT_EQ(g.engine.ops.press(push.ReklamaDie), ui::PressResult::Pressed);
  EXPECT_EQ(ps.Data.Money.value(), 1000 - 2750);
  EXPECT_FLOAT_EQ(g.sv().energy, 100);
  EXPECT_FALSE(push.isNews);
  EXPECT_FALSE(ToolBox::pauseBool);
  EXPECT_EQ(g.sv().delayReloadHealth, -1);
  // the treatment took the balance below zero: the debt warning came with the charge
  ASSERT_GE(push.smsItems.size(), 2u);
  EXPECT_EQ(push.smsItems[0].sms.MonText, "<color=#C93131>-2750</color>");
  EXPECT_EQ(push.smsItems[0].sms.infText, "Отчисление с карты:(лечение)");
  EXPECT_EQ(g.sv().delayCredit, 45);
}

// The unpaid-for way out: energy returns at once, then seven days each cost something. The eighth
// day proves that the charges stop and the countdown falls to -1, its idle value.
TEST(Energy, RestWeekChargesSevenDaysThenEnds) {
  struct Case {
    bool studio;
    std::int64_t money;
  } cases[] = {{false, 10000}, {true, 10000}};
  for (const auto& c : cases) {
    TestGame g(3);
    auto& ps = careerWith(g, 0, c.money);
    g.sv().isStudio = c.studio;
    auto& push = PushSent::instance();
    g.frames(1.0f, 2);
    ASSERT_TRUE(push.PolKapitDie.visible());
    EXPECT_EQ(g.engine.ops.press(push.PolKapitDie), ui::PressResult::Pressed);
    EXPECT_FLOAT_EQ(g.sv().energy, 100);
    EXPECT_EQ(g.sv().delayReloadHealth, 7);
    EXPECT_FALSE(ToolBox::pauseBool);
    int charges = 0;
    for (int day = 1; day <= 8; ++day) {
      // Taken anew for each day because the studio charge is bounded by a share of the current
      // balance: 100 to 2500 on the first day at 10000.
      const std::int64_t before = ps.Data.Money.value();
      // Refilled before each day so that these bills cannot mix into the amount measured.
      g.sv().daysToUtilities = 5;     // no utility bill in the way
      g.sv().Studio.daysToBills = 5;  // nor the studio's pay day
      g.days(1);
      const std::int64_t spent = before - ps.Data.Money.value();
      if (day <= 7) {
        ++charges;
        if (c.studio) {
          EXPECT_GE(spent, before / 100) << day;
          EXPECT_LE(spent, before / 4) << day;
        } else {
          EXPECT_GE(spent, 150) << day;
          EXPECT_LE(spent, 349) << day;
        }
        const auto& sms = push.smsItems.front().sms;
        EXPECT_EQ(sms.infText, "Отчисление с карты:(непредвиденные расходы)");
        EXPECT_EQ(sms.MonText, "<color=#C93131>-" + std::to_string(spent) + "</color>");
      } else {
        EXPECT_EQ(spent, 0);
        EXPECT_EQ(g.sv().delayReloadHealth, -1);
      }
    }
    EXPECT_EQ(charges, 7);
  }
}

// A share of a negative balance would be a negative charge and so add money; the balance must stay
// as it is.
TEST(Energy, StudioRestWeekInDebtChargesNothingRatherThanPaying) {
  TestGame g;
  auto& ps = careerWith(g, 100, -10000);
  g.sv().isStudio = true;
  ps.MinusReloadHealth();
  EXPECT_EQ(ps.Data.Money.value(), -10000);
}

TEST(Energy, PanelChoicesDoNothingWithoutThePanel) {
  TestGame g;
  auto& ps = careerWith(g, 30, 5000);
  PushSent::instance().SetNews(NewsKind::Message, "", "другое", 0, 1, 0, 0);
  // Registry calls reach the handlers without their buttons. They report success yet must leave
  // money, energy and the unrelated news alone.
  for (const char* op : {"PlayerStats.ReklamaDie", "PlayerStats.WaitTimeEnergi"})
    EXPECT_TRUE(g.engine.ops.call(op, {}).ok);
  EXPECT_EQ(ps.Data.Money.value(), 5000);
  EXPECT_FLOAT_EQ(g.sv().energy, 30);
  EXPECT_EQ(g.sv().delayReloadHealth, -1);
  EXPECT_EQ(PushSent::instance()._newpaper.size(), 1u);  // the other news stays open
}

}  // namespace
}  // namespace pf

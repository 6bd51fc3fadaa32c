/*
 * Covers what the player can learn: skills bought with skill points, and themes and engine
 * functions bought with research points. The tests write points, energy or caps straight into the
 * save, call the ZnaniaScript singleton and compare the save with the panel's state. The panel is
 * redrawn by the view methods and by purchases that succeed, so a value written directly into the
 * save is not visible until one of these runs. Themes are paid one point at a time, engine
 * functions in a single payment.
 */
#include "production/znania.h"

#include <gtest/gtest.h>

#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::TestGame;

TEST(Knowledge, SkillsStopAtTheirCap) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  auto& z = ZnaniaScript::instance();
  sv.op = 1;
  sv.playerDesign = 300;
  const int sounds = Engine::instance().audio.count();
  // At the cap of 300 the press still plays its sound, but neither the skill nor the point is
  // touched.
  z.UpdateHaraPlayer(0);
  EXPECT_EQ(sv.playerDesign, 300);
  EXPECT_EQ(sv.op, 1);
  EXPECT_EQ(Engine::instance().audio.count(), sounds + 1);
  EXPECT_EQ(Engine::instance().audio.last(), "skillup");
  z.AttensionSkill();
  EXPECT_FALSE(z.UpSkill[0].active);
  EXPECT_TRUE(z.UpSkill[1].active);

  sv.isStudio = true;  // the studio raises the caps
  // The markers do not follow the save by themselves, so they are refreshed after the studio has
  // raised the cap.
  z.AttensionSkill();
  EXPECT_TRUE(z.UpSkill[0].active);
  z.UpdateHaraPlayer(0);
  EXPECT_EQ(sv.playerDesign, 301);
  EXPECT_EQ(sv.op, 0);
  EXPECT_FALSE(z.UpSkill[0].active);

  const int before = Engine::instance().audio.count();
  // The sound tells the two refusals apart: a capped skill still plays it, a missing point does
  // not.
  z.UpdateHaraPlayer(2);  // no skill point: nothing at all
  EXPECT_EQ(sv.speedPlayer, 10);
  EXPECT_EQ(Engine::instance().audio.count(), before);
}

TEST(Knowledge, SkillsTabShowsTheEnergyPenalty) {
  struct Case {
    float energy;
    std::string design, speed, note;
  };
  // Energy 15 leaves a quarter of the skill and half of the speed, so 10 shows as 2.5 and 5. The
  // note gives the speed's loss, 50 %, not the skill's.
  for (const Case& c :
       {Case{15, "<color=#FF7171>2.5</color>", "<color=#FF7171>5</color>", "Штраф энергии:\n-50%"},
        Case{20, "<color=#FF7171>5</color>", "<color=#FF7171>7.5</color>", "Штраф энергии:\n-25%"},
        Case{25, "10", "10", ""}}) {
    TestGame g;
    g.newCareer();
    g.sv().energy = c.energy;
    auto& z = ZnaniaScript::instance();
    z.UpdateShtrav();
    z.ViewSkill();
    EXPECT_EQ(z.design.text, c.design) << c.energy;
    EXPECT_EQ(z.Speed.text, c.speed) << c.energy;
    EXPECT_EQ(z.Shtrav.text, c.note) << c.energy;
  }
}

TEST(Knowledge, FirstThemesTabOffersTheNextThreePositions) {
  TestGame g(4);
  g.newCareer();
  auto& sv = g.sv();
  auto& z = ZnaniaScript::instance();
  z.viewThemes();
  for (int k = 0; k < 42; ++k) {
    // k is a position in the career's own order, and the objects are stored by theme id, so each
    // lookup goes through themeOrder.
    const auto& o =
        z.themeObjects[static_cast<std::size_t>(sv.themeOrder[static_cast<std::size_t>(k)])];
    EXPECT_EQ(o.order, k);
    // Positions 0 to 2 are open from the start and 3 to 5 are on offer; the rest stay hidden.
    EXPECT_EQ(o.obj.active, k <= 5) << k;
    if (k <= 2) {
      EXPECT_TRUE(o.Open.active && !o.researchButton.interactable) << k;
    }
    if (k >= 3 && k <= 5) {
      EXPECT_TRUE(o.Close.active && o.researchButton.interactable) << k;
      EXPECT_EQ(o.scoreText.text, "0/25");
    }
  }
  EXPECT_EQ(z.close, 0);
}

TEST(Knowledge, ResearchingAThemeStepByStep) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  auto& z = ZnaniaScript::instance();
  const int theme = sv.themeOrder[4];
  sv.researchPoints = 25;
  sv.LVLscore = 0;
  // Calls the action by name with a text argument. Each call spends one research point and gives
  // one point of experience.
  for (int i = 0; i < 25; ++i)
    Engine::instance().ops.call("ZnaniaScript.UpdateTematic", {std::to_string(theme)});
  EXPECT_EQ(sv.themeUnlocked[4], 25);
  EXPECT_EQ(sv.researchPoints, 0);
  EXPECT_EQ(sv.LVLscore, 25);
  EXPECT_TRUE(z.isThemeResearched(4));
  sv.researchPoints = 5;
  // Points are available here, so it is the finished theme that stops the payment.
  z.researchTheme(theme);  // researched: stays at 25
  EXPECT_EQ(sv.themeUnlocked[4], 25);
  EXPECT_EQ(sv.researchPoints, 5);
  // Positions 3, 5, 6 and 7 are now eligible; only the first three of them are offered.
  auto at = [&](int k) -> const ZnaniaScript::ThemeObject& {
    return z.themeObjects[static_cast<std::size_t>(sv.themeOrder[static_cast<std::size_t>(k)])];
  };
  z.viewThemes();
  EXPECT_TRUE(at(3).obj.active && at(5).obj.active && at(6).obj.active);
  EXPECT_FALSE(at(7).obj.active);
  sv.researchPoints = 0;
  z.researchTheme(sv.themeOrder[3]);
  // Without points the theme makes no progress, even though it is on offer.
  EXPECT_EQ(sv.themeUnlocked[3], 0);
}

TEST(Knowledge, EngineFunctionsNeedTheirFullCost) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  auto& z = ZnaniaScript::instance();
  const int cost = ZnaniaScript::grafFunc[2].researchCost;
  sv.researchPoints = cost - 1;
  z.ViewGrafBase();
  // The button stays usable when the points fall one short; the purchase itself is what refuses.
  EXPECT_TRUE(z.grafRows[2].button.interactable);
  EXPECT_EQ(z.grafRows[2].cost.text, std::to_string(cost));
  z.UnlockGrafBase(2);
  EXPECT_FALSE(z.GetBaseGraf(2));
  sv.researchPoints = cost;
  z.UnlockGrafBase(2);
  EXPECT_TRUE(z.GetBaseGraf(2));
  EXPECT_EQ(sv.researchPoints, 0);
  EXPECT_FALSE(z.grafRows[2].button.interactable);
  EXPECT_TRUE(z.grafRows[2].cost.text.empty());
  EXPECT_EQ(Engine::instance().audio.last(), "parameterup");
  sv.researchPoints = cost * 2;
  z.UnlockGrafBase(2);  // already researched
  EXPECT_EQ(sv.researchPoints, cost * 2);
  // The text still shows 0 although the save now holds twice the cost, because a refused purchase
  // does not redraw it.
  EXPECT_EQ(z.researchPointsText[0].text, "Исследования: 0");
}

TEST(Knowledge, FunctionListsMatchTheBaseEngineAndRiseInCost) {
  const EngineParams base = EngineParams::base();
  // Functions are matched by index between these lists and the engine's flags, so a list of
  // another length would leave entries without a partner.
  EXPECT_EQ(ZnaniaScript::techFunction.size(), base.techFunctions.size());
  EXPECT_EQ(ZnaniaScript::grafFunc.size(), base.designFunctions.size());
  EXPECT_EQ(ZnaniaScript::soundFunc.size(), base.soundFunctions.size());
  for (const auto* list :
       {&ZnaniaScript::techFunction, &ZnaniaScript::grafFunc, &ZnaniaScript::soundFunc})
    for (std::size_t i = 1; i < list->size(); ++i) {
      // Each cost must be strictly above the one before it; equal neighbours fail too.
      EXPECT_GT((*list)[i].researchCost, (*list)[i - 1].researchCost);
      EXPECT_GT((*list)[i].timePlus, 0);
    }
}

}  // namespace
}  // namespace pf

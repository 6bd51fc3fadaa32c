/*
 * Checks the studio's upgrade from both sides: the panel that shows the price and the fans needed,
 * and the operation that takes the money and moves the building on. The tests that play start a
 * StudioGame at a building and level and set the balances first, because the panel's fields are
 * read only after a call has drawn them. The save counts buildings and levels from 0 while the
 * screen counts from 1, so building 0, level 0 reads as stage 1, level 1/1. The last test needs no
 * game and reads the language files directly.
 */
#include <gtest/gtest.h>

#include "engine/data_folder.h"
#include "engine/engine.h"
#include "state/lang_fields.h"
#include "state/lang_manager.h"
#include "studio/studio_fixture.h"

namespace pf {
namespace {

using test::StudioGame;

TEST(StudioBuildings, UpgradeOfferedAtThePriceAndAboveTheFans) {
  struct Case {
    // The level counts from 0, so Case{1, 2, ...} is what the comment below calls building 1 level
    // 3. Passing a building's last level starts the next one at level 0, as {1, 4} to {2, 0} does.
    int building, level;
    std::int64_t money, fans;
    bool offered;
    int toBuilding, toLevel;  // after a press of the upgrade
  };
  // Building 0 asks 50,000 fans and 450,000; building 1 level 3 asks 190,000 fans and 64,000;
  // building 1 level 5 asks 780,000 fans and 2,500,000 and leads to building 2.
  for (const Case& c :
       {Case{0, 0, 450000, 50000, false, 0, 0}, Case{0, 0, 449999, 60000, false, 0, 0},
        Case{0, 0, 450000, 60000, true, 1, 0},   // money equal to the price buys it
        Case{0, 0, 450001, 50000, false, 0, 0},  // fans equal to the need do not
        Case{0, 0, 450001, 50001, true, 1, 0}, Case{1, 2, 64001, 190001, true, 1, 3},
        Case{1, 2, 1000000, 190000, false, 1, 2}, Case{1, 4, 2500001, 780001, true, 2, 0}}) {
    // A new game for each case, so that one purchase does not change the start of the next.
    StudioGame g(c.building, c.level);
    g.setBalances(c.money, c.fans);
    g.studio().ViewStudioPanel();
    const std::string at = std::to_string(c.building) + "/" + std::to_string(c.level) + " " +
                           std::to_string(c.money) + " " + std::to_string(c.fans);
    EXPECT_EQ(g.studio().StudioUpdate.active, c.offered) << at;
    // The operation applies the button's test: when refused nothing is charged, nothing moves.
    g.studio().UnlockZdanieLVL();
    // Looked up by the case's own building and level, since the save may already have moved on.
    // For 64001 money at {1, 2} the price is 64000 and 1 is left.
    const auto price = StudioScript::FanAndMoneyStage[static_cast<std::size_t>(c.building)]
                                                     [static_cast<std::size_t>(c.level)]
                                                         .price;
    EXPECT_EQ(g.stats().Data.Money.value(), c.offered ? c.money - price : c.money) << at;
    EXPECT_EQ(g.sv().Studio.Number, c.toBuilding) << at;
    EXPECT_EQ(g.sv().Studio.Stage, c.toLevel) << at;
  }
}

TEST(StudioBuildings, TabShowsTheRowAndTheUpgradeMovesOn) {
  StudioGame g(0, 0);
  const auto& t = L().StudioTexts;
  g.sv().Studio.ListWorker[0] = test::worker();
  g.sv().Studio.ListWorker[6] = test::worker();  // beyond building 0's places, still counted
  // One above both needs: the fans must exceed 50000, and the money left after the purchase is an
  // easily seen 1.
  g.setBalances(450001, 50001);
  auto& ops = Engine::instance().ops;
  ASSERT_TRUE(ops.call("MenuManager.StudioPanel", {}).ok);  // tab 0 fills the building tab
  auto& s = g.studio();
  EXPECT_EQ(s.StudioInf[0].text, t.PlacesTaken + "2/2");
  EXPECT_EQ(s.StudioZdanie.text, t.Stage + "1" + t.Level + "1/1");
  EXPECT_EQ(s.StudioZdanieTE[0].text, "450001\n/450000");
  EXPECT_EQ(s.StudioZdanieTE[1].text, "50001\n/50000");
  // 450001 / 450000 is about 1.000002, more than EXPECT_FLOAT_EQ forgives, so this holds only if
  // the bar stops at full.
  EXPECT_FLOAT_EQ(s.StudioimgGraf[0].fill, 1);
  EXPECT_TRUE(s.StudioZdanieImg[0].active);
  EXPECT_FALSE(s.StudioZdanieImg[1].active);

  // Pressed, it asks first with the price; confirmed: building 1, level 1, and the view shows
  // the new building.
  EXPECT_EQ(ops.press(s.StudioUpdate), ui::PressResult::Pressed);
  // The question is written out in Russian, so this line depends on the game running with the
  // Russian texts.
  EXPECT_EQ(ops.confirmation.question.text, "Улучшить студию за 450000?");
  EXPECT_EQ(g.sv().Studio.Number, 0);
  EXPECT_EQ(ops.press(ops.confirmation.yes), ui::PressResult::Pressed);
  EXPECT_EQ(g.sv().Studio.Number, 1);
  EXPECT_EQ(g.sv().Studio.Stage, 0);
  EXPECT_EQ(g.stats().Data.Money.value(), 1);
  EXPECT_EQ(s.StudioImg.sprite, 10);
  EXPECT_EQ(s.StudioZdanie.text, t.Stage + "2" + t.Level + "1/5");
  EXPECT_EQ(s.StudioInf[0].text, t.PlacesTaken + "2/5");
  // The 1 left does not reach the 70000 of the next level, so the button goes away.
  EXPECT_FALSE(s.StudioUpdate.active);
  EXPECT_EQ(s.StudioZdanieTE[0].text, "1\n/70000");
  EXPECT_TRUE(s.StudioZdanieImg[1].active);
}

TEST(StudioBuildings, LastLevelShowsMaxAndSellsNothing) {
  StudioGame g(2, 4);
  // Far more than any price in these tests, so a refusal comes from the level and not from the
  // balances.
  g.setBalances(50000000, 50000000);
  auto& s = g.studio();
  s.ViewStudioPanel();
  EXPECT_FALSE(s.StudioUpdate.active);
  for (const auto& te : s.StudioZdanieTE) EXPECT_EQ(te.text, L().StudioTexts.Max);
  for (const auto& bar : s.StudioimgGraf) EXPECT_FLOAT_EQ(bar.fill, 1);
  s.UnlockZdanieLVL();
  EXPECT_EQ(g.stats().Data.Money.value(), 50000000);
  EXPECT_EQ(g.sv().Studio.Number, 2);
  EXPECT_EQ(g.sv().Studio.Stage, 4);
}

TEST(StudioBuildings, NothingChangesWithoutAStudio) {
  StudioGame g(0, 0);
  g.sv().isStudio = false;
  g.sv().Studio.ListWorker[0] = test::worker();
  // Enough to pay for building 0's upgrade, so only the missing studio can stop it. The worker
  // placed above likewise gives the worker calls someone to act on.
  g.setBalances(10000000, 10000000);
  auto& s = g.studio();
  s.UnlockZdanieLVL();
  s.workerCost();
  s.SelectWorkerInStudio(0);
  EXPECT_EQ(g.stats().Data.Money.value(), 10000000);
  EXPECT_EQ(g.sv().Studio.Number, 0);
  EXPECT_TRUE(PushSent::instance()._newpaper.empty());
}

// Both language files carry the studio's texts.
TEST(StudioBuildings, TextsInBothLanguages) {
  for (const char* code : {"ru_RU", "en_US"}) {
    auto text = DataFolder(PF_SOURCE_DATA_DIR).read(std::string("Language/") + code + ".json");
    ASSERT_TRUE(text) << code;
    Lang l;
    ASSERT_TRUE(fields::fromJson(*text, l, nullptr)) << code;
    const auto& t = l.StudioTexts;
    for (const std::string* s :
         {&t.Bank, &t.PaySalaries, &t.PayStudio, &t.PlacesTaken, &t.Stage, &t.Level, &t.Max})
      EXPECT_FALSE(s->empty()) << code;
    // The level's text follows the stage number in one string, so its leading newline is what puts
    // the level on a line of its own.
    EXPECT_EQ(t.Level.front(), '\n') << code;
  }
}

}  // namespace
}  // namespace pf

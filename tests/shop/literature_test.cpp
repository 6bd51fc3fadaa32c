/*
 * Checks the bookshelf, where research points are spent one at a time until a book reaches its
 * full count. The tests follow a press through the saved progress, the book's caption and bar, and
 * the points shown in both the shop and the knowledge panel. A book's level decides what its
 * caption says but does not stop it from taking points.
 */
#include <gtest/gtest.h>

#include "engine/media.h"
#include "production/znania.h"
#include "shop/shop_fixture.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {
namespace {

using test::ShopGame;

TEST(Literature, StudioBooksAppearWithTheStudio) {
  ShopGame s;
  s.call("MenuManager.SelectVkladka", 3);
  auto& pool = s.shop().PoolBlockLitra;
  // Books 0, 4 and 5 are the studio's and stay hidden until there is one.
  for (std::size_t id = 0; id < 12; ++id)
    EXPECT_EQ(pool[id].block.visible(), id != 0 && id != 4 && id != 5) << id;
  EXPECT_EQ(pool[6].BuyLitraTE.text, "0/300");
  EXPECT_EQ(pool[6].NameLitraTE.text, itemAt(s.lang().Litra, 6).name);

  s.g.sv().isStudio = true;
  // Leaving the tab and coming back redraws the shelf, so the new studio is taken into account.
  s.call("MenuManager.SelectVkladka", 0);
  s.call("MenuManager.SelectVkladka", 3);
  EXPECT_EQ(s.visible(pool), 12);
  EXPECT_EQ(pool[5].BuyLitraTE.text, "LVL 20");
}

TEST(Literature, LastPointFinishesTheBookAndFurtherPressesDoNothing) {
  ShopGame s;
  Save& sv = s.g.sv();
  // One point short of the 120 that book 3 needs, so a single press finishes it.
  sv.LVL = 15, sv.researchPoints = 5, sv.unlockSkillLitra[3] = 119;
  auto& knowledge = ZnaniaScript::instance().researchPointsText[0];
  s.call("MenuManager.SelectVkladka", 3);
  auto& book = s.shop().PoolBlockLitra[3];
  EXPECT_EQ(book.BuyLitraTE.text, "119/120");
  EXPECT_TRUE(book.progress.visible());
  EXPECT_FLOAT_EQ(book.progress.fill, 119.0f / 120.0f);
  EXPECT_EQ(s.shop().researchBooks.text, "5");
  EXPECT_FALSE(ShopScript::GetSkill(3));

  ASSERT_EQ(s.g.engine.ops.press(book.button), ui::PressResult::Pressed);
  EXPECT_EQ(book.BuyLitraTE.text, s.lang().Studied);
  EXPECT_TRUE(ShopScript::GetSkill(3));
  EXPECT_EQ(ShopScript::GetValueSkill(3), 120);
  EXPECT_EQ(sv.researchPoints, 4);
  EXPECT_EQ(s.lastSound(), sound::kParameterUp);
  // the knowledge panel's research points follow
  EXPECT_EQ(knowledge.text, fillIn(L().Messages.Work.Research, {{"sience", "4"}}));
  EXPECT_FALSE(book.progress.visible());  // "Studied" says it all
  EXPECT_EQ(s.shop().researchBooks.text, "4");

  const int sounds = s.sounds();
  // Points are still left, so it is the finished book that refuses: progress stays at 120 and no
  // point is spent.
  for (int i = 0; i < 3; ++i) s.call("ShopScript.ExploreLitra", 3);
  EXPECT_EQ(ShopScript::GetValueSkill(3), 120);
  EXPECT_EQ(sv.researchPoints, 4);
  EXPECT_EQ(s.sounds(), sounds);
}

TEST(Literature, BookAboveTheLevelStillTakesPoints) {
  ShopGame s;
  Save& sv = s.g.sv();
  sv.researchPoints = 2;
  s.call("MenuManager.SelectVkladka", 3);
  auto& book = s.shop().PoolBlockLitra[1];  // level 5
  EXPECT_EQ(book.BuyLitraTE.text, "LVL 5");
  s.call("ShopScript.ExploreLitra", 1);
  // The point is spent and counted even though the caption goes on showing the level.
  EXPECT_EQ(ShopScript::GetValueSkill(1), 1);
  EXPECT_EQ(sv.researchPoints, 1);
  EXPECT_EQ(book.BuyLitraTE.text, "LVL 5");
  EXPECT_FALSE(book.progress.visible());
  sv.LVL = 5;
  // The level was changed directly in the save, so the shelf is redrawn by hand, and the progress
  // made earlier appears.
  s.shop().ViewLitra();
  EXPECT_EQ(book.BuyLitraTE.text, "1/150");
  EXPECT_TRUE(book.progress.visible());
  EXPECT_FLOAT_EQ(book.progress.fill, 1.0f / 150.0f);
}

TEST(Literature, NoResearchPointsOnlyAlerts) {
  ShopGame s;
  Save& sv = s.g.sv();
  sv.researchPoints = 0;
  s.call("MenuManager.SelectVkladka", 3);
  s.call("ShopScript.ExploreLitra", 7);
  EXPECT_EQ(s.lastSound(), sound::kAttention);
  EXPECT_EQ(ShopScript::GetValueSkill(7), 0);
  EXPECT_EQ(sv.researchPoints, 0);
  EXPECT_EQ(s.shop().PoolBlockLitra[7].BuyLitraTE.text, "0/300");
  // Out of range asks nothing and reads as unread.
  s.call("ShopScript.ExploreLitra", 12);
  // Books run from 0 to 11, so -1 and 12 test both ends of the range.
  EXPECT_FALSE(ShopScript::GetSkill(-1));
  EXPECT_EQ(ShopScript::GetValueSkill(12), 0);
}

}  // namespace
}  // namespace pf

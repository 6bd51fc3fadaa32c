#include <gtest/gtest.h>

#include "engine/engine.h"
#include "studio/studio_fixture.h"
#include "studio/studio_tabs.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::StudioGame;

// A function above the player's level shows a row that does not answer a press, and pressing it
// changes neither the choice nor the bill; a row within reach toggles as before.
TEST(EngineBuilderRows, RowsAboveThePlayersLevelCannotBeChosen) {
  StudioGame g;
  g.sv().LVL = 3;  // graphics functions unlock at levels 2, 6, 11, 18, 26
  auto& menu = MenuManager::instance();
  menu.StudioPanel();
  StudioTabs::instance().selectStudioTab(1);
  EngineBuilder& e = g.studio().engines;
  e.startNewEngine();
  e.SetIcon(2);
  e.SetName("Кристалл");
  e.TrueName();
  ASSERT_TRUE(e.CreatParametr[2].visible());
  ASSERT_GE(e.PoolFunction.size(), 5u);
  EXPECT_TRUE(e.PoolFunction[0].button.interactable);
  for (std::size_t i = 1; i < 5; ++i) EXPECT_FALSE(e.PoolFunction[i].button.interactable) << i;

  const int bill = e.moneyStage;
  EXPECT_EQ(g.engine.ops.press(e.PoolFunction[1].button), ui::PressResult::NotInteractable);
  EXPECT_FALSE(e.FuncArray[1]);
  EXPECT_EQ(e.moneyStage, bill);
  EXPECT_EQ(g.engine.ops.press(e.PoolFunction[0].button), ui::PressResult::Pressed);
  EXPECT_TRUE(e.FuncArray[0]);
  EXPECT_EQ(e.moneyStage, bill + 2000);

  // The next list is laid out afresh: the sound list's rows follow the same level.
  e.ConfigureStage();
  ASSERT_EQ(e.stageFunc, 1);
  EXPECT_TRUE(e.PoolFunction[0].button.interactable);
  EXPECT_FALSE(e.PoolFunction[1].button.interactable);
  g.sv().LVL = 30;
  e.ViewFunctionStage();
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(e.PoolFunction[i].button.interactable) << i;
}

}  // namespace
}  // namespace pf

// Keyboard play: each key presses the button a click would, Escape backs out of whatever lies
// on top, covered screens take no key, and a held research button repeats at its cadence.
#include "ui/keyboard_play.h"

#include <gtest/gtest.h>

#include "engine/hold_repeat.h"
#include "events/push_sent.h"
#include "market/reliz_game_script.h"
#include "market/statistics_panel.h"
#include "production/concept_game.h"
#include "production/znania.h"
#include "services/start_menu.h"
#include "state/toolbox.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::TestGame;

struct Keys {
  Keys() { g.newCareer("Вера"); }
  MenuManager& menu() { return MenuManager::instance(); }
  std::string op(Key k) {
    const ui::Button* b = keyButton(k);
    return b ? b->op : "(none)";
  }
  void call(const std::string& name, std::vector<std::string> args = {}) {
    ASSERT_TRUE(g.engine.ops.call(name, args).ok) << name;
  }
  TestGame g;
};

TEST(KeyboardPlay, EachKeyRunsTheOperationItsButtonRuns) {
  Keys k;
  k.g.sv().isStudio = true;  // the studio panel's button serves a studio
  k.menu().refreshStudioPanel();
  const std::pair<Key, const char*> table[] = {
      {Key::Digit1, "MenuManager.JobsPanel"},   {Key::Digit2, "MenuManager.ZnaniePanel"},
      {Key::Digit3, "MenuManager.ShopPanel"},   {Key::Digit4, "MenuManager.AchivmentPanel"},
      {Key::Digit5, "MenuManager.CreatPanel"},  {Key::Digit6, "MenuManager.StudioPanel"},
      {Key::Digit7, "MenuManager.ChangePlace"}, {Key::Space, "MenuManager.PauseGameManual"},
      {Key::Escape, "MenuManager.BackPanels"},
  };
  for (const auto& [key, op] : table) {
    EXPECT_EQ(k.op(key), op) << keyCaption(key);
    EXPECT_EQ(shortcutOf(*keyButton(key)), key) << op;
  }
  // Pressing the key is pressing the button: the panel opens, and 7 (now the back slot) and
  // Escape both close it.
  EXPECT_EQ(pressKey(Key::Digit3), ui::PressResult::Pressed);
  EXPECT_TRUE(k.menu().ShopB);
  EXPECT_EQ(k.op(Key::Digit7), "MenuManager.BackPanels");
  pressKey(Key::Digit7);
  EXPECT_FALSE(k.menu().ShopB);
  pressKey(Key::Digit1);
  pressKey(Key::Escape);
  EXPECT_FALSE(k.menu().JobsB);
  pressKey(Key::Space);
  EXPECT_TRUE(ToolBox::pauseBool);
  pressKey(Key::Space);
  EXPECT_FALSE(ToolBox::pauseBool);
  for (const char* name : {"1", "7", "Escape", "Space"}) EXPECT_TRUE(keyFromName(name)) << name;
  for (const char* name : {"0", "8", "Enter", ""}) EXPECT_FALSE(keyFromName(name)) << name;
}

TEST(KeyboardPlay, EscapeBacksOutOfWhatLiesOnTopAndNothingReachesUnderIt) {
  Keys k;
  // The statistics panel: Escape closes it and the game runs again; the bar takes no key.
  k.call("MenuManager.StatsPanelOpen", {"1"});
  EXPECT_EQ(keyButton(Key::Digit1), nullptr);
  EXPECT_EQ(keyButton(Key::Space), nullptr);
  pressKey(Key::Escape);
  EXPECT_FALSE(StatisticsPanel::instance().StatsPanel.active);
  EXPECT_FALSE(ToolBox::pauseBool);

  // The concept panel closes the same way.
  k.g.sv().tutors[1] = true;  // past the first game's tutorial
  k.call("MenuManager.CreatPanel");
  ASSERT_TRUE(ConceptGame::instance().ConceptGamePanel.visible());
  pressKey(Key::Escape);
  EXPECT_FALSE(ConceptGame::instance().ConceptGamePanel.visible());

  // A message panel over an open bar panel: Escape closes the message, then the panel.
  k.call("MenuManager.ShopPanel");
  PushSent::instance().SetNews(NewsKind::Message, "", "Текст", 0, 1, 0, 0);
  k.g.frames(0.5f, 4);  // its buttons show after a moment
  ASSERT_TRUE(PushSent::instance().Fons.visible());
  EXPECT_EQ(keyButton(Key::Digit2), nullptr);
  ASSERT_TRUE(PushSent::instance().closeButton.visible());
  pressKey(Key::Escape);
  EXPECT_FALSE(PushSent::instance().Fons.visible());
  EXPECT_TRUE(k.menu().ShopB);
  pressKey(Key::Escape);
  EXPECT_FALSE(k.menu().ShopB);
}

TEST(KeyboardPlay, TheRatingReviewCardTakesTheKeysOverTheStatistics) {
  Keys k;
  auto& filed = k.g.sv().statsPlayer.IndiList[0];
  filed.nameGame = "Кот";
  filed.rate = 6.5f;
  k.call("MenuManager.StatsPanelOpen", {"1"});
  k.call("RelizGameScript.OpenReviewFiled", {"1", "0"});
  auto& card = RelizGameScript::instance().ReviewCard;
  ASSERT_TRUE(card.visible());
  for (Key digit : {Key::Digit1, Key::Digit6, Key::Digit7, Key::Space})
    EXPECT_EQ(keyButton(digit), nullptr) << keyCaption(digit);
  // Escape closes the card; the statistics beneath stay, and the next Escape closes them.
  pressKey(Key::Escape);
  EXPECT_FALSE(card.visible());
  EXPECT_TRUE(StatisticsPanel::instance().StatsPanel.active);
  pressKey(Key::Escape);
  EXPECT_FALSE(StatisticsPanel::instance().StatsPanel.active);
}

// The confirming card: no key reaches under it, Escape answers no and nothing is done.
TEST(KeyboardPlay, TheConfirmingCardTakesEscapeAsNo) {
  Keys k;
  int calls = 0;
  k.g.engine.ops.add("Test.Remove", [&calls] { ++calls; });
  ui::Button remove;
  remove.op = "Test.Remove", remove.confirm = "Убрать?";
  ASSERT_EQ(k.g.engine.ops.press(remove), ui::PressResult::Pressed);
  ASSERT_TRUE(k.g.engine.ops.confirmation.card.visible());
  for (Key key : {Key::Digit1, Key::Digit7, Key::Space}) EXPECT_EQ(keyButton(key), nullptr);
  EXPECT_EQ(pressKey(Key::Escape), ui::PressResult::Pressed);
  EXPECT_FALSE(k.g.engine.ops.confirmation.card.visible());
  EXPECT_EQ(calls, 0);
  EXPECT_NE(keyButton(Key::Digit1), nullptr);  // the bar answers again
  k.g.engine.ops.remove("Test.Remove");
}

TEST(KeyboardPlay, OnTheStartMenuOnlyEscapeMeansSomething) {
  TestGame g;
  g.session.openMenu();
  ASSERT_TRUE(g.engine.ops.call("StartMenu.Setting", {"true"}).ok);
  EXPECT_EQ(keyButton(Key::Digit1), nullptr);
  EXPECT_EQ(pressKey(Key::Escape), ui::PressResult::Pressed);
  EXPECT_FALSE(StartMenu::instance().settingsPanel.active);
  EXPECT_EQ(keyButton(Key::Escape), nullptr);  // nothing left to back out of
}

TEST(HoldRepeat, CadenceSpeedsUpAndNeverBursts) {
  // Presses made by a hold of `seconds` at 100 frames a second: the first at once, repeats
  // every 0.1 s from 0.4 s, every 0.04 s from 2 s.
  const std::pair<float, int> table[] = {{0.005f, 1}, {0.35f, 1},  {0.45f, 2},
                                         {1.05f, 8},  {2.02f, 18}, {3.02f, 43}};
  for (const auto& [seconds, expected] : table) {
    HoldRepeat h;
    int presses = h.update(true, 0);
    for (float t = 0.01f; t <= seconds + 1e-4f; t += 0.01f) presses += h.update(true, 0.01f);
    EXPECT_EQ(presses, expected) << seconds;
  }
  HoldRepeat h;
  h.update(true, 0);
  EXPECT_LE(h.update(true, 30.0f), 8);  // a stalled frame
  EXPECT_LE(h.update(true, 0.01f), 1);  // and no backlog after it
  EXPECT_EQ(h.update(false, 0.01f), 0);
  EXPECT_EQ(h.update(true, 0.01f), 1);  // a new hold starts with its press
}

TEST(HoldRepeat, AHeldThemeResearchesToItsEndAndStops) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  sv.researchPoints = 100;
  ASSERT_TRUE(g.engine.ops.call("MenuManager.ZnaniePanel", {}).ok);
  ASSERT_TRUE(g.engine.ops.call("MenuManager.SelectVkladkaZnania", {"1"}).ok);
  const int theme = sv.themeOrder[4];  // the first four come researched
  const ui::Button& b = ZnaniaScript::instance().themeObjects[theme].researchButton;
  ASSERT_TRUE(b.visible() && b.interactable && b.repeat);
  HoldRepeat hold;
  int presses = 0;
  for (int frame = 0; frame < 600; ++frame) presses += holdPress(b, hold, true, 1.0f / 60);
  EXPECT_EQ(sv.themeUnlocked[4], 25);
  EXPECT_EQ(sv.researchPoints, 75);
  EXPECT_EQ(presses, 25);  // the hold stopped with the research
  // A button that does not repeat presses once however long it is held.
  const ui::Button& jobs = MenuManager::instance().barButtons[MenuManager::Jobs];
  HoldRepeat once;
  presses = 0;
  for (int frame = 0; frame < 120; ++frame) presses += holdPress(jobs, once, true, 1.0f / 60);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(MenuManager::instance().JobsB);
}

TEST(HoldRepeat, AHeldSkillPlusSpendsPointAfterPoint) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  sv.op = 3;
  ASSERT_TRUE(g.engine.ops.call("MenuManager.ZnaniePanel", {}).ok);
  const ui::Button& plus = ZnaniaScript::instance().HarBut[0];
  ASSERT_TRUE(plus.visible() && plus.repeat);
  const std::string before = ZnaniaScript::instance().HarTE[0].text;
  HoldRepeat hold;
  for (int frame = 0; frame < 300; ++frame) holdPress(plus, hold, true, 1.0f / 60);
  EXPECT_EQ(sv.op, 0);  // three points, one hold
  EXPECT_EQ(ZnaniaScript::instance().HarTE[0].text, std::to_string(std::stoi(before) + 3));
}

}  // namespace
}  // namespace pf

#include "ui/tutors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/fields.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "production/concept_game.h"
#include "runner.h"
#include "shop/shop_script.h"
#include "state/lang_manager.h"
#include "state/toolbox.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::TestGame;

// The game screen opened on a fresh record: the start tutorial shows.
struct FirstStart {
  FirstStart() { g.session.openGame(); }
  // Returns Failed for an unknown widget instead of asserting, because ASSERT macros need a void
  // function. A catalog entry that is not a button makes std::get throw.
  ui::PressResult press(const std::string& widget) {
    const auto* w = g.engine.catalog.widget("Tutors." + widget);
    EXPECT_NE(w, nullptr) << widget;
    if (!w) return ui::PressResult::Failed;
    return g.engine.ops.press(*std::get<ui::Button*>(*w));
  }
  // Calls the bound operation directly, without looking up the name field. A failed ASSERT here
  // leaves only this helper; the calling test carries on.
  void type(const std::string& text) {
    ASSERT_TRUE(g.engine.ops.call("Tutors.PressNamePlayer", {text}).ok);
  }
  Tutors& t() { return Tutors::instance(); }
  TestGame g;
};

TEST(StartTutorial, GatesHoldUntilAvatarAndNameAreGiven) {
  FirstStart s;
  ASSERT_NE(Tutors::get(), nullptr);
  EXPECT_EQ(s.t().running, Tutors::Start);
  EXPECT_TRUE(ToolBox::pauseBool);
  EXPECT_FALSE(ToolBox::GameActive);
  EXPECT_EQ(s.t().StageTE.text, textAt(L().StartTutorStage, 0));
  EXPECT_EQ(s.t().BallsShapka[0].sprite, Tutors::BallsSprite);

  // Held by reference, so the later checks read the live notice. The serial tells a new refusal
  // from an old text still standing: 1 after the missing avatar, 2 after the missing name.
  const ui::Notice& notice = s.g.engine.ops.notice;
  EXPECT_EQ(s.press("NextPage_Start"), ui::PressResult::Pressed);  // no avatar yet
  EXPECT_EQ(s.t().idGamePanels, 0);
  EXPECT_EQ(notice.text, L().HelpTexts.NeedAvatar);  // the player is told why
  EXPECT_EQ(notice.serial, 1);
  EXPECT_EQ(s.press("avatar[3]"), ui::PressResult::Pressed);
  // The picked avatar takes the second colour and an unpicked one keeps the first. Indexes start
  // at 0, so avatar[3] is stored as avatarId 3 below.
  EXPECT_EQ(s.t().Avatar[3].color, Tutors::AvataCol[1]);
  EXPECT_EQ(s.t().Avatar[0].color, Tutors::AvataCol[0]);
  s.press("NextPage_Start");
  EXPECT_EQ(s.t().idGamePanels, 1);
  EXPECT_EQ(s.g.sv().avatarId, 3);
  EXPECT_TRUE(s.t().StartAvatar.visible());
  EXPECT_FALSE(s.t().avatarButtons[0].visible());  // the avatar page is gone
  EXPECT_TRUE(s.t().nameField.visible());

  EXPECT_EQ(notice.serial, 1);  // a press that goes on explains nothing
  s.press("NextPage_Start");    // empty name
  EXPECT_EQ(s.t().idGamePanels, 1);
  EXPECT_EQ(notice.text, L().HelpTexts.NeedName);
  EXPECT_EQ(notice.serial, 2);
  s.type("Вера");
  s.press("NextPage_Start");
  EXPECT_EQ(s.t().idGamePanels, 2);
  EXPECT_EQ(notice.serial, 2);
  EXPECT_EQ(s.g.sv().namePlayer, "Вера");
  EXPECT_EQ(s.t().StageTE.text, textAt(L().StartTutorStage, 2));

  // A page group reveals its panels one by one, then moves on.
  auto& group = s.t().ListGameStart[2];
  ASSERT_GE(group.Panels.size(), 1u);
  EXPECT_FALSE(group.Panels[0].active);
  s.press("NextPage_Start");
  EXPECT_TRUE(group.Panels[0].visible());
  EXPECT_FALSE(group.Texts[0].text.empty());
  EXPECT_EQ(s.t().idGameObg, 1);
  EXPECT_FALSE(ToolBox::GameActive);  // still no career
}

TEST(StartTutorial, EndsInANewCareerWithItsCapital) {
  FirstStart s;
  s.press("avatar[1]");
  s.press("NextPage_Start");
  s.type("Вера");
  int presses = 0;
  while (Tutors::get() && presses < 100) s.press("NextPage_Start"), ++presses;
  ASSERT_EQ(Tutors::get(), nullptr);

  Save expected;
  expected.namePlayer = "Вера", expected.avatarId = 1;
  expected.Default();
  Save& sv = s.g.sv();
  expected.themeOrder = sv.themeOrder;  // drawn
  expected.tutors[0] = true;
  expected.statsPlayer.allMoney = 10000;  // the starting capital counts as income
  expected.money = 10000;                 // copied from the live balance when it was stored
  // What the game start itself sets on a new career (offers, shares, trends) is not ours.
  expected.freelanceJobs = sv.freelanceJobs, expected.platformProc = sv.platformProc;
  expected.TrendId = sv.TrendId, expected.achievementUnlocked = sv.achievementUnlocked;
  EXPECT_EQ(fields::toJson(sv), fields::toJson(expected));
  // Stored at once: a kill now does not send the player through the tutorial again.
  EXPECT_EQ(s.g.engine.store.get("SavesGame"), fields::toJson(sv));
  std::vector<int> sorted = sv.themeOrder;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 42; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);

  EXPECT_EQ(PlayerStats::instance().Data.Money.value(), 10000);
  auto& push = PushSent::instance();
  ASSERT_FALSE(push._newpaper.empty());
  const News& hello = push._newpaper.front();
  EXPECT_EQ(hello.IdPanel, 2);
  EXPECT_EQ(hello.IdPress, 1);
  EXPECT_EQ(hello.Time, 3.0f);
  EXPECT_EQ(
      hello.NewsTE.rfind("Привет, <size=18>Вера</size>, рад <color=#1A7EA7>знакомству</color>!", 0),
      0u);
  ASSERT_FALSE(push.smsItems.empty());
  EXPECT_EQ(push.smsItems.front().sms.Name, "Банк");
  EXPECT_EQ(push.smsItems.front().sms.infText, "Зачисление на карту");
  EXPECT_EQ(push.smsItems.front().sms.MonText, "<color=#30B454>+10000</color>");

  EXPECT_TRUE(ToolBox::GameActive);
  EXPECT_TRUE(ToolBox::pauseBool);  // the welcome news holds the game
  s.g.frames(3.1f);
  push.CloseNews();
  EXPECT_FALSE(ToolBox::pauseBool);
  const int day = sv.day;
  s.g.days(1);
  EXPECT_EQ(sv.day, day + 1);
}

TEST(StartTutorial, LeavingHalfwayShowsItAgainFromTheStart) {
  FirstStart s;
  s.press("avatar[2]");
  s.press("NextPage_Start");
  // Reopening must drop the half-made choice: avatar 2 was picked, yet idAvatar is back to -1,
  // meaning none.
  s.g.session.openGame();  // the screen is left and opened again
  ASSERT_NE(Tutors::get(), nullptr);
  EXPECT_EQ(s.t().idGamePanels, 0);
  EXPECT_EQ(s.t().idAvatar, -1);
  EXPECT_FALSE(s.g.sv().tutors[0]);
}

TEST(CreationTutorial, FirstCreateShowsItThenTheConcept) {
  TestGame g;
  g.newCareer();
  auto& cg = ConceptGame::instance();
  ASSERT_TRUE(g.engine.ops.call("MenuManager.CreatPanel", {}).ok);
  ASSERT_NE(Tutors::get(), nullptr);
  EXPECT_EQ(Tutors::instance().running, Tutors::Creat);
  EXPECT_TRUE(cg.ConceptGamePanel.active);
  cg.ConceptGamePanel.active = false;  // the tutorial alone: no cg stays beneath it
  EXPECT_TRUE(ToolBox::pauseBool);
  for (int i = 0; i < 100 && Tutors::get(); ++i)
    ASSERT_TRUE(g.engine.ops.call("Tutors.NextPage_Creat", {}).ok);
  EXPECT_EQ(Tutors::get(), nullptr);
  EXPECT_TRUE(g.sv().tutors[1]);
  EXPECT_FALSE(ToolBox::pauseBool);
  g.frames(0.02f);  // the copy is freed after the frame
  ASSERT_TRUE(g.engine.ops.call("MenuManager.CreatPanel", {}).ok);
  EXPECT_EQ(Tutors::get(), nullptr);  // once only
  EXPECT_TRUE(cg.ConceptGamePanel.active);
}

// With the real cg beneath it, the tutorial's end leaves the game paused for the open
// panel: no day passes until the concept closes.
TEST(CreationTutorial, ItsEndKeepsTheGamePausedUnderTheOpenConcept) {
  TestGame g;
  g.newCareer();
  g.frames(0.1f, 3);
  ASSERT_TRUE(g.engine.ops.call("MenuManager.CreatPanel", {}).ok);
  ASSERT_TRUE(ConceptGame::instance().ConceptGamePanel.visible());
  for (int i = 0; i < 100 && Tutors::get(); ++i)
    ASSERT_TRUE(g.engine.ops.call("Tutors.NextPage_Creat", {}).ok);
  ASSERT_EQ(Tutors::get(), nullptr);
  EXPECT_TRUE(ToolBox::pauseBool);
  const int day = g.sv().day;
  g.days(3);
  EXPECT_EQ(g.sv().day, day);
  ConceptGame::instance().OpenConceptPanel(false);
  EXPECT_FALSE(ToolBox::pauseBool);
  g.days(1);
  EXPECT_NE(g.sv().day, day);
}

TEST(StudioTutorial, OpensTheStudioAtItsPrice) {
  struct Case {
    std::string name;
    long long money;
    std::int64_t achievement;
  };
  for (const Case& c : {Case{"Quillmere Games", 400000, 1}, Case{"qUILLMERE gAMES", 400000, 1},
                        Case{"Quillmere", 100, 0}}) {
    TestGame g;
    g.newCareer("Вера");
    g.sv().avatarId = 4;
    auto& m = MenuManager::instance();
    PlayerStats::instance().Data.Money = Securelong(c.money);
    m.StartTutorial(Tutors::Studio);
    auto& t = Tutors::instance();
    EXPECT_EQ(t.NamePlayerStudio.text, "Вера");
    EXPECT_EQ(t.AvatarplayerStudio.sprite, 4);
    ASSERT_TRUE(g.engine.ops.call("Tutors.NextPage_Studio", {}).ok);
    EXPECT_EQ(t.idGamePanels, 0);  // no name yet
    ASSERT_TRUE(g.engine.ops.call("Tutors.PressNameStudio", {c.name}).ok);
    for (int i = 0; i < 100 && Tutors::get(); ++i)
      ASSERT_TRUE(g.engine.ops.call("Tutors.NextPage_Studio", {}).ok);
    ASSERT_EQ(Tutors::get(), nullptr);
    const Save& sv = g.sv();
    EXPECT_TRUE(sv.tutors[2]);
    EXPECT_TRUE(sv.isStudio);
    EXPECT_EQ(sv.Studio.Name, c.name);
    EXPECT_EQ(sv.Studio.daysToBills, 30);
    EXPECT_EQ(PlayerStats::instance().Data.Money.value(), c.money - 325000);
    EXPECT_EQ(sv.achievementUnlocked[20].value, c.achievement) << c.name;
    // The studio's first card pack opens, and its card view holds the pause.
    EXPECT_EQ(sv.CardList.size(), 1u);
    EXPECT_TRUE(ShopScript::instance().isOpen);
    EXPECT_TRUE(ToolBox::pauseBool);
    EXPECT_TRUE(m.paramPanels[1].active);
    EXPECT_EQ(m.studioNameText.text, c.name);
  }
}

TEST(RunnerNewgame, PlaysTheStartTutorialAndReportsItsErrors) {
  struct Case {
    std::vector<std::string> lines;
    std::string error;  // empty: the last line runs
  };
  const Case cases[] = {
      {{"newgame Вера 1"}, "newgame: the game screen is not open"},
      {{"play", "newgame Вера 99"}, "newgame: there is no avatar 99"},
      {{"play", "newgame Вера x"}, "newgame: AVATAR must be a whole number, got 'x'"},
      {{"play", "newgame Вера"}, "newgame needs NAME AVATAR"},
      {{"play", "newgame Анна Мария 5"}, ""},
      {{"play", "newgame Вера 1", "newgame Вера 1"}, "newgame: no start tutorial is showing"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    // A new Runner for each case, so every command list starts with its own session.
    Runner r(Runner::Options{1, PF_SOURCE_DATA_DIR, ":memory:"}, out);
    std::string why;
    // Each line overwrites the result, so only the last line's message is compared; earlier ones
    // just set the scene.
    for (const auto& line : c.lines) why = r.line(line);
    EXPECT_EQ(why, c.error) << c.lines.back();
    if (c.error.empty()) {
      // The last word is the avatar and the words before it form the name, so "Анна Мария 5" gives
      // a two-word name and avatar 5.
      EXPECT_EQ(SV().namePlayer, "Анна Мария");
      EXPECT_EQ(SV().avatarId, 5);
      EXPECT_TRUE(SV().tutors[0]);
    }
  }
}

}  // namespace
}  // namespace pf

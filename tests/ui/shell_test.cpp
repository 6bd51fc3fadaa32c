/*
 * Runs the shell's operations by name and checks the panels, the flat and studio views, the pause,
 * the music, the settings, the tabs and the outside links. Most tests build a Shell, set the
 * career's fields directly, call an operation and then read the managers' public state. Effects
 * that need time, such as the view switch or the next music track, appear after frames are
 * advanced by hand. The pause flag is shared by the pause button and the message panels, so the
 * order of those calls decides whether the game runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/fields.h"
#include "engine/media.h"
#include "engine/tab_strip.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "player/room_manager.h"
#include "player/times.h"
#include "production/concept_game.h"
#include "production/knowledge_tabs.h"
#include "production/work_panel.h"
#include "production/znania.h"
#include "services/start_menu.h"
#include "state/lang_manager.h"
#include "state/toolbox.h"
#include "studio/studio_script.h"
#include "studio/studio_tabs.h"
#include "test_game.h"
#include "ui/menu_manager.h"
#include "ui/tutors.h"

namespace pf {
namespace {

using test::TestGame;

// Opens a career in its constructor, so a test can call operations at once. Tests that loop over
// cases build a new one each round, which keeps one case's open panel or news out of the next.
struct Shell {
  Shell() { g.newCareer("Вера"); }
  MenuManager& menu() { return MenuManager::instance(); }
  PushSent& push() { return PushSent::instance(); }
  // ASSERT_TRUE returns from this helper and not from the test, so after a refused operation the
  // test is marked failed but its later lines still run.
  void call(const std::string& op, std::vector<std::string> args = {}) {
    ASSERT_TRUE(g.engine.ops.call(op, args).ok) << op;
  }
  void setMoney(long long m) { PlayerStats::instance().Data.Money = Securelong(m); }
  // The order is that of MenuManager::kBarParam. The two lists are compared with the same expected
  // vector, so a new panel must take the same place in both.
  std::vector<bool> flags() {
    auto& m = menu();
    return {m.JobsB, m.ZnanieB, m.ShopB, m.AchivmentB, m.CreatB, m.StudioB};
  }
  std::vector<bool> animatorBools() {
    std::vector<bool> out;
    for (const char* p : MenuManager::kBarParam) out.push_back(menu().barAnimator.bools.at(p));
    return out;
  }
  TestGame g;
};

// The open panel is recorded twice, in the menu's flags and in the bar animator's parameters, and
// both have to move together. Shop is third in the order, hence the single true at index 2.
TEST(ShellPanels, OpeningOnePanelClosesTheOther) {
  Shell s;
  s.call("MenuManager.ZnaniePanel");
  s.call("MenuManager.ShopPanel");
  const std::vector<bool> onlyShop = {false, false, true, false, false, false};
  EXPECT_EQ(s.flags(), onlyShop);
  EXPECT_EQ(s.animatorBools(), onlyShop);
  s.call("MenuManager.ShopPanel");  // its own button closes it
  EXPECT_EQ(s.flags(), std::vector<bool>(6, false));
  EXPECT_EQ(s.g.engine.targetFps, 60);
}

// CreatPanel is not in this list because with nothing in development it opens the concept panel
// and leaves CreatB false.
TEST(ShellPanels, BackClosesTheOpenPanel) {
  for (const char* op :
       {"MenuManager.JobsPanel", "MenuManager.ZnaniePanel", "MenuManager.ShopPanel",
        "MenuManager.AchivmentPanel", "MenuManager.StudioPanel"}) {
    Shell s;
    s.call(op);
    s.call("MenuManager.BackPanels");
    EXPECT_EQ(s.flags(), std::vector<bool>(6, false)) << op;
  }
}

TEST(ShellPanels, BackWithNothingOpenOnlyMovesTheCat) {
  Shell s;
  auto& room = RoomManager::instance();
  const std::string before = fields::toJson(s.g.sv());
  const int places =
      static_cast<int>(room.Rooms[static_cast<std::size_t>(room.RoomId)].CatsPos.size());
  // With a single place each draw would give 0, and a correct prediction would prove nothing.
  ASSERT_GT(places, 1);
  for (int i = 0; i < 8; ++i) {
    // A copy of the generator makes the same draw ahead of the operation, which foretells the
    // place the cat will take.
    Random expected = s.g.engine.rng;  // the cat's draw is the only one
    const int place = expected.Int(0, places - 1);
    s.call("MenuManager.BackPanels");
    EXPECT_EQ(room.catPlace, place);
    // Equal next values show that the operation drew exactly once. The check itself advances the
    // engine's generator, so each round has to take a new copy.
    EXPECT_EQ(s.g.engine.rng.next(), expected.next());
  }
  // Comparing the whole save as JSON catches a change in any stored field, not just in the ones a
  // test would think to name.
  EXPECT_EQ(fields::toJson(s.g.sv()), before);
  EXPECT_EQ(s.flags(), std::vector<bool>(6, false));
  EXPECT_FALSE(s.push().isNews);
}

// CreatPanel has three outcomes: the concept when nothing runs, the development panel at stage 4,
// and nothing while locked. A contract keeps the lock on even at stage 4, as the row with both
// flags true shows.
TEST(ShellPanels, DevelopmentButtonFollowsContractAndStage) {
  struct Case {
    bool contract, developing;
    int stage;
    bool opensConcept, creatOpens, locked;
  };
  const Case cases[] = {
      {false, false, 0, true, false, false},  // nothing runs: the concept
      {true, false, 0, false, false, true},   // a contract
      {false, true, 1, false, false, true},  {false, true, 2, false, false, true},
      {false, true, 3, false, false, true},  {true, true, 4, false, false, true},
      {false, true, 4, false, true, false},  // the finished game's panel
  };
  for (const auto& c : cases) {
    Shell s;
    auto& sv = s.g.sv();
    // Marks the first game's tutorial as done, so that opening the concept starts no tutorial; the
    // last check of the loop relies on it.
    sv.tutors[1] = true;
    sv.isFreelance = c.contract, sv.isGameInDevelopment = c.developing,
    sv.CreatGame.Stage = c.stage;
    // The fields above were written directly, so the button has to be told to read them again
    // before its lock is checked.
    s.menu().refreshDevelopButton();
    EXPECT_EQ(s.menu().creatLock.active, c.locked) << c.contract << c.developing << c.stage;
    s.call("MenuManager.CreatPanel");
    EXPECT_EQ(ConceptGame::instance().ConceptGamePanel.active, c.opensConcept);
    EXPECT_EQ(s.menu().CreatB, c.creatOpens);
    EXPECT_EQ(Tutors::get(), nullptr);
  }
}

// One button gives two answers by the player's money: at 1000 a notice that can be pressed
// repeatedly, at 325000 the offer. Only the offer sets delayStudioDelay to -1, the value that
// keeps the daily check from posting it again.
TEST(ShellPlace, WithoutStudioTheButtonPostsTheNoticeOrTheOffer) {
  Shell s;
  s.setMoney(1000);
  s.call("MenuManager.ChangePlace");
  ASSERT_EQ(s.push()._newpaper.size(), 1u);
  const News notice = s.push()._newpaper[0];
  EXPECT_EQ(notice.NewsTE, L().Messages.Offers.StudioNotice);
  EXPECT_EQ(notice.IdPanel, 2);
  EXPECT_EQ(notice.IdPress, 1);
  EXPECT_EQ(notice.Time, 0);
  EXPECT_EQ(s.g.sv().delayStudioDelay, 0);
  // The notice has to leave the queue here, or the offer would not be the one entry at index 0
  // below.
  s.push().CloseNews();

  s.setMoney(325000);
  s.call("MenuManager.ChangePlace");
  ASSERT_EQ(s.push()._newpaper.size(), 1u);
  const News offer = s.push()._newpaper[0];
  // rfind with position 0 returns 0 only when the text starts with the filled-in offer; what
  // follows the blank line is checked next.
  EXPECT_EQ(offer.NewsTE.rfind(fillIn(L().Messages.Offers.Studio, {{"name", "Вера"}}) + "\n\n", 0),
            0u);
  // Thousands are parted by a no-break space, so a search with a plain space would not match.
  EXPECT_NE(offer.NewsTE.find("325\u00A0000 сразу, затем 4\u00A0600 в месяц"), std::string::npos);
  EXPECT_EQ(offer.IdPanel, 2);
  EXPECT_EQ(offer.IdPress, 3);
  EXPECT_EQ(offer.Time, 2);
  EXPECT_EQ(offer.Idact, 1);
  EXPECT_EQ(s.g.sv().delayStudioDelay, -1);
  EXPECT_FALSE(s.menu().isStudio);
  s.push().CloseNews();

  // The day no longer offers it, however rich the player stays.
  s.g.autoclose = true;
  // Money is set anew each day so that no daily expense can take it below the price. An offer has
  // IdPress 3, which autoclose leaves alone, so a repeated one would still be in the queue when it
  // is searched.
  for (int d = 0; d < 5; ++d) {
    s.setMoney(400000);
    s.g.days(1);
    for (const auto& n : s.push()._newpaper)
      EXPECT_EQ(n.NewsTE.find("пора расширяться"), std::string::npos);
  }
  EXPECT_EQ(s.g.sv().delayStudioDelay, -1);
}

TEST(ShellPlace, WithStudioTheViewSwitchesBehindTheOverlay) {
  Shell s;
  auto& sv = s.g.sv();
  // Without tutors[2] the first visit would start the studio tutorial and pause the game.
  sv.isStudio = true, sv.tutors[2] = true;
  sv.Studio.Name = "Ёжик", sv.Studio.LVL = 2;
  auto& m = s.menu();
  s.call("MenuManager.JobsPanel");
  s.call("MenuManager.ChangePlace");
  EXPECT_TRUE(m.changePanel.active);
  EXPECT_EQ(m.changePanelAnimator.lastTrigger, "ChangePanel");
  EXPECT_TRUE(m.flatScreen.active);  // nothing changes before the middle of the animation
  // The switch comes in the middle of the overlay's animation: 0.6 s is past it, yet the overlay
  // is still up. The 0.5 s frame further down brings the total to 1.1 s, and by then it is gone.
  s.g.frames(0.6f);
  EXPECT_TRUE(m.isStudio);
  EXPECT_TRUE(m.studioScreen.active);
  EXPECT_FALSE(m.flatScreen.active);
  EXPECT_TRUE(m.studioButtons[3].active);
  EXPECT_FALSE(m.knowledgeButtons[0].active);
  EXPECT_FALSE(m.JobsB);  // the open panel closed
  // The work panel and the information column follow the view.
  EXPECT_TRUE(WorkPanel::instance().PanelStatsSharAnim.bools["Studio"]);
  EXPECT_TRUE(s.push().PanelInfAnim.bools["Studio"]);
  // Panel 2 belongs to the studio view and panel 1 to the flat, which gets it back after the
  // return.
  EXPECT_EQ((std::vector<bool>{m.paramPanels[0].active, m.paramPanels[1].active,
                               m.paramPanels[2].active}),
            (std::vector<bool>{false, false, true}));
  EXPECT_EQ(m.studioLvlText.text, "2");
  // The badge counts the upgrades: building 2 at its third level is the studio's level 4.
  sv.Studio.LVL = 0, sv.Studio.Number = 1, sv.Studio.Stage = 2;
  m.refreshStudioPanel();
  // LVL is 0 here, so the number has to come from the building and its stage: one level in
  // building 0 and three in building 1 make 4.
  EXPECT_EQ(m.studioLvlText.text, "4");
  EXPECT_EQ(m.studioNameText.text, "Ёжик");
  EXPECT_TRUE(m.changePanel.active);
  s.g.frames(0.5f);
  EXPECT_FALSE(m.changePanel.active);
  EXPECT_EQ(Tutors::get(), nullptr);

  s.call("MenuManager.ChangePlace");
  // A single long frame steps over the middle of the animation, and the view must still switch.
  s.g.frames(1.1f);
  EXPECT_FALSE(m.isStudio);
  EXPECT_TRUE(m.flatScreen.active);
  EXPECT_TRUE(m.paramPanels[1].active);
  EXPECT_TRUE(s.push()._newpaper.empty());  // no notice with a studio
}

// tutors[2] stays unset here, and the tutorial begins once the view has switched.
TEST(ShellPlace, FirstVisitToTheStudioStartsItsTutorial) {
  Shell s;
  s.g.sv().isStudio = true;
  s.call("MenuManager.ChangePlace");
  s.g.frames(0.6f);
  ASSERT_NE(Tutors::get(), nullptr);
  EXPECT_EQ(Tutors::instance().running, Tutors::Studio);
  EXPECT_TRUE(ToolBox::pauseBool);
}

TEST(ShellPause, ManualPauseIsTheOneSharedSwitch) {
  Shell s;
  auto& m = s.menu();
  EXPECT_TRUE(m.pauseIndicatorRun.active);
  EXPECT_FALSE(m.pauseIndicator.active);
  s.call("MenuManager.PauseGameManual");
  EXPECT_TRUE(ToolBox::pauseBool);
  EXPECT_TRUE(m.pauseGameMenu);
  EXPECT_TRUE(m.pauseIndicator.active);
  EXPECT_FALSE(m.pauseIndicatorRun.active);
  s.call("MenuManager.PauseGameManual");
  EXPECT_FALSE(ToolBox::pauseBool);

  // A message panel holds the pause: the button lets the game run.
  s.push().SetNews(NewsKind::Message, "", "Текст", 0, 1, 0, 0);
  ASSERT_TRUE(ToolBox::pauseBool);
  EXPECT_TRUE(m.pauseIndicator.active);
  s.call("MenuManager.PauseGameManual");
  EXPECT_FALSE(ToolBox::pauseBool);
  EXPECT_FALSE(m.pauseGameMenu);
  EXPECT_TRUE(m.pauseIndicatorRun.active);
  const int before = s.g.sv().day;
  s.g.days(1);
  EXPECT_EQ(s.g.sv().day, before + 1);
}

// A frame starts a track when none is playing and the radio is on. Switching off, changing the set
// or reaching a track's end merely leaves silence, and the next frame acts on it.
TEST(ShellMusic, TracksRadioAndSets) {
  Shell s;
  auto& a = s.g.engine.audio;
  s.g.frames(0.02f);
  ASSERT_TRUE(a.trackPlaying());
  EXPECT_EQ(a.trackSet, 0);
  // kMusicTracks[0] is the number of tracks in set 0, so a valid index lies below it.
  EXPECT_LT(a.track, sound::kMusicTracks[0]);
  const int starts = a.trackStarts;
  s.g.frames(0.02f, 10);
  EXPECT_EQ(a.trackStarts, starts);  // one track at a time

  s.call("MenuManager.RadioSwitch");  // off: silent at once, and stays so
  EXPECT_TRUE(s.g.sv().musicOff);
  EXPECT_FALSE(a.trackPlaying());
  EXPECT_TRUE(s.menu().radioAnimators[0].bools.at("Disable"));
  EXPECT_EQ(PlayerStats::instance().settings.radioStatus.sprite, 1);
  s.g.frames(0.02f, 10);
  EXPECT_FALSE(a.trackPlaying());
  s.call("MenuManager.RadioSwitch");  // on: a track in the next frame
  EXPECT_FALSE(a.trackPlaying());
  s.g.frames(0.02f);
  EXPECT_TRUE(a.trackPlaying());

  s.g.sv().songDT = true;
  // The old set's track stops at once; the track from set 1 starts a frame later.
  s.call("PlayerStats.SwitchMusic", {"1"});
  EXPECT_EQ(s.g.sv().whatMus, 1);
  EXPECT_FALSE(a.trackPlaying());
  s.g.frames(0.02f);
  EXPECT_EQ(a.trackSet, 1);
  a.trackEnded();  // the window: the track played out
  const int before = a.trackStarts;
  s.g.frames(0.02f);
  EXPECT_EQ(a.trackStarts, before + 1);
  EXPECT_EQ(a.trackSet, 1);

  // The draws are the shell's own: the game's sequence does not move.
  Random copy = s.g.engine.rng;
  a.trackEnded();
  // A frame of zero length lets the shell pick a track while no game time passes, so the day's own
  // draws cannot disturb the comparison.
  s.g.frames(0.0f);
  EXPECT_TRUE(a.trackPlaying());
  EXPECT_EQ(s.g.engine.rng.next(), copy.next());
}

TEST(ShellSettings, PanelShowsRadioServicesAndMusicSet) {
  Shell s;
  auto& set = PlayerStats::instance().settings;
  // The settings are the statistics panel's third tab and show with it.
  EXPECT_FALSE(set.panel.visible());
  s.call("MenuManager.StatsPanelOpen", {"1"});
  s.call("MenuManager.SelectVkladkaStats", {"2"});
  EXPECT_TRUE(set.panel.visible() && set.servicesStatus.visible());
  s.call("MenuManager.SelectVkladkaStats", {"0"});
  EXPECT_FALSE(set.panel.visible());
  s.call("MenuManager.StatsPanelOpen", {"0"});
  // Draws the status texts and pictures directly, since the statistics panel has just been closed.
  PlayerStats::instance().UpdateSettingPanel();
  EXPECT_EQ(set.servicesStatus.text, "<color=#C93131>Не подключена</color>");
  EXPECT_TRUE(set.signInButtons[0].interactable);
  EXPECT_EQ(set.radioStatus.sprite, 0);
  EXPECT_FALSE(set.musicSetPanel.active);
  // Signing in again asks the game services, which answer on the next frame.
  const auto& lines = s.g.engine.log.lines();
  // Counts log lines that begin with the sign-in prefix. The log is held by reference, so each
  // call also sees lines added since the last one; the test compares counts because earlier
  // answers may already be there.
  const auto answers = [&] {
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.rfind("SocialManager: sign", 0) == 0;
    });
  };
  const auto before = answers();
  s.call("PlayerStats.ReplaceGoolge");
  s.g.frames(0.1f);
  EXPECT_EQ(answers(), before + 1);

  s.g.sv().songDT = true;
  s.call("PlayerStats.SwitchMusic", {"1"});
  EXPECT_TRUE(set.musicSetPanel.active);
  EXPECT_EQ(set.musicSetPictures[0].sprite, 0);
  // Sprite 1 marks the chosen set and sprite 0 the other.
  EXPECT_EQ(set.musicSetPictures[1].sprite, 1);
  s.call("PlayerStats.SwitchMusic", {"7"});  // no such set
  EXPECT_EQ(s.g.sv().whatMus, 1);
}

TEST(ShellTabs, TabsKeepOneOpenAndCallTheirArea) {
  Shell s;
  auto& z = ZnaniaScript::instance();
  // Emptied first, so that the level can only be there if opening the panel drew it.
  z.LVLSkill.text.clear();
  s.call("MenuManager.ZnaniePanel");  // opens on tab 0, the skills drawn
  EXPECT_EQ(z.LVLSkill.text, std::to_string(s.g.sv().LVL));
  // themeObjects is indexed by theme, while themeOrder lists themes by place. The order of -1 set
  // below is a mark that drawing must replace with the theme's place, 0.
  auto& firstTheme = z.themeObjects[static_cast<std::size_t>(s.g.sv().themeOrder[0])];
  firstTheme.order = -1;
  s.call("MenuManager.SelectVkladkaZnania", {"1"});
  EXPECT_EQ(firstTheme.order, 0);  // the themes drawn, in their sorted order
  s.call("MenuManager.SelectVkladkaZnania", {"2"});
  s.call("MenuManager.SelectInVrkladkaZnaniaEng", {"2"});
  s.call("MenuManager.SelectVkladkaZnania", {"9"});  // no such tab: nothing
  // The main tabs and the engine function tabs keep separate indexes. Both are 2 here, and the
  // refused 9 has changed neither.
  EXPECT_EQ(KnowledgeTabs::instance().openKnowledgeTab, 2);
  EXPECT_EQ(KnowledgeTabs::instance().openEngineFunctionTab, 2);
  EXPECT_EQ((std::vector<bool>{KnowledgeTabs::instance().knowledgePages[0].active,
                               KnowledgeTabs::instance().knowledgePages[1].active,
                               KnowledgeTabs::instance().knowledgePages[2].active}),
            (std::vector<bool>{false, false, true}));
  // kColor[1] is the open tab's colour and kColor[0] a closed one's.
  EXPECT_EQ(KnowledgeTabs::instance().knowledgeHeaders[1].color, tabs::kColor[0]);
  EXPECT_EQ(KnowledgeTabs::instance().knowledgeHeaders[2].color, tabs::kColor[1]);
  EXPECT_EQ(KnowledgeTabs::instance().engineFunctionHeaders[0].color, tabs::kColor[0]);

  s.call("MenuManager.StudioPanel");  // opens on tab 0
  s.call("MenuManager.SelectVkladkaStudio", {"1"});
  EXPECT_EQ(StudioTabs::instance().openStudioTab, 1);
  EXPECT_FALSE(StudioTabs::instance().studioPages[0].active);
  // The engines tab shows the list, its builder shut.
  auto& engines = StudioScript::instance().engines;
  EXPECT_TRUE(engines.ViewPanel.active);
  EXPECT_FALSE(engines.CreatPanel.active);
}

// Opening the store page also closes a showing message and releases its pause. With no message it
// must leave the pause alone, or it would undo the player's own.
TEST(ShellLinks, StorePageClosesOnlyAShowingPanel) {
  Shell s;
  s.call("MenuManager.PauseGameManual");
  s.call("MenuManager.OpenGooglePlay");
  EXPECT_TRUE(ToolBox::pauseBool);  // no panel was showing: the manual pause stands
  s.call("MenuManager.PauseGameManual");

  s.push().SetNews(NewsKind::Message, "", "Оцени игру", 0, 2, 0, 0);
  s.call("MenuManager.OpenGooglePlay");
  EXPECT_FALSE(s.push().isNews);
  EXPECT_FALSE(ToolBox::pauseBool);
  s.call("MenuManager.VkGroup");
  const auto& opened = s.g.engine.browser.opened();
  // Pages are listed in the order they were asked for, including the first, which closed no panel.
  EXPECT_EQ(opened, (std::vector<std::string>{StartMenu::kStorePage, StartMenu::kStorePage,
                                              StartMenu::kSocialPage}));
}

}  // namespace
}  // namespace pf

/*
 * Checks the path from an empty concept to a game in development, plus the platform market shares
 * and level texts. Opening the panel resets conceptWork, the presses fill it in, and
 * ChangeParametrPanel1 either moves on to the year page or starts the game directly.
 * StartCreatGames checks completeness, charges the platform's cost and carries the concept over
 * into the save. Books and licences stored in the save decide which choices are open. Offers to
 * buy a licence travel through the PushSent news list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "events/push_sent.h"
#include "player/player_stats.h"
#include "production/concept_game.h"
#include "production/work_panel.h"
#include "state/lang_manager.h"
#include "state/toolbox.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::TestGame;

// Writes the book's full reading value, which is what counts as studied, without playing through
// the reading days. The id indexes both arrays unchecked, so it must be a valid book.
void studyBook(Save& sv, int id) {
  sv.unlockSkillLitra[static_cast<std::size_t>(id)] = kLitraFullValue[static_cast<std::size_t>(id)];
}

// A concept ready to start: name, genre, theme (researched position 0) and the first platform.
void fillConcept(Save& sv, ConceptGame& c) {
  // Opening has to come first because it wipes the working concept. pressTheme takes a theme id,
  // not a position, hence the lookup in themeOrder.
  c.OpenConceptPanel(true);
  c.enterGameName("Тестовая игра");
  c.pressGenre(2);
  c.pressTheme(sv.themeOrder[0]);
  c.pressPlatform(0);
}

TEST(Concept, OpeningResetsAndPauses) {
  TestGame g;
  g.newCareer();
  auto& c = ConceptGame::instance();
  // A leftover name makes the reset visible; on a fresh instance an empty name would prove
  // nothing.
  c.conceptWork.nameGame = "old";
  c.OpenConceptPanel(true);
  EXPECT_TRUE(ToolBox::pauseBool);
  EXPECT_TRUE(c.ParentGB.active && c.ConceptGamePanel.active);
  EXPECT_TRUE(c.conceptWork.nameGame.empty());
  // 50 is the value of kUnchosen, the mark for a genre or platform not picked yet. The size has no
  // such state and starts at 1.
  EXPECT_EQ(c.conceptWork.genreId, 50);
  EXPECT_EQ(c.conceptWork.idGamesize, 1);
  EXPECT_EQ(c.MoneyMinus.text, "0");
  EXPECT_EQ(c.ClosePanelConcept, 0);
  c.OpenConceptPanel(false);
  EXPECT_FALSE(ToolBox::pauseBool);
  EXPECT_FALSE(c.ParentGB.active);
}

// The cost must follow the last choice. Adding without taking the old cost off would give 26000
// here instead of 1000.
TEST(Concept, ChangingPlatformReplacesItsCost) {
  TestGame g;
  g.newCareer();
  // Without the licence the press would bring up an offer instead of selecting the platform.
  g.sv().unlocPlatformsLicensie[3] = true;
  auto& c = ConceptGame::instance();
  c.OpenConceptPanel(true);
  c.pressPlatform(3);
  EXPECT_EQ(c.conceptWork.minusMoney, 25000);
  c.pressPlatform(0);
  EXPECT_EQ(c.conceptWork.minusMoney, 1000);
  EXPECT_EQ(c.conceptWork.idPlatform, 0);
  EXPECT_EQ(c.MoneyMinus.text, "1000");
  EXPECT_EQ(c.PlatformImg.sprite, 1);
}

// Pressing an unlicensed platform leaves the choice empty and posts an offer. Accepting it is a
// second step through PressBuy, which checks the balance at that moment.
TEST(Concept, LicenceOfferAndPurchase) {
  TestGame g;
  g.newCareer("Ира");
  auto& sv = g.sv();
  auto& c = ConceptGame::instance();
  auto& push = PushSent::instance();
  auto& stats = PlayerStats::instance();
  c.OpenConceptPanel(true);
  c.pressPlatform(2);
  EXPECT_EQ(c.conceptWork.idPlatform, 50);
  ASSERT_EQ(push._newpaper.size(), 1u);
  const News& n = push._newpaper.front();
  EXPECT_EQ(n.IdPanel, 2);
  EXPECT_EQ(n.IdPress, 3);
  EXPECT_EQ(n.NewsTE, "<size=18>Ира!</size>\nЯ связался с создателями " +
                          ConceptGame::GetNamePlatforms(2) +
                          ", они требуют покупку лицензии для создания игр на их "
                          "платформе\n\nСтоимость: <color=#30B454>25000</color>");
  stats.Data.Money = 24999;
  // One coin short: the refusal sounds, and the offer stays open so that it can be accepted later.
  push.PressBuy(true);
  EXPECT_EQ(Engine::instance().audio.last(), "attention");
  EXPECT_FALSE(sv.unlocPlatformsLicensie[2]);
  EXPECT_EQ(push._newpaper.size(), 1u);
  // The exact price is enough and leaves a balance of 0.
  stats.Data.Money = 25000;
  push.PressBuy(true);
  EXPECT_TRUE(sv.unlocPlatformsLicensie[2]);
  EXPECT_EQ(stats.Data.Money.value(), 0);
  EXPECT_TRUE(push._newpaper.empty());
  ASSERT_FALSE(push.smsItems.empty());
  EXPECT_EQ(push.smsItems.front().sms.MonText, "<color=#C93131>-25000</color>");
  EXPECT_EQ(c.PoolBlockPlatform[2].license.text.find(L().license + ": <color=#30B454>"), 0u);

  // A second offer for the same platform, queued before the purchase, costs nothing more.
  stats.Data.Money = 50000;
  // The purchase reads its platform from this field. Setting it by hand, with news carrying the
  // same press id 3 as the real offer, recreates a stale duplicate.
  c.CoatsBuyPlatform = 2;
  push.SetNews(NewsKind::Message, "", "again", 0, 3, 0, 0);
  push.PressBuy(true);
  // The licence is already owned, so accepting closes the news without charging another 25000.
  EXPECT_EQ(stats.Data.Money.value(), 50000);
  EXPECT_TRUE(push._newpaper.empty());
}

// Book 0 opens the medium size, book 5 the AAA size, and either of them the indie size. Size 1
// stays selected even when its button is locked, so a new career can still make a game.
TEST(Concept, SizesFollowTheStudiedBooks) {
  struct Case {
    bool book0, book5;
    bool indie, medium, aaa;
  };
  for (const Case& k :
       {Case{false, false, false, false, false}, Case{true, false, true, true, false},
        Case{false, true, true, false, true}, Case{true, true, true, true, true}}) {
    TestGame g;
    g.newCareer();
    if (k.book0) studyBook(g.sv(), 0);
    if (k.book5) studyBook(g.sv(), 5);
    auto& c = ConceptGame::instance();
    c.OpenConceptPanel(true);
    EXPECT_EQ(c.GameSizeB[0].interactable, k.indie);
    EXPECT_EQ(c.GameSizeB[1].interactable, k.medium);
    EXPECT_EQ(c.GameSizeB[2].interactable, k.aaa);
    EXPECT_EQ(c.conceptWork.idGamesize, 1);
    EXPECT_EQ(c.GameSizeImg[0].color, ConceptGame::kHighlight);
    // A locked size names the book that opens it, and a press on it says so.
    const std::string& need = L().HelpTexts.NeedBook;
    // Builds the expected refusal by putting the book's title in place of the {name} mark, whose
    // length is the 6 skipped at the end.
    const auto book = [&need](int id) {
      const std::string name = itemAt(L().Litra, id).name;
      return need.substr(0, need.find("{name}")) + name + need.substr(need.find("{name}") + 6);
    };
    EXPECT_EQ(c.GameSizeB[1].refusal, k.medium ? "" : book(0));
    EXPECT_EQ(c.GameSizeB[2].refusal, k.aaa ? "" : book(5));
    g.engine.ops.press(c.GameSizeB[2]);
    EXPECT_EQ(g.engine.ops.notice.text, k.aaa ? "" : book(5));
    // Sizes count from 1 while the buttons count from 0, so button 2 selects size 3. A refused
    // press leaves the size at 1.
    EXPECT_EQ(c.conceptWork.idGamesize, k.aaa ? 3 : 1);
  }
}

// Missing parts are listed in the fixed order title, genre, theme, platform, with commas between
// them and the language's word for "and" before the last. With one part missing there is no
// joining word at all.
TEST(Concept, NextNeedsACompleteConceptAndNamesWhatIsMissing) {
  struct Case {
    bool title, genre, theme, platform;
    std::string ru, en;  // the refusal in each language
  };
  for (const Case& k : {
           Case{false, true, true, true, "Для концепта не хватает: названия",
                "The concept still needs a title"},
           Case{true, true, false, true, "Для концепта не хватает: тематики",
                "The concept still needs a theme"},
           Case{false, false, true, false, "Для концепта не хватает: названия, жанра и платформы",
                "The concept still needs a title, a genre and a platform"},
           Case{false, false, false, false,
                "Для концепта не хватает: названия, жанра, тематики и платформы",
                "The concept still needs a title, a genre, a theme and a platform"},
       }) {
    for (const char* code : {"ru_RU", "en_US"}) {
      TestGame g;
      // The language code has to be stored before LangLoad, which picks the texts by it.
      g.engine.store.set("Language", code);
      LangManager::instance().LangLoad();
      g.newCareer();
      auto& c = ConceptGame::instance();
      c.OpenConceptPanel(true);
      if (k.title) c.enterGameName("Игра");
      if (k.genre) c.pressGenre(1);
      if (k.theme) c.pressTheme(0);
      if (k.platform) c.pressPlatform(0);
      // Book 3 is not studied here, so a complete concept would start at once; the check has to
      // come before that.
      c.ChangeParametrPanel1(true);
      EXPECT_EQ(Engine::instance().audio.last(), "attention");
      EXPECT_EQ(g.engine.ops.notice.text, std::string(code) == "ru_RU" ? k.ru : k.en) << code;
      EXPECT_FALSE(g.sv().isGameInDevelopment);
      EXPECT_TRUE(c.ParentGB.active);
      c.StartCreatGames();  // the start refuses with the same words
      EXPECT_EQ(g.engine.ops.notice.text, std::string(code) == "ru_RU" ? k.ru : k.en) << code;
      EXPECT_FALSE(g.sv().isGameInDevelopment);
    }
  }
}

// Two books act separately: book 3 makes the year page appear, book 0 unlocks its buttons. With
// locked buttons the year is already set to 2, and with open ones it holds 50 until a choice is
// made. Starting from the page takes over whichever value stands there.
TEST(Concept, YearPageFollowsTheBooks) {
  struct Case {
    bool book0;
    bool buttons;
    int yearBeforeChoice;
  };
  for (const Case& k : {Case{false, false, 2}, Case{true, true, 50}}) {
    TestGame g;
    g.newCareer();
    auto& sv = g.sv();
    studyBook(sv, 3);
    if (k.book0) studyBook(sv, 0);
    auto& c = ConceptGame::instance();
    fillConcept(sv, c);
    EXPECT_EQ(c.nextButton.price, 0);  // "next" leads to the year page: it spends nothing
    // The start button shows the cost as a positive amount whatever the sign of the stored one.
    EXPECT_EQ(c.startButton.price, std::abs(c.conceptWork.minusMoney));
    c.ChangeParametrPanel1(true);
    EXPECT_FALSE(sv.isGameInDevelopment);
    EXPECT_TRUE(c.GameParametr[1].active);
    EXPECT_FALSE(c.GameParametr[0].active);
    EXPECT_EQ(c.GameYearB[0].interactable, k.buttons);
    EXPECT_EQ(c.conceptWork.yearGame, k.yearBeforeChoice);
    c.StartCreatGames();
    EXPECT_TRUE(sv.isGameInDevelopment);
    EXPECT_EQ(sv.GameConcept.yearGame, k.yearBeforeChoice);
  }
}

// The platform's cost may push the balance below zero: 500 - 1000 = -500. Starting also closes the
// panel, lifts the pause, and sends the charge message.
TEST(Concept, StartingChargesThePlatformAndStartsDevelopment) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  auto& c = ConceptGame::instance();
  PlayerStats::instance().Data.Money = 500;
  sv.CreatGame.techBalls = 7;  // a finished game's counts do not carry over
  fillConcept(sv, c);
  // "next" starts the game here, so it shows the price it will take; so does the start button.
  EXPECT_EQ(c.nextButton.price, 1000);
  EXPECT_EQ(c.startButton.price, 1000);
  c.ChangeParametrPanel1(true);  // no year page without book 3
  EXPECT_TRUE(sv.isGameInDevelopment);
  EXPECT_FALSE(ToolBox::pauseBool);
  EXPECT_FALSE(c.ParentGB.active);
  EXPECT_EQ(PlayerStats::instance().Data.Money.value(), -500);  // not refused for lack of money
  EXPECT_EQ(sv.GameConcept.nameGame, "Тестовая игра");
  EXPECT_EQ(sv.GameConcept.yearGame, 2);
  EXPECT_EQ(sv.GameConcept.minusMoney, 1000);
  EXPECT_EQ(sv.CreatGame.techBalls, 0);
  // The countdown begins afresh together with the cleared counts, so the new game does not
  // continue an old one's timing.
  EXPECT_EQ(sv.CreatGame.DelayTime, 4);
  EXPECT_EQ(PushSent::instance().smsItems.front().sms.MonText, "<color=#C93131>-1000</color>");
  EXPECT_EQ(WorkPanel::instance().NameWork.text, "Тестовая игра");
  EXPECT_EQ(WorkPanel::instance().InfWork.text,
            ConceptGame::genreName(2) + "/" + ConceptGame::themeName(sv.themeOrder[0]));
  // The balance would read -1500 if the running game did not block this call.
  c.StartCreatGames();  // a second start while developing is refused
  EXPECT_EQ(PlayerStats::instance().Data.Money.value(), -500);
}

// The first three research positions are open in a new career, and position 5 is added by hand.
TEST(Concept, ThemePageShowsResearchedThemesInResearchOrder) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  // The index is a position in the research order, not a theme id, which is why the loop below
  // expects k == 5 to show.
  sv.themeUnlocked[5] = 25;
  auto& c = ConceptGame::instance();
  c.OpenPanelSetting(2);
  for (int k = 0; k < 42; ++k) {
    // The objects are stored by theme id, so position k must be translated through themeOrder
    // before looking one up.
    const auto& o =
        c.themeObjects[static_cast<std::size_t>(sv.themeOrder[static_cast<std::size_t>(k)])];
    EXPECT_EQ(o.order, k);
    EXPECT_EQ(o.obj.active, k <= 2 || k == 5) << k;
  }
}

// Page 0 is the overview, and button 0 is the way back from the four others. Real presses are
// used, so a back button that cannot be pressed fails the test.
TEST(Concept, EverySubPageLeadsBackToTheOverview) {
  TestGame g;
  g.newCareer();
  auto& c = ConceptGame::instance();
  c.OpenConceptPanel(true);
  auto& ops = Engine::instance().ops;
  for (int k = 1; k < 5; ++k) {
    ASSERT_EQ(ops.press(c.pageButtons[static_cast<std::size_t>(k)]), ui::PressResult::Pressed);
    EXPECT_FALSE(c.PanelsConcept[0].visible());
    EXPECT_TRUE(c.TitelConcept.visible());
    EXPECT_EQ(ops.press(c.pageButtons[0]), ui::PressResult::Pressed) << k;
    EXPECT_TRUE(c.PanelsConcept[0].visible()) << k;
    EXPECT_FALSE(c.PanelsConcept[static_cast<std::size_t>(k)].visible()) << k;
  }
  // Nothing was chosen on the way.
  EXPECT_EQ(c.conceptWork.genreId, ConceptGame::kUnchosen);
  EXPECT_EQ(c.conceptWork.idPlatform, ConceptGame::kUnchosen);
}

// Platform 0 takes one share, the platforms from 3 up split a second one, and platforms 1 and 2
// divide the rest. In year 15 the ranges for the first two are wider than in years 7 and 9.
TEST(Concept, MarketShares) {
  struct Case {
    int year;
    std::vector<int> onMarket;  // platforms 3..10 on the market
    int aLow, aHigh, bLow, bHigh;
  };
  for (const Case& k : {Case{7, {}, 35, 45, 25, 35}, Case{9, {3, 5, 9}, 35, 45, 25, 35},
                        Case{15, {4}, 25, 45, 20, 34}}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      TestGame g(seed);
      g.newCareer();
      auto& sv = g.sv();
      sv.year = k.year;
      // Clears the market first so that nothing but the case's own list counts as on sale.
      for (int p = 3; p < 11; ++p) sv.unlocPlatformsTime[static_cast<std::size_t>(p)] = false;
      for (int p : k.onMarket) sv.unlocPlatformsTime[static_cast<std::size_t>(p)] = true;
      // 77 is a marker: platforms off the market must keep it, which proves that the update leaves
      // their shares untouched.
      for (int p = 3; p < 11; ++p) sv.platformProc[static_cast<std::size_t>(p)] = 77;
      ConceptGame::instance().UpdateProcPlatform();
      const auto& s = sv.platformProc;
      const int a = s[0];
      EXPECT_TRUE(a >= k.aLow && a <= k.aHigh) << a;
      const int rest = s[1] + s[2];
      // The split share is not stored as such, so it is recovered as what platforms 0, 1 and 2
      // leave of 100.
      const int b = 100 - a - rest;
      EXPECT_TRUE(b >= k.bLow && b <= k.bHigh) << b;
      // Platform 1 gets 45 to 50 percent of the rest, cut to whole numbers: a rest of 30 allows 13
      // to 15.
      EXPECT_GE(s[1], static_cast<int>(0.45f * static_cast<float>(rest)));
      EXPECT_LE(s[1], static_cast<int>(0.5f * static_cast<float>(rest)));
      for (int p = 3; p < 11; ++p) {
        const bool on = std::find(k.onMarket.begin(), k.onMarket.end(), p) != k.onMarket.end();
        // Whole-number division drops the remainder: 31 among three platforms gives 10 each. With
        // an empty list no platform is on, so the division by zero is not reached.
        EXPECT_EQ(s[static_cast<std::size_t>(p)],
                  on ? b / static_cast<int>(k.onMarket.size()) : 77);
      }
    }
  }
}

// At most one decimal is kept and a zero before the point is dropped, so 0.5 gives ".5" and 0
// gives an empty text.
TEST(Concept, LevelText) {
  for (auto [v, t] : std::vector<std::pair<float, std::string>>{
           {10, "10"}, {10.5f, "10.5"}, {0.5f, ".5"}, {0, ""}, {12.34f, "12.3"}})
    EXPECT_EQ(ConceptGame::levelText(v), t) << v;
}

}  // namespace
}  // namespace pf

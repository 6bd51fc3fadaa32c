/*
 * Drives the engine builder from the first page to a stored, paid engine, and checks the refusals
 * along the way. Each test starts a fresh game through studio(), then follows the page order:
 * icon, name, then the design, sound and technology lists. The builder holds the unpaid choices
 * and the running bill, while the save, money and news queue show what was really committed. Later
 * tests read stored engines back through the engine list, the concept panel and the stage function
 * lists, and one compares the two language files.
 */
#include "studio/engine_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/data_folder.h"
#include "engine/engine.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "production/concept_game.h"
#include "production/mini_indi.h"
#include "production/znania.h"
#include "state/lang_fields.h"
#include "state/lang_manager.h"
#include "studio/studio_tabs.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::TestGame;

// A studio career in Russian with enough of everything; each test lowers what it is about.
EngineBuilder& studio(TestGame& g, int lvl = 30, int researchPoints = 100000) {
  g.engine.store.set("Language", "ru_RU");
  g.newCareer("Тест");
  Save& sv = g.sv();
  sv.isStudio = true;
  sv.LVL = lvl;
  sv.researchPoints = researchPoints;
  // 50000 more than covers the 18600 engine built below, so a refusal in the research tests cannot
  // come from a lack of money.
  PlayerStats::instance().Data.Money = 50000;
  return *EngineBuilder::get();
}

// Icon 3, the name, then function 0 of each list: design, sound, technology.
void buildFirstOfEach(EngineBuilder& b, const std::string& name = "Кузня") {
  b.startNewEngine();
  b.SetIcon(3);
  b.SetName(name);
  b.TrueName();
  // The same two calls serve all three lists because ConfigureStage moves on to the next list. The
  // third confirm either stores and charges the engine or, when research points are short, leaves
  // the builder on the technology list.
  for (int list = 0; list < 3; ++list) {
    b.SelectFunctionStage(0);
    b.ConfigureStage();
  }
}

// The log must already hold a line, since back() on an empty container is undefined. Read it
// straight after the call under test, before something else logs.
const std::string& logTail() { return Engine::instance().log.lines().back(); }

// Follows one purchase from the first page to the stored slot, checking the running bill at each
// step. Research points equal the cost exactly, so this also fixes the boundary: having just
// enough is accepted.
TEST(EngineBuilder, BuildsAnEngineAndChargesTheBill) {
  TestGame g;
  // Research points exactly as much as the three functions cost: 120 + 100 + 150.
  auto& b = studio(g, 30, 370);
  Save& sv = g.sv();
  b.startNewEngine();
  EXPECT_TRUE(b.CreatPanel.active);
  EXPECT_FALSE(b.ViewPanel.active);
  EXPECT_TRUE(b.CreatParametr[0].active);
  // This text counts only the steps reached so far: 4500 for the first page. Choosing the icon
  // adds 5400 to make 9900, and confirming the name adds 2400 to make 12300. The second number is
  // research.
  EXPECT_EQ(b.MoneyCreat.text, "4500 <color=#006AFF>0</color>");
  EXPECT_EQ(b.BallsShapka[0].sprite, EngineBuilder::BallsSprite);
  EXPECT_EQ(b.BallsShapka[1].sprite, EngineBuilder::BallClose);
  b.SetIcon(3);
  EXPECT_TRUE(b.CreatParametr[1].active && !b.CreatParametr[0].active);
  EXPECT_TRUE(b.chosenIconImage.active);
  EXPECT_EQ(b.chosenIconImage.sprite, 3);
  EXPECT_EQ(b.moneyStage, 9900);
  b.SetName("Кузня");
  b.TrueName();
  EXPECT_EQ(b.Stage, 2);
  EXPECT_EQ(b.stageFunc, 0);
  EXPECT_EQ(b.MoneyCreat.text, "12300 <color=#006AFF>0</color>");
  // Confirming the name lays out the design list, with one flag per function. This is an ASSERT
  // because the lines below index into FuncArray and PoolFunction.
  ASSERT_EQ(b.FuncArray.size(), ZnaniaScript::grafFunc.size());

  // Choosing a function and taking it back leaves the bill as it was.
  b.SelectFunctionStage(1);
  EXPECT_EQ(b.PoolFunction[1].image.sprite, MiniIndi::isSelect[1]);
  // Design function 1 costs 5500 money and 500 research, so 12300 becomes 17800. The second press
  // must subtract the same amounts.
  EXPECT_EQ(b.MoneyCreat.text, "17800 <color=#006AFF>500</color>");
  b.SelectFunctionStage(1);
  EXPECT_EQ(b.PoolFunction[1].image.sprite, MiniIndi::isSelect[0]);
  EXPECT_EQ(b.MoneyCreat.text, "12300 <color=#006AFF>0</color>");

  // Drawing the list again drops a choice together with its price.
  b.SelectFunctionStage(2);
  // Goes through the operation table by name, as a button would, rather than calling the method
  // directly. If a redraw cleared the flags but kept the price, the player would pay for a
  // function the engine lacks.
  ASSERT_TRUE(Engine::instance().ops.call("StudioScript.ViewFunctionStage", {}).ok);
  EXPECT_FALSE(b.FuncArray[2]);
  EXPECT_EQ(b.MoneyCreat.text, "12300 <color=#006AFF>0</color>");

  b.SelectFunctionStage(0);  // design 0: 2,000 money, 120 research
  b.ConfigureStage();
  EXPECT_EQ(b.stageFunc, 1);
  ASSERT_EQ(b.FuncArray.size(), ZnaniaScript::soundFunc.size());
  b.SelectFunctionStage(0);  // sound 0: 1,800, 100
  b.ConfigureStage();
  EXPECT_EQ(b.stageFunc, 2);
  b.SelectFunctionStage(0);  // technology 0: 2,500, 150
  EXPECT_EQ(b.MoneyCreat.text, "18600 <color=#006AFF>370</color>");
  // Confirming the last list is what commits: it stores the engine, takes money and research, and
  // returns to the list view. Until then nothing in the save has been paid for.
  b.ConfigureStage();

  // 12,300 + 2,000 + 1,800 + 2,500 = 18,600; level 0.5 + 0.4 + 0.5.
  const EngineParams& e = sv.engines[1];
  // Slot 0 belongs to the base engine, so the first engine a player builds lands in slot 1.
  EXPECT_TRUE(e.occupied);
  EXPECT_EQ(e.name, "Кузня");
  EXPECT_EQ(e.idIcon, 3);
  EXPECT_EQ(e.cost, 18600);
  EXPECT_FLOAT_EQ(e.lvl, 0.5f + 0.4f + 0.5f);
  // The stored arrays have the length of their function lists, 5, 4 and 6 here, with one flag per
  // function in list order.
  EXPECT_EQ(e.designFunctions, Bools({true, false, false, false, false}));
  EXPECT_EQ(e.soundFunctions, Bools({true, false, false, false}));
  EXPECT_EQ(e.techFunctions, Bools({true, false, false, false, false, false}));
  EXPECT_EQ(sv.researchPoints, 0);
  EXPECT_EQ(PlayerStats::instance().Data.Money.value(), 50000 - 18600);
  const auto& sms = PushSent::instance().smsItems.front().sms;
  EXPECT_EQ(sms.Name, "Банк");
  EXPECT_EQ(sms.infText, "Отчисление с карты:");
  EXPECT_EQ(sms.MonText, "<color=#C93131>-18600</color>");

  // Back on the list, which shows the new engine.
  EXPECT_EQ(b.Stage, 0);
  EXPECT_TRUE(b.ViewPanel.active);
  EXPECT_FALSE(b.CreatPanel.active);
  for (const auto& m : b.BallsShapka) EXPECT_EQ(m.sprite, EngineBuilder::BallClose);
  const auto& block = b.engineBlocks[1];
  EXPECT_TRUE(block.block.active);
  EXPECT_EQ(block.texts[0].text, "Кузня");
  // The level sum 0.5 + 0.4 + 0.5 is shown with one decimal. The three texts after it count chosen
  // functions per list, so one choice in each gives "1" three times.
  EXPECT_EQ(block.texts[1].text, "1.4");
  for (int k = 2; k < 5; ++k) EXPECT_EQ(block.texts[static_cast<std::size_t>(k)].text, "1");
  EXPECT_EQ(block.icon.sprite, 3);
  EXPECT_TRUE(block.giveUp.active);
  EXPECT_FALSE(b.engineBlocks[0].giveUp.active);  // the base engine
  EXPECT_FALSE(b.engineBlocks[2].block.active);
  EXPECT_TRUE(b.CreatNewEng.active);
}

// Level 4 sits between the thresholds used here: design 0 (level 2) is open, while design 1 (6),
// sound 1 (8) and technology 1 (5) are locked. A locked row shows the level it needs in place of
// its prices.
TEST(EngineBuilder, FunctionsAboveThePlayersLevelShowTheLevelAndCannotBeChosen) {
  TestGame g;
  auto& b = studio(g, 4);
  const Lang& l = L();
  b.startNewEngine();
  b.SetIcon(0);
  b.SetName("Кузня");
  b.TrueName();
  // Design 0 needs level 2, design 1 level 6.
  EXPECT_EQ(b.PoolFunction[0].text.text,
            l.funcDisain[0].name + "(<color=#30B454FF>2000</color>)(<color=#006AFF>120</color>)");
  EXPECT_EQ(b.PoolFunction[1].text.text, "<color=#5511F2>6 LVL</color>");
  // The refusal has to hold in the method itself, since this call bypasses the row's button. Flag,
  // picture and bill all stay as they were.
  b.SelectFunctionStage(1);
  EXPECT_FALSE(b.FuncArray[1]);
  EXPECT_EQ(b.PoolFunction[1].image.sprite, MiniIndi::isSelect[0]);
  EXPECT_EQ(b.moneyStage, 12300);
  // An open function must be chosen before confirming, because a list with nothing chosen is not
  // accepted.
  b.SelectFunctionStage(0);
  b.ConfigureStage();
  EXPECT_EQ(b.PoolFunction[1].text.text, "<color=#5511F2>8 LVL</color>");  // sound 1
  b.SelectFunctionStage(0);
  b.ConfigureStage();
  // The technology list names the function before its level: technology 1 needs level 5.
  EXPECT_EQ(b.PoolFunction[1].text.text, l.funcTexnol[1].name + "(<color=#5511F2>5 LVL</color>)");
  // Rows are reused from list to list, so what counts is how many are active, not the size of the
  // pool. Moving from the 4 sound rows to the 6 technology rows must bring the extra ones into
  // view.
  EXPECT_EQ(static_cast<std::size_t>(std::count_if(b.PoolFunction.begin(), b.PoolFunction.end(),
                                                   [](const auto& r) { return r.button.active; })),
            ZnaniaScript::techFunction.size());
}

// The whole bill counts the steps still ahead, and a research shortfall shows as soon as a
// choice makes it, long before the last step.
TEST(EngineBuilder, TheWholeBillAndTheShortfallShowFromTheFirstStep) {
  TestGame g;
  auto& b = studio(g, 30, 100);
  b.startNewEngine();
  // The plan already includes the icon and name steps, 4500 + 5400 + 2400 = 12300, although only
  // the first has been reached and moneyStage would still be 4500.
  EXPECT_EQ(b.billPlan.text,
            "Весь счёт: 12300 (12300 за движок, 0 за функции). Исследования: нужно 0 очков, у "
            "вас 100.");
  EXPECT_TRUE(b.billPlan.active);
  EXPECT_FALSE(b.researchPointsShort.active);
  b.SetIcon(3);
  b.SetName("Кузня");
  b.TrueName();
  b.SelectFunctionStage(0);  // the design list's first function
  const int functions = b.moneyStage - 12300;
  ASSERT_GT(functions, 0);
  EXPECT_NE(b.billPlan.text.find("Весь счёт: " + std::to_string(12300 + functions)),
            std::string::npos)
      << b.billPlan.text;
  // Guards the subtraction below: design 0 needs 120 research, so the shortfall looked for in the
  // text is 120 - 100 = 20.
  ASSERT_GT(b.researchStage, 100);  // more than the 100 held
  EXPECT_TRUE(b.researchPointsShort.active);
  EXPECT_NE(b.researchPointsShort.text.find(std::to_string(b.researchStage - 100)),
            std::string::npos);
  b.SelectFunctionStage(0);  // taken back: the bill and the shortfall follow
  // The space after 12300 matters, as it keeps a longer number starting with the same digits from
  // matching.
  EXPECT_NE(b.billPlan.text.find("Весь счёт: 12300 "), std::string::npos);
  EXPECT_FALSE(b.researchPointsShort.active);
}

// One point below the cost is the other side of the boundary tested above. The check comes before
// any payment, so neither money nor research is touched and no slot is filled.
TEST(EngineBuilder, TooFewResearchPointsPostTheNewsAndStoreNothing) {
  TestGame g;
  auto& b = studio(g, 30, 369);  // one short of 370
  buildFirstOfEach(b);
  Save& sv = g.sv();
  const auto& q = PushSent::instance()._newpaper;
  ASSERT_FALSE(q.empty());
  EXPECT_EQ(q.back().IdPanel, 2);
  EXPECT_EQ(q.back().IdPress, 1);
  EXPECT_EQ(q.back().NewsTE, "У тебя не хватает очков <color=#006AFF>исследования</color>");
  EXPECT_FALSE(sv.engines[1].occupied);
  EXPECT_EQ(sv.researchPoints, 369);
  EXPECT_EQ(PlayerStats::instance().Data.Money.value(), 50000);
  // Still on the technology list with its choice.
  EXPECT_TRUE(b.CreatPanel.active && b.CreatParametr[2].active);
  // The builder stays on the last list with its choice and the full 18600 bill, so the player can
  // change the selection without starting over.
  EXPECT_EQ(b.stageFunc, 2);
  EXPECT_TRUE(b.FuncArray[0]);
  EXPECT_EQ(b.moneyStage, 18600);
}

TEST(EngineBuilder, EmptyNameOrEmptyListPlaysTheAlertAndSaysWhy) {
  TestGame g;
  auto& b = studio(g);
  auto& audio = Engine::instance().audio;
  const auto& notice = Engine::instance().ops.notice;
  b.startNewEngine();
  b.SetIcon(2);
  b.TrueName();
  EXPECT_EQ(audio.last(), "attention");
  EXPECT_EQ(notice.text, "Сначала введите название движка.");
  EXPECT_EQ(b.Stage, 1);
  // A refused name must not add the next step's 2400, otherwise repeated presses would raise the
  // bill.
  EXPECT_EQ(b.moneyStage, 9900);
  b.SetName("Кузня");
  b.TrueName();
  // The last sound is already "attention" from the empty name, so its name alone could not prove a
  // second alert. Counting the sounds does.
  const int sounds = audio.count();
  b.ConfigureStage();
  EXPECT_EQ(audio.count(), sounds + 1);
  EXPECT_EQ(audio.last(), "attention");
  EXPECT_EQ(notice.text, "Отметьте хотя бы одну функцию в этом списке, чтобы продолжить.");
  // Had the empty list been accepted, stageFunc would be 1 and designFunctions would have been
  // replaced by the 5 flags of the design list.
  EXPECT_EQ(b.stageFunc, 0);
  EXPECT_EQ(b.engineInProgress.designFunctions.size(), 20u);  // still the cleared engine's
  EXPECT_EQ(b.moneyStage, 12300);
}

TEST(EngineBuilder, LeavingAndRestartingBeginsAFreshBill) {
  TestGame g;
  auto& b = studio(g);
  b.startNewEngine();
  b.SetIcon(2);
  b.SetName("Кузня");
  b.TrueName();
  b.SelectFunctionStage(0);
  // Opening the engines tab leaves the builder unpaid.
  StudioTabs::instance().selectStudioTab(1);
  EXPECT_EQ(b.Stage, 0);
  EXPECT_TRUE(b.ViewPanel.active && !b.CreatPanel.active);
  EXPECT_FALSE(g.sv().engines[1].occupied);
  EXPECT_EQ(PlayerStats::instance().Data.Money.value(), 50000);
  b.startNewEngine();
  // The abandoned build had reached 12300 plus 2000 for its function. A restart begins again at
  // the first step's 4500, with no name and no research carried over.
  EXPECT_EQ(b.moneyStage, 4500);
  EXPECT_EQ(b.researchStage, 0);
  EXPECT_TRUE(b.engineInProgress.name.empty());
  // A second press of the new-engine button while building does not add a step's price again.
  b.SetIcon(1);
  b.startNewEngine();
  // The build in progress continues at 4500 + 5400 = 9900. Restarting would show 4500, and adding
  // the first step twice would show 14400.
  EXPECT_EQ(b.moneyStage, 9900);
}

TEST(EngineBuilder, BadCallsChangeNothingAndSayWhy) {
  TestGame g;
  auto& b = studio(g);
  Save& sv = g.sv();
  // Gives the save a player-made engine, so the comparison below would also notice a bad call that
  // altered or removed it.
  sv.engines[2] = EngineParams(1, "Старый", Bools(6), Bools(5), Bools(4), 9000, 3);
  b.startNewEngine();
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. Each receives the
    // builder as its argument.
    void (*call)(EngineBuilder&);
    const char* log;
  };
  // The cases run in order on one builder that stays on the icon page, so a call that wrongly
  // advanced it would also disturb the cases after it.
  const Case cases[] = {
      {"icon below the list", [](EngineBuilder& x) { x.SetIcon(-1); }, "no icon -1"},
      {"icon past the list", [](EngineBuilder& x) { x.SetIcon(EngineBuilder::kIcons); },
       "no icon 10"},
      {"function before the function page", [](EngineBuilder& x) { x.SelectFunctionStage(0); },
       "function page is not open"},
      {"confirm before the function page", [](EngineBuilder& x) { x.ConfigureStage(); },
       "function page is not open"},
      {"store before the function page", [](EngineBuilder& x) { x.finishEngine(); },
       "no finished engine"},
      {"name confirm before the name page", [](EngineBuilder& x) { x.TrueName(); },
       "name page is not open"},
      {"slot past the list", [](EngineBuilder& x) { x.pressEngine(10); }, "slot 10 holds no"},
      {"negative slot", [](EngineBuilder& x) { x.pressEngine(-1); }, "slot -1 holds no"},
      {"empty slot", [](EngineBuilder& x) { x.pressEngine(5); }, "slot 5 holds no"},
      {"the base engine", [](EngineBuilder& x) { x.pressEngine(0); }, "base engine"},
      {"give-up without a question", [](EngineBuilder& x) { x.deleteEngine(); }, "slot 0 holds no"},
  };
  for (const Case& c : cases) {
    // The snapshot is taken anew for each case, so a change is reported against the call that made
    // it. Comparing the whole save as text avoids naming individual fields.
    const std::string before = fields::toJson(sv);
    const int money = b.moneyStage, stage = b.Stage;
    const auto news = PushSent::instance()._newpaper.size();
    c.call(b);
    EXPECT_EQ(fields::toJson(sv), before) << c.what;
    EXPECT_EQ(b.moneyStage, money) << c.what;
    EXPECT_EQ(b.Stage, stage) << c.what;
    EXPECT_EQ(PushSent::instance()._newpaper.size(), news) << c.what;
    EXPECT_NE(logTail().find(c.log), std::string::npos) << c.what << ": " << logTail();
  }
  // A function index outside the current list, on the function page.
  b.SetIcon(0);
  b.SetName("Кузня");
  b.TrueName();
  // These are the two nearest indexes outside the list: one below the first, and the list's size,
  // which is one past the last.
  for (int id : {-1, static_cast<int>(ZnaniaScript::grafFunc.size())}) {
    b.SelectFunctionStage(id);
    EXPECT_EQ(b.moneyStage, 12300);
    EXPECT_NE(logTail().find("no function " + std::to_string(id)), std::string::npos);
  }
}

// Covers the two conditions for starting a build: owning a studio and having a free slot. Both are
// enforced by startNewEngine itself, not just by hiding the button.
TEST(EngineBuilder, NothingHappensWithoutAStudioOrAFreeSlot) {
  TestGame g;
  auto& b = studio(g);
  Save& sv = g.sv();
  sv.isStudio = false;
  b.startNewEngine();
  EXPECT_FALSE(b.CreatPanel.active);
  EXPECT_NE(logTail().find("no studio"), std::string::npos);
  sv.isStudio = true;
  // Starts at 1 because slot 0 already holds the base engine. Filling the rest leaves no free
  // slot.
  for (std::size_t i = 1; i < sv.engines.size(); ++i)
    sv.engines[i] = EngineParams(0, "E" + std::to_string(i), Bools(6), Bools(5), Bools(4), 1, 1);
  b.viewEngines();
  EXPECT_FALSE(b.CreatNewEng.active);
  b.startNewEngine();
  EXPECT_FALSE(b.CreatPanel.active);
  EXPECT_NE(logTail().find("slots are taken"), std::string::npos);
}

// Pressing an engine only posts a question, and the answer decides. Each answer gets its own game,
// so the deletion in the first pass cannot affect the second.
TEST(EngineBuilder, GivingUpGoesThroughTheQuestion) {
  for (bool yes : {true, false}) {
    TestGame g;
    auto& b = studio(g);
    Save& sv = g.sv();
    auto& push = PushSent::instance();
    sv.engines[2] = EngineParams(4, "Старый", Bools(6, true), Bools(5), Bools(4), 9000, 3);
    b.viewEngines();
    // The button carries its slot number as text, which is how a press reaches the right engine.
    ASSERT_EQ(b.engineBlocks[2].giveUp.args, std::vector<std::string>{"2"});
    b.pressEngine(2);
    ASSERT_EQ(push._newpaper.size(), 1u);
    const News& n = push._newpaper.front();
    EXPECT_EQ(n.IdPanel, 2);
    EXPECT_EQ(n.IdPress, 4);
    EXPECT_EQ(n.Idact, 0);
    EXPECT_EQ(n.NewsTE,
              "<size=18>Тест!</size>\nТы уверен, что хочешь лишиться лицензии на этот игровой "
              "движок?");
    g.frames(0.1f, 3);
    push.PressYesNo(yes);
    EXPECT_EQ(sv.engines[2].occupied, !yes) << yes;
    EXPECT_EQ(b.engineBlocks[2].block.active, !yes) << yes;
    if (yes) {
      EXPECT_TRUE(sv.engines[2].name.empty());
      // Giving up resets the slot to a cleared engine, whose arrays hold 20 false flags, instead
      // of merely dropping the occupied mark.
      EXPECT_EQ(sv.engines[2].techFunctions, Bools(20));
      EXPECT_EQ(sv.engines[2].cost, 0);
    }
  }
}

TEST(EngineBuilder, ABuiltEngineIsOfferedInTheConceptAndItsFunctionsInTheStages) {
  TestGame g;
  auto& b = studio(g);
  Save& sv = g.sv();
  buildFirstOfEach(b, "Кузня");
  ASSERT_TRUE(sv.engines[1].occupied);
  auto& c = ConceptGame::instance();
  c.OpenConceptPanel(true);
  c.OpenPanelSetting(4);
  EXPECT_TRUE(c.engineChoices[1].block.active);
  EXPECT_EQ(c.engineChoices[1].name.text, "Кузня");
  c.pressEngine(1);
  // The concept refers to an engine by its slot number, not by a copy, so name, level and icon are
  // looked up from the slot.
  EXPECT_EQ(c.conceptWork.engineId, 1);
  EXPECT_EQ(c.engineText.text, "Кузня");
  EXPECT_EQ(c.engineLevelText.text, "1.4");
  EXPECT_EQ(c.engineImage.sprite, 3);
  c.OpenConceptPanel(false);

  // The design stage of a game on this engine offers its one design function.
  auto& indi = MiniIndi::instance();
  // The concept panel was closed without starting a game, so the test puts the engine and stage
  // into the save directly.
  sv.GameConcept.engineId = 1;
  sv.CreatGame.Stage = 1;
  EXPECT_TRUE(indi.hasStageFunction());
  indi.ViewFunctionStage();
  ASSERT_FALSE(indi.PoolFunction.empty());
  EXPECT_TRUE(indi.PoolFunction[0].button.active);
  for (std::size_t i = 1; i < indi.PoolFunction.size(); ++i)
    EXPECT_FALSE(indi.PoolFunction[i].button.active);
}

TEST(EngineBuilder, AStoredEngineWithShortArraysIsShownEverywhere) {
  TestGame g;
  auto& b = studio(g);
  Save& sv = g.sv();
  // The arrays are given in the order technology, design, sound: one flag, none and two, all
  // shorter than the function lists. Code that indexed them by the full list length would read
  // past their ends.
  sv.engines[3] = EngineParams(42, "Обрезок", Bools{true}, Bools{}, Bools{true, true}, 1, 2);
  b.viewEngines();
  EXPECT_EQ(b.engineBlocks[3].texts[3].text, "1");
  EXPECT_EQ(b.engineBlocks[3].texts[4].text, "2");
  EXPECT_EQ(b.engineBlocks[3].icon.sprite, 0);  // an icon outside the set
  auto& c = ConceptGame::instance();
  c.OpenConceptPanel(true);
  c.OpenPanelSetting(4);
  c.pressEngine(3);
  EXPECT_EQ(c.engineFunctionTexts[0].text, "0");
  c.OpenConceptPanel(false);
  auto& indi = MiniIndi::instance();
  sv.GameConcept.engineId = 3;
  for (int stage = 1; stage <= 3; ++stage) {
    sv.CreatGame.Stage = stage;
    indi.ViewFunctionStage();
    // The row flags follow the stored array's length, not the full list: design (stage 1) gives 0,
    // sound (stage 2) gives 2 and technology (stage 3) gives 1.
    EXPECT_EQ(indi.FuncArray.size(), stage == 1 ? 0u : stage == 2 ? 2u : 1u);
  }
}

// Both language files carry every engine text, with the same marks for the game to fill in.
TEST(EngineBuilder, LanguageFilesHoldEveryEngineText) {
  auto load = [](const char* code) {
    Lang l;
    std::string err;
    auto text = DataFolder(PF_SOURCE_DATA_DIR).read(std::string("Language/") + code + ".json");
    // The text is tested before it is dereferenced, so an unreadable file fails here with its
    // language code. A parse failure adds the parser's message.
    EXPECT_TRUE(text && fields::fromJson(*text, l, &err)) << code << err;
    return l.EngineTexts;
  };
  const stringEngineTexts ru = load("ru_RU"), en = load("en_US");
  // Joins the brace marks in order of appearance, so "a {x} b {y}" gives "{x}{y}". Two
  // translations that use the same marks in a different order therefore count as different.
  auto marks = [](const std::string& s) {
    std::string out;
    for (std::size_t i = s.find('{'); i != std::string::npos; i = s.find('{', i + 1))
      out += s.substr(i, s.find('}', i) - i + 1);
    return out;
  };
  // Pointers to members let one loop read the same field from both languages. A text added to the
  // struct is checked only once it is listed here.
  const std::string stringEngineTexts::*all[] = {
      &stringEngineTexts::Bill,           &stringEngineTexts::FunctionRow,
      &stringEngineTexts::FunctionLocked, &stringEngineTexts::FunctionLockedNamed,
      &stringEngineTexts::NoSience,       &stringEngineTexts::GiveUp,
      &stringEngineTexts::BankName,       &stringEngineTexts::BankCharge,
      &stringEngineTexts::BankAmount};
  for (auto m : all) {
    EXPECT_FALSE((ru.*m).empty());
    EXPECT_FALSE((en.*m).empty());
    EXPECT_EQ(marks(ru.*m), marks(en.*m)) << ru.*m;
  }
}

}  // namespace
}  // namespace pf

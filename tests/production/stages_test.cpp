/*
 * Takes a game through its three paid stages, the setup screens before them and the short wait
 * that leads to debugging. While a setup screen is open, StageOn and the pause are set; once the
 * stage runs, both are cleared and PlayerStats's Stage flag is set instead. NextPage drives the
 * setup: it opens the page of functions or of workers if there is one to show, and otherwise
 * charges moneyStage and starts the stage clock. Most tests begin with developTo1, which stops at
 * the first setup screen, and then work on the MiniIndi singleton and the save it changes.
 */
#include <gtest/gtest.h>

#include "events/push_sent.h"
#include "player/player_stats.h"
#include "production/concept_game.h"
#include "production/mini_indi.h"
#include "production/work_panel.h"
#include "production/znania.h"
#include "state/lang_manager.h"
#include "state/toolbox.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::TestGame;

// A started development of genre `genre`, waiting at the setup screen of stage 1.
void developTo1(TestGame& g, int genre = 0, int size = 1) {
  g.newCareer();
  auto& sv = g.sv();
  sv.tutors[1] = true;
  auto& c = ConceptGame::instance();
  c.OpenConceptPanel(true);
  c.enterGameName("Игра");
  c.pressGenre(genre);
  // themeOrder maps a position to a theme id, so this presses the theme at position 1, whichever
  // id the career has put there.
  c.pressTheme(sv.themeOrder[1]);
  c.pressPlatform(0);
  c.conceptWork.idGamesize = size;
  c.StartCreatGames();
  g.frames(1.0f, 4);  // the four seconds of first balls
}

TEST(Stages, FirstBallsThenTheFirstSetupScreen) {
  TestGame g;
  developTo1(g);
  auto& sv = g.sv();
  auto& indi = MiniIndi::instance();
  EXPECT_EQ(sv.CreatGame.Stage, 1);
  EXPECT_TRUE(indi.StageParent.active);
  EXPECT_TRUE(indi.StagePanel[0].active);
  EXPECT_TRUE(ToolBox::pauseBool);
  EXPECT_TRUE(PushSent::instance().StageOn);
  EXPECT_FALSE(PlayerStats::instance().Stage);
  EXPECT_EQ(indi.moneyStage, 440);
  // Balls are thrown by chance, so the four seconds before the first screen have an upper bound
  // rather than an exact count.
  EXPECT_LE(sv.CreatGame.techBalls + sv.CreatGame.designBalls + sv.CreatGame.bugBalls, 2);
  EXPECT_EQ(indi.InfStage.text,
            "Игра\n" + ConceptGame::genreName(0) + "/" + ConceptGame::themeName(sv.themeOrder[1]));
  // The concept's root is the backdrop, without the concept's own pages and title.
  const auto& c = ConceptGame::instance();
  EXPECT_TRUE(c.Fon.visible());
  EXPECT_FALSE(c.TitelConcept.visible());
  EXPECT_FALSE(c.closeButton.visible());
  EXPECT_EQ(indi.ParametrTE[1].text, textAt(L().GameStage[0].string3, 1));
}

TEST(Stages, DominantSliderSetsTheCoefficient) {
  struct Case {
    float s1, s2, s3;
    int column;
  };
  // The choice is not simply the largest value. 30, 20, 50 gives column 0 because the first slider
  // beats the second, although the third is higher. When the first does not beat the second, the
  // third wins only if it is above the second, so equal sliders end in the middle column.
  for (const Case& k :
       {Case{30, 20, 50, 0}, Case{20, 30, 30, 1}, Case{20, 30, 50, 2}, Case{40, 40, 40, 1}}) {
    TestGame g;
    developTo1(g, 3);
    auto& indi = MiniIndi::instance();
    indi.slider1(k.s1);
    indi.slider2(k.s2);
    indi.slider3(k.s3);
    indi.NextPage();
    // The indexes are the genre, the stage counted from zero and the chosen column. After one
    // stage balanceSum holds just this single coefficient.
    EXPECT_FLOAT_EQ(g.sv().CreatGame.balanceSum, ToolBox::gameSliderRatio[3][0][k.column])
        << k.s1 << k.s2 << k.s3;
  }
}

TEST(Stages, StartingAStageChargesAndSplitsItsTime) {
  TestGame g;
  developTo1(g);
  auto& sv = g.sv();
  auto& indi = MiniIndi::instance();
  // Less money than the stage costs does not stop it from starting: 100 - 440 leaves -340.
  PlayerStats::instance().Data.Money = 100;
  indi.slider1(50);
  indi.slider2(25);
  indi.slider3(25);
  // The fills are cumulative, 50 % and then 50 + 25 = 75 %, so the third share is what remains up
  // to the full bar.
  EXPECT_FLOAT_EQ(indi.Procimg1.fill, 0.5f);
  EXPECT_FLOAT_EQ(indi.Procimg2.fill, 0.75f);
  EXPECT_EQ(indi.nextButton.price, 440);  // "next" starts the stage: it shows the stage's cost
  indi.NextPage();                        // no researched design function: straight to the stage
  const auto& cg = sv.CreatGame;
  EXPECT_FALSE(indi.StageParent.active);
  EXPECT_FALSE(ToolBox::pauseBool);
  EXPECT_FALSE(PushSent::instance().StageOn);
  EXPECT_TRUE(PlayerStats::instance().Stage);
  EXPECT_EQ(PlayerStats::instance().Data.Money.value(), -340);
  // The concept had already cost 1000, and the stage adds its 440 to that total.
  EXPECT_EQ(sv.GameConcept.minusMoney, 1440);
  EXPECT_FLOAT_EQ(cg.TimeStage, 15);
  // Each phase gets its slider's share of the 15 s: 50 % is 7.5 s and 25 % is 3.75 s.
  EXPECT_FLOAT_EQ(cg.StageTime[0][0], 7.5f);
  EXPECT_FLOAT_EQ(cg.StageTime[0][1], 3.75f);
  EXPECT_TRUE(cg.MGDelay >= 1 && cg.MGDelay <= 14);
  EXPECT_EQ(cg.StageTimeInt, 0);
  sv.CreatGame.MGDelay = -1;  // no mini-game pausing the stage here
  g.frames(0.5f, 16);         // 8 s: past the first phase
  EXPECT_EQ(cg.StageTimeInt, 1);
}

TEST(Stages, PhaseTimesAreClamped) {
  TestGame g;
  developTo1(g);
  auto& indi = MiniIndi::instance();
  auto& sv = g.sv();
  // One design function in engine 0 is enough for NextPage to stop at the function page instead of
  // starting the stage.
  sv.engines[0].designFunctions[0] = true;
  indi.slider1(100);
  indi.slider2(1);
  indi.slider3(1);
  indi.NextPage();
  ASSERT_TRUE(indi.StagePanel[1].active);
  indi.SelectFunctionStage(0);
  indi.NextPage();
  // A chosen function lengthens the whole stage by its timePlus, and the shares are then taken
  // from the longer time.
  const float a = 15 + ZnaniaScript::grafFunc[0].timePlus;
  EXPECT_FLOAT_EQ(sv.CreatGame.TimeStage, a);
  // The expected time is built from the panel's own percentages, with the same bounds: no more
  // than 100 s for the long phase and no less than 0.1 s for a short one.
  EXPECT_FLOAT_EQ(sv.CreatGame.StageTime[0][0], std::min(a * indi.Proc1 / 100, 100.0f));
  EXPECT_FLOAT_EQ(sv.CreatGame.StageTime[0][1], std::max(a * indi.Proc2 / 100, 0.1f));
  EXPECT_FLOAT_EQ(sv.CreatGame.technicalLevel, ZnaniaScript::grafFunc[0].techLevel);
}

TEST(Stages, FunctionsAreOptionalAndDeselectedOnesCostNothing) {
  TestGame g;
  developTo1(g);
  auto& sv = g.sv();
  auto& indi = MiniIndi::instance();
  sv.engines[0].designFunctions[1] = sv.engines[0].designFunctions[3] = true;
  indi.Stage1();                        // the setup opens anew, now with functions to choose from
  EXPECT_EQ(indi.nextButton.price, 0);  // "next" leads to the functions: it spends nothing
  indi.NextPage();
  ASSERT_TRUE(indi.StagePanel[1].active);
  EXPECT_FALSE(indi.PoolFunction[0].button.active);
  ASSERT_TRUE(indi.PoolFunction[3].button.active);
  EXPECT_EQ(indi.PoolFunction[3].button.label,
            itemAt(L().funcDisain, 3).name + "(<color=#30B454FF>" +
                std::to_string(ZnaniaScript::grafFunc[3].costMoney) + "</color>)");
  indi.SelectFunctionStage(0);  // not researched: no button
  indi.SelectFunctionStage(1);
  EXPECT_EQ(indi.moneyStage, 440 + ZnaniaScript::grafFunc[1].costMoney);
  EXPECT_EQ(indi.nextButton.price, indi.moneyStage);  // a chosen function raises the price shown
  EXPECT_EQ(indi.PoolFunction[1].sprite.sprite, 1);
  // A second selection of the same function takes it back, and its cost leaves the stage price
  // again.
  indi.SelectFunctionStage(1);
  EXPECT_EQ(indi.moneyStage, 440);
  indi.NextPage();
  EXPECT_FLOAT_EQ(sv.CreatGame.TimeStage, 15);
  EXPECT_EQ(sv.GameConcept.minusMoney, 1440);
}

TEST(Stages, GenreBookHints) {
  struct Case {
    int points;
    std::array<const char*, 3> hints;  // genre 1, stage 1 is -0.1, 0.05, 0.15
  };
  // More points reveal more of the three coefficients. At 150 only the small bonus 0.05 shows as
  // "+", at 250 the larger 0.15 shows as "++", and at 300 the negative -0.1 appears as "-".
  for (const Case& k : {Case{50, {"", "", ""}}, Case{150, {"", "+", ""}},
                        Case{250, {"", "+", "++"}}, Case{300, {"-", "+", "++"}}}) {
    TestGame g;
    g.newCareer();
    g.sv().unlockSkillLitra[7] = k.points;
    g.sv().GameConcept.genreId = 1;
    g.sv().CreatGame.Stage = 1;
    auto& indi = MiniIndi::instance();
    indi.checkSkillResearch();
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(indi.Pluss_TE[static_cast<std::size_t>(i)].text,
                k.hints[static_cast<std::size_t>(i)])
          << k.points;
  }
}

TEST(Stages, WholeDevelopmentUpToDebugging) {
  TestGame g(9);
  g.autoclose = true;
  developTo1(g);
  auto& sv = g.sv();
  auto& indi = MiniIndi::instance();
  auto& push = PushSent::instance();
  int miniGames = 0;
  // The offer is counted and closed at once; left open, it would hold up the queue and the stage
  // clock that the frame counts below depend on.
  push.hooks.startMiniGame = [&] {
    ++miniGames;
    push.CloseNews();
  };
  const int costs[3] = {440, 340, 420};
  // Starts at the 1000 spent on the concept, so the totals checked are 1440, 1780 and 2200.
  int paid = 1000;
  for (int stage = 1; stage <= 3; ++stage) {
    ASSERT_EQ(sv.CreatGame.Stage, stage);
    ASSERT_TRUE(indi.StageParent.active);
    indi.NextPage();
    paid += costs[stage - 1];
    EXPECT_EQ(sv.GameConcept.minusMoney, paid);
    // 149 frames of 0.1 s make 14.9 s, just short of the 15 s stage. The two frames after the
    // check carry it past the end, and by then the stage has offered exactly one mini-game.
    g.frames(0.1f, 149);
    EXPECT_EQ(sv.CreatGame.Stage, stage);
    g.frames(0.1f, 2);
    EXPECT_EQ(miniGames, stage);
  }
  EXPECT_EQ(sv.CreatGame.Stage, 3);
  // No setup screen follows stage 3. A wait of one or two seconds runs first, and Stage becomes 4
  // only when it is over.
  EXPECT_TRUE(sv.CreatGame.DelayTime == 1 || sv.CreatGame.DelayTime == 2) << sv.CreatGame.DelayTime;
  EXPECT_FALSE(PlayerStats::instance().Stage);
  g.frames(0.5f, 4);
  EXPECT_EQ(sv.CreatGame.Stage, 4);
  EXPECT_TRUE(indi.EndCreatPanel.active);
  EXPECT_EQ(WorkPanel::instance().ScoreBarTE.text, L().Debug);
  EXPECT_GT(sv.CreatGame.techBalls, 0);
  EXPECT_GT(sv.CreatGame.designBalls, 0);
  EXPECT_GE(sv.CreatGame.balanceSum, -0.3f);
}

TEST(Stages, ResumingAfterARestart) {
  enum Where { Setup2, Running, BeforeDebugging };
  for (Where where : {Setup2, Running, BeforeDebugging}) {
    TestGame g;
    developTo1(g);
    auto& sv = g.sv();
    MiniIndi::instance().NextPage();
    if (where != Running) {
      // Leaves less time than one 0.1 s frame, so the next frame ends the stage without playing it
      // through.
      sv.CreatGame.TimeStage = 0.05f;
      g.frames(0.1f);  // stage 1 ends: stage 2's screen
      if (where == BeforeDebugging) {
        // Builds the wait before debugging by hand from stage 2's open setup, so the screen,
        // StageOn and the pause that belong to that setup have to be undone as well.
        sv.CreatGame.Stage = 3;
        sv.CreatGame.DelayTime = 2;  // stage 3 has just ended
        MiniIndi::instance().StageParent.active = false;
        PushSent::instance().StageOn = false;
        ToolBox::PauseAllGame(false);
      }
    } else {
      g.frames(0.5f, 4);
    }
    // Both values are copied before the reload, because sv is a reference and is read below for
    // the reloaded state.
    const float left = sv.CreatGame.TimeStage;
    const auto paid = sv.GameConcept.minusMoney;
    g.session.lifecycle(Lifecycle::Quit);  // stored as it is
    PlayerSaves::instance().ReloadSave();
    g.session.openGame();
    auto& indi = MiniIndi::instance();
    switch (where) {
      case Setup2:
        EXPECT_TRUE(indi.StageParent.active);
        EXPECT_TRUE(ToolBox::pauseBool);
        // 340 is stage 2's price, so the reopened screen has worked out the cost for the right
        // stage.
        EXPECT_EQ(indi.moneyStage, 340);
        break;
      case Running:
        EXPECT_TRUE(PlayerStats::instance().Stage);
        g.frames(0.1f, 3);
        EXPECT_EQ(sv.CreatGame.StageTimeInt, 2);  // phase times were not stored
        EXPECT_LT(sv.CreatGame.TimeStage, left);
        break;
      case BeforeDebugging:
        EXPECT_FALSE(indi.StageParent.active);
        g.frames(0.5f, 4);
        EXPECT_EQ(sv.CreatGame.Stage, 4);
        // Entering debugging costs nothing, so the total is still the one from before the restart.
        EXPECT_EQ(sv.GameConcept.minusMoney, paid);
        break;
    }
    EXPECT_TRUE(WorkPanel::instance().PanelStatsSharAnim.bools["Work"]);
  }
}

TEST(Stages, WorkerPlanOfAnAAAGame) {
  TestGame g;
  developTo1(g, 0, 3);
  auto& sv = g.sv();
  auto& indi = MiniIndi::instance();
  auto& list = sv.Studio.ListWorker;
  // Mirrored skills make the two workers suit opposite phases, so a swap shows clearly in the
  // energy.
  list[2].inPlace = true, list[2].tech = 30, list[2].design = 10;
  list[5].inPlace = true, list[5].tech = 10, list[5].design = 30;
  indi.NextPage();
  ASSERT_TRUE(indi.StagePanel[2].active);
  // Stage 1: phase 0 is measured on technology, phases 1 and 2 on design.
  EXPECT_EQ(indi.workerCost(2, 0), 11);
  // The cost falls as the measured skill rises: technology 30 costs 11, while design 10 costs 33.
  EXPECT_EQ(indi.workerCost(2, 1), 33);
  const auto& plan = sv.CreatGame.StageIdWorker[0];
  // The plan comes filled in before anything is picked: worker 2 has all three phases, 11 + 33 +
  // 33 = 77 energy.
  EXPECT_EQ(plan[0], 2);
  EXPECT_EQ(plan[2], 2);
  EXPECT_EQ(indi.stageEnergy[2], 11 + 33 + 33);
  EXPECT_TRUE(indi.Worker[2].mark.active);
  EXPECT_FALSE(indi.Worker[0].entry.active);
  // The phase has to be opened first, since SelectWorker assigns to the phase on view. Worker 5
  // replaces worker 2 there, which gives 33 back to worker 2 and charges worker 5 only 11 for
  // design 30.
  indi.ViewPanelWorkerStage(1);
  indi.SelectWorker(5);
  EXPECT_EQ(plan[1], 5);
  EXPECT_EQ(indi.stageEnergy[2], 11 + 33);
  EXPECT_EQ(indi.stageEnergy[5], 11);
  EXPECT_EQ(indi.Worker[5].energy.text, "11%");
  indi.NextPage();  // no functions: the stage starts
  EXPECT_EQ(sv.CreatGame.workerStageEnergy[2], 44);
  EXPECT_TRUE(PlayerStats::instance().Stage);
}

}  // namespace
}  // namespace pf

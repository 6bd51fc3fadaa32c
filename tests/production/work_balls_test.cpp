/*
 * Follows work from the player's skills to the balls it throws and what they change. WorkForce
 * turns skills, speed, energy and the computer into techForce and designForce; the scheduler makes
 * its attempts as frames pass; WorkPanel's ball methods update the save at once and the visible
 * counters when the ball lands. Some tests call the ball methods directly for exact numbers, while
 * the scheduler tests run frames and mostly check bounds, because the throws are random. A
 * contract counts its balls down and a development counts them up, so each test sets the matching
 * flag before it lets the scheduler run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "events/push_sent.h"
#include "player/player_stats.h"
#include "player/room_manager.h"
#include "production/mini_indi.h"
#include "production/work_panel.h"
#include "state/changes.h"
#include "state/lang_manager.h"
#include "state/toolbox.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::TestGame;

// Counts the waiting news whose panel id is 4, the one the mini-game offer uses; each comparison
// adds 0 or 1.
int queuedMiniGames() {
  int n = 0;
  for (const News& item : PushSent::instance()._newpaper) n += item.IdPanel == 4;
  return n;
}

TEST(WorkForce, EnergyTiersAtTheirEdges) {
  struct Case {
    float energy, skill, speed;  // the share of the skills and of the speed that counts
  };
  // 15 still belongs to the lowest tier, anything above it and below 25 to the middle one, and 25
  // counts in full. Exactly 0 also counts in full, unlike 0.5.
  for (const Case& c : {Case{15, 0.25f, 0.5f}, Case{0.5f, 0.25f, 0.5f}, Case{15.5f, 0.5f, 0.75f},
                        Case{24.9f, 0.5f, 0.75f}, Case{25, 1, 1}, Case{0, 1, 1}, Case{100, 1, 1}}) {
    TestGame g;
    g.newCareer();
    auto& sv = g.sv();
    sv.playerTech = 400, sv.playerDesign = 200, sv.speedPlayer = 800, sv.energy = c.energy;
    auto& stats = PlayerStats::instance();
    stats.WorkForce();
    // The computer's part is asked from the room instead of being written as a number, so the test
    // does not depend on the starting equipment.
    const float computer = RoomManager::instance().computerTerm();
    const float speed = 800 * c.speed * 0.5859375f / 1000;
    // At energy 15 the technology part is 400 * 0.25 * 0.3515625 / 1000 = 0.035 and the speed part
    // 800 * 0.5 * 0.5859375 / 1000 = 0.234. The force is 2 minus these and the computer's part, so
    // a better player gets a smaller number.
    EXPECT_FLOAT_EQ(stats.ps.techForce, 2 - (400 * c.skill * 0.3515625f / 1000 + speed + computer))
        << c.energy;
    EXPECT_FLOAT_EQ(stats.ps.designForce,
                    2 - (200 * c.skill * 0.3515625f / 1000 + speed + computer))
        << c.energy;
  }
}

TEST(WorkForce, RunsOnTheFixedStepEvenWhilePaused) {
  TestGame g;
  g.newCareer();
  ToolBox::PauseAllGame(true);
  g.sv().playerTech = 1000;
  g.frames(0.05f);
  const float computer = RoomManager::instance().computerTerm();
  // Technology 1000 gives exactly 0.3515625, and the 10 is the speed a new career starts with.
  EXPECT_FLOAT_EQ(PlayerStats::instance().ps.techForce,
                  2 - (0.3515625f + 10 * 0.5859375f / 1000 + computer));
}

TEST(WorkBalls, ExperienceAndResearchFollowTheLevel) {
  struct Case {
    int level, factor;
  };
  // The factor changes at the level itself: 19 still gives 1 while 20 gives 2, and from 30 up to
  // 49 it stays 3.
  for (const Case& c : {Case{19, 1}, Case{20, 2}, Case{30, 3}, Case{49, 3}}) {
    TestGame g;
    g.newCareer();
    auto& sv = g.sv();
    sv.LVL = c.level;
    for (int i = 0; i < 40; ++i) {
      // Both totals are cleared before each ball, so the checks below measure the gain of one ball
      // alone.
      sv.LVLscore = 0, sv.researchPoints = 0;
      if (i % 2)
        WorkPanel::instance().addTechBall(false, false);
      else
        WorkPanel::instance().addDesignBall(false, false);
      EXPECT_EQ(sv.researchPoints, c.factor);
      // Experience is a random 5 to 14 multiplied by the factor, for example 15 to 42 in steps of
      // 3 at level 30. The remainder check shows that the factor multiplies the whole draw.
      EXPECT_EQ(sv.LVLscore % c.factor, 0);
      EXPECT_GE(sv.LVLscore, 5 * c.factor);
      EXPECT_LE(sv.LVLscore, 14 * c.factor);
    }
    EXPECT_EQ(sv.CreatGame.techBalls, 20);
    EXPECT_EQ(sv.CreatGame.designBalls, 20);
  }
}

TEST(WorkBalls, ContractBallsCountDownAndOfferTheMiniGameOnce) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  sv.isFreelance = true;
  sv.takenFreelanceJob.techLeft = 5;
  sv.takenFreelanceJob.designLeft = 5;
  // With a delay of 2 the second ball brings it to 0, and that is the moment the offer is queued.
  sv.takenFreelanceJob.MGDelay = 2;
  WorkPanel::instance().addTechBall(
      true, true);  // a double ball: two units, still one ball towards the mini-game
  EXPECT_EQ(sv.takenFreelanceJob.techLeft, 3);
  EXPECT_EQ(sv.takenFreelanceJob.MGDelay, 1);
  EXPECT_EQ(queuedMiniGames(), 0);
  ToolBox::PauseAllGame(true);  // keep the offer queued: no mini-game controller reads it here
  PushSent::instance().hooks.startMiniGame = [] {};
  WorkPanel::instance().addDesignBall(true, false);
  EXPECT_EQ(sv.takenFreelanceJob.designLeft, 4);
  EXPECT_EQ(sv.takenFreelanceJob.MGDelay, 0);
  EXPECT_EQ(queuedMiniGames(), 1);
  WorkPanel::instance().addDesignBall(true, true);
  WorkPanel::instance().addTechBall(true, false);
  // The delay goes on falling below zero, and since only reaching 0 makes an offer, no second one
  // appears.
  EXPECT_EQ(sv.takenFreelanceJob.MGDelay, -2);
  EXPECT_EQ(queuedMiniGames(), 1);
  // Contract balls leave the development counters alone.
  EXPECT_EQ(sv.CreatGame.techBalls + sv.CreatGame.designBalls, 0);
}

TEST(WorkBalls, CountersChangeWhenTheBallLandsAndShowTheValueThen) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  ToolBox::PauseAllGame(true);  // routines still run; the scheduler does not
  sv.isFreelance = true;
  sv.takenFreelanceJob.techLeft = 2;
  // A delay this long keeps the mini-game out of the test.
  sv.takenFreelanceJob.MGDelay = 100;
  WorkPanel::instance().StartWork();
  EXPECT_EQ(WorkPanel::instance().techBar.text, "2");
  EXPECT_LT(WorkPanel::instance().techBallPool[0]->startedAt,
            0);  // never thrown: nothing in flight
  g.frames(0.1f);
  const double thrown = Engine::instance().loop.now();
  WorkPanel::instance().addTechBall(true, false);
  // The save already holds 2 - 1 - 2 = -1 here, although the bar goes on showing 2 until a ball
  // lands.
  WorkPanel::instance().addTechBall(true, true);  // -1 left: shown as 0
  // The screen times each ball's flight from its throw.
  EXPECT_EQ(WorkPanel::instance().techBallPool[0]->startedAt, thrown);
  EXPECT_EQ(WorkPanel::instance().techBar.text, "2");
  const float clip = Engine::instance().clips.length("TexnolBall");
  g.frames(clip * 0.5f);
  EXPECT_EQ(WorkPanel::instance().techBar.text, "2");
  // Half a clip and then 0.6 of one make 1.1 clip lengths, so both balls have landed. The bar
  // shows the count as it is at that moment, with -1 drawn as 0.
  g.frames(clip * 0.6f);
  EXPECT_EQ(WorkPanel::instance().techBar.text, "0");
  EXPECT_EQ(WorkPanel::instance().techBallStats.triggers, 2);
  EXPECT_EQ(WorkPanel::instance().techBallStats.lastTrigger, "Ball");
  EXPECT_EQ(WorkPanel::instance().techBallPool[0]->text.text, "+1");
  EXPECT_EQ(WorkPanel::instance().techBallPool[1]->text.text, "+2");
  // NumT is the slot for the next ball: slots 0 and 1 are used, so it stands at 2.
  EXPECT_EQ(WorkPanel::instance().NumT, 2);
}

TEST(WorkBalls, PoolsWrapAroundTheirSlots) {
  TestGame g;
  g.newCareer();
  const int slots = static_cast<int>(WorkPanel::instance().bugBallPool.size());
  ASSERT_GT(slots, 0);
  // One ball more than there are slots comes back to slot 0 and leaves the index at 1. Reusing a
  // slot limits only the animation; every ball still counts in the save.
  for (int i = 0; i < slots + 1; ++i) WorkPanel::instance().addBugBall();
  EXPECT_EQ(WorkPanel::instance().NumB, 1);
  EXPECT_EQ(WorkPanel::instance().bugBallPool[0]->anim.triggers,
            2);  // restarted with the newest ball
  EXPECT_EQ(g.sv().CreatGame.bugBalls, slots + 1);
}

TEST(WorkBalls, RemovingABugNeverGoesBelowZeroButStillPaysResearch) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  sv.CreatGame.bugBalls = 0;
  sv.researchPoints = 0;
  const int score = sv.LVLscore;
  WorkPanel::instance().removeBugBall();
  EXPECT_EQ(sv.CreatGame.bugBalls, 0);
  EXPECT_EQ(sv.researchPoints, 1);
  // Unlike a thrown ball, a removed bug brings research but no experience.
  EXPECT_EQ(sv.LVLscore, score);
  EXPECT_EQ(WorkPanel::instance().bugBallPool[0]->text.text, "-1");
}

// What the work asks of the main screen is set by the game screen; one left unset is an error
// that names it, never a press that silently does nothing.
TEST(WorkBalls, AnUnsetHookOfTheMainScreenIsAClearError) {
  TestGame g;
  g.newCareer();
  auto& work = WorkPanel::instance();
  work.hooks.checkCreatButton = nullptr;
  try {
    work.StartWork();
    // Without this line the test would also pass when StartWork returned normally.
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("checkCreatButton"), std::string::npos) << e.what();
  }
}

TEST(BallScheduler, FirstAttemptsHappenInTheFirstRunningFrame) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  auto& stats = PlayerStats::instance();
  // These fields hold the time of the next attempt. A new career has 0 there, which is already
  // due, so the first running frame makes the attempt and moves the time more than 1.5 s ahead.
  EXPECT_EQ(stats.freelanceTechDelta, 0);
  sv.isFreelance = true;
  sv.takenFreelanceJob = FreelanceJob{};
  // Plenty of units and time keep the contract from ending within the frame.
  sv.takenFreelanceJob.techLeft = sv.takenFreelanceJob.designLeft = 50;
  sv.takenFreelanceJob.timeWork = sv.takenFreelanceJob.allTimeWork = 100;
  sv.takenFreelanceJob.MGDelay = 1000;
  g.frames(0.02f);
  const double now = Engine::instance().loop.now();
  EXPECT_GT(stats.freelanceTechDelta, now + 1.5);
  EXPECT_GT(stats.freelanceDesignDelta, now + 1.5);
  EXPECT_EQ(stats.gameTechDelta, 0);  // freelance takes the frame
}

TEST(BallScheduler, DevelopmentBallsFollowThePhaseShareAndStopBetweenStages) {
  TestGame g(5);
  g.autoclose = true;
  g.newCareer();
  auto& sv = g.sv();
  auto& stats = PlayerStats::instance();
  sv.isGameInDevelopment = true;
  sv.CreatGame.Stage = 2;  // stage 2, phase 0: technology succeeds 10 % of the time
  sv.CreatGame.StageTimeInt = 0;
  sv.CreatGame.TimeStage = 0;  // the clock leaves the stage alone
  // With the stage flag off, ten seconds of frames must throw nothing, even though the development
  // is active and has a stage number.
  stats.Stage = false;
  g.frames(0.5f, 20);
  EXPECT_EQ(sv.CreatGame.techBalls + sv.CreatGame.designBalls + sv.CreatGame.bugBalls, 0);
  stats.Stage = true;
  // 500 frames of 0.25 s are 125 s, or about one attempt of each kind every two seconds.
  g.frames(0.25f, 500);  // about 60 attempts of each kind
  const auto& cg = sv.CreatGame;
  // A loose ratio is compared instead of counts, so the test leaves room for random draws while
  // still showing that design leads in this phase.
  EXPECT_GT(cg.designBalls, 3 * cg.techBalls);
  EXPECT_GT(cg.bugBalls, 0);
}

TEST(BallScheduler, DebuggingRemovesBugsOnlyWhileThereAreSome) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  int refreshes = 0;
  // The listener adds 1 for a DevelopmentCounts change and 0 for any other, so refreshes counts
  // only redraws of the development numbers.
  const auto listening =
      changes().listen([&](Change c) { refreshes += c == Change::DevelopmentCounts; });
  sv.isGameInDevelopment = true;
  sv.CreatGame.Stage = 4;
  sv.CreatGame.bugBalls = 0;
  g.frames(0.5f, 10);
  EXPECT_EQ(refreshes, 0);
  sv.CreatGame.bugBalls = 3;
  g.frames(0.5f, 60);
  EXPECT_EQ(sv.CreatGame.bugBalls, 0);
  EXPECT_GE(refreshes, 3);
  // The number of refreshes so far is kept, because once the bugs are gone debugging must not
  // announce further changes.
  const int seen = refreshes;
  g.frames(0.5f, 10);
  EXPECT_EQ(refreshes, seen);
}

TEST(BallScheduler, TheLastBugGoneSaysTheGameCanBeReleased) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  auto& menu = MenuManager::instance();
  sv.isGameInDevelopment = true;
  sv.CreatGame.Stage = 4;
  sv.CreatGame.bugBalls = 2;
  WorkPanel::instance().StartCreat();
  // In debugging the work panel leads to the release, but does not call the game ready yet.
  EXPECT_TRUE(menu.releaseButton.visible());
  EXPECT_EQ(menu.releaseButton.label, L().HelpTexts.Release);
  EXPECT_FALSE(menu.releaseReady.visible());
  EXPECT_FALSE(menu.creatReady.visible());
  g.frames(0.5f, 60);
  ASSERT_EQ(sv.CreatGame.bugBalls, 0);
  EXPECT_TRUE(menu.releaseReady.visible());
  EXPECT_EQ(menu.releaseReady.text, L().HelpTexts.ReleaseReady);
  EXPECT_TRUE(menu.creatReady.visible());
  // The work panel's button opens the end-of-development panel, as the development button does.
  ASSERT_EQ(g.engine.ops.press(menu.releaseButton), ui::PressResult::Pressed);
  EXPECT_TRUE(menu.barPanels[MenuManager::Creat].visible());
  // Outside debugging neither shows.
  sv.isGameInDevelopment = false;
  // Changing the flag in the save does not redraw anything, so the menu has to be refreshed before
  // the buttons are checked.
  menu.refreshDevelopButton();
  EXPECT_FALSE(menu.releaseButton.visible());
  EXPECT_FALSE(menu.releaseReady.visible());
}

TEST(BallScheduler, DoublesNeedASkillAboveTheDrawnThreshold) {
  TestGame g;
  g.autoclose = true;
  g.newCareer();
  auto& sv = g.sv();
  sv.isFreelance = true;
  sv.takenFreelanceJob.timeWork = sv.takenFreelanceJob.allTimeWork = 100000;
  sv.takenFreelanceJob.MGDelay = -1;
  // A double needs a skill strictly above the threshold, so a skill of 10 can never give one.
  sv.playerTech = 10;  // the threshold is never below 10
  sv.takenFreelanceJob.techLeft = 1000000;
  g.frames(0.1f, 600);
  for (auto* b : WorkPanel::instance().techBallPool) EXPECT_NE(b->text.text, "+2");
  sv.playerTech = 400;  // above every threshold outside the studio
  // Remembers the next free slot, so the check after the frames can show that balls were thrown
  // with the new skill.
  const int next = WorkPanel::instance().NumT;
  g.frames(0.1f, 200);
  ASSERT_NE(WorkPanel::instance().NumT, next);
  // The newest ball lies one slot before NumT. Adding kBallSlots - 1 instead of subtracting 1
  // keeps the index from going negative: with NumT at 0 it gives the last slot.
  const int last = (WorkPanel::instance().NumT + WorkPanel::kBallSlots - 1) % WorkPanel::kBallSlots;
  EXPECT_EQ(WorkPanel::instance().techBallPool[static_cast<std::size_t>(last)]->text.text, "+2");
}

}  // namespace
}  // namespace pf

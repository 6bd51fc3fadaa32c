#include <gtest/gtest.h>

#include "engine/engine.h"
#include "studio/studio_fixture.h"

namespace pf {
namespace {

using test::StudioGame;

// A stage of development at a fixed phase: the clock's stage timer is off, so K stays put.
void fixedStage(StudioGame& g, int stage, float phase) {
  Save& s = g.sv();
  s.isGameInDevelopment = true;
  s.CreatGame.Stage = stage;
  s.CreatGame.StageTimeInt = phase;
  s.CreatGame.TimeStage = 0;
  g.stats().Stage = true;
  g.holdPlayer();
  g.setBalances(1000000000, 0);
}

// Stage 1, first phase: K = 80. The technology timer gives a technology ball 80 % of the time
// and a bug 20 % x 30 % = 6 %; the design timer a design ball 20 % and a bug 80 % x 30 % = 24 %.
TEST(StaffProduction, PhaseShareSplitsTheAttempts) {
  StudioGame g(0, 0, 7);
  auto& w = g.sv().Studio.ListWorker[0];
  w = test::worker(1000);
  w.energy = w.maxEnergy = 1000000;  // never worn out
  fixedStage(g, 1, 0);
  auto& s = g.studio();
  const int level = g.sv().LVLscore;
  const int researchPoints = g.sv().researchPoints;
  for (bool technology : {true, false}) {
    std::vector<float>& timer = technology ? s.gameTechDelta : s.gameDesignDelta;
    std::vector<float>& held = technology ? s.gameDesignDelta : s.gameTechDelta;
    int attempts = 0, points = 0, bugs = 0;
    while (attempts < 800) {
      held[0] = 1e12f;
      g.sv().energy = 100;  // the player never breaks down
      const float due = timer[0];
      const int t = g.sv().CreatGame.techBalls, d = g.sv().CreatGame.designBalls,
                b = g.sv().CreatGame.bugBalls;
      g.frames(0.1f);
      if (timer[0] == due) continue;
      ++attempts;
      points += technology ? g.sv().CreatGame.techBalls - t : g.sv().CreatGame.designBalls - d;
      bugs += g.sv().CreatGame.bugBalls - b;
      ASSERT_EQ(technology ? g.sv().CreatGame.designBalls - d : g.sv().CreatGame.techBalls - t, 0);
    }
    const double p = points / 800.0, q = bugs / 800.0;
    EXPECT_NEAR(p, technology ? 0.80 : 0.20, 0.05) << technology;
    EXPECT_NEAR(q, technology ? 0.06 : 0.24, 0.04) << technology;
    held[0] = 0;
  }
  // Staff balls are the staff's: no experience and no research points for the player.
  EXPECT_EQ(g.sv().LVLscore, level);
  EXPECT_EQ(g.sv().researchPoints, researchPoints);
}

TEST(StaffProduction, EmptyAndRestingPlacesProduceNothing) {
  StudioGame g(1, 0, 3);
  auto& list = g.sv().Studio.ListWorker;
  list[1] = test::worker(1000);
  list[1].delayStopWork = 3;
  list[2] = test::worker(1000);
  fixedStage(g, 1, 0);
  g.frames(0.1f, 30);
  auto& s = g.studio();
  auto thrown = [&s](int place) {
    int n = 0;
    for (auto* pool : {&s.techBallPool, &s.designBallPool, &s.bugBallPool})
      for (const Balls& b : (*pool)[static_cast<std::size_t>(place)]) n += b.anim.triggers;
    return n;
  };
  EXPECT_EQ(thrown(0), 0);
  EXPECT_EQ(thrown(1), 0);
  EXPECT_FLOAT_EQ(s.gameTechDelta[1], 0);  // a resting worker's timers keep their times
  EXPECT_GT(thrown(2), 0);
  EXPECT_GT(s.gameTechDelta[2], 0);
  EXPECT_EQ(g.sv().CreatGame.techBalls + g.sv().CreatGame.designBalls + g.sv().CreatGame.bugBalls,
            thrown(2));
}

// Three workers due in the same frame with one unit of technology left: each place looks at
// what is left before it tries, so the contract ends at 0, never below.
TEST(StaffProduction, ContractEndsAtZeroWithSeveralPlacesDue) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    StudioGame g(1, 0, seed);
    auto& list = g.sv().Studio.ListWorker;
    for (int k = 0; k < 3; ++k) list[static_cast<std::size_t>(k)] = test::worker(1000);
    Save& s = g.sv();
    s.isFreelance = true;
    s.takenFreelanceJob.techLeft = 1;
    s.takenFreelanceJob.designLeft = 0;
    s.takenFreelanceJob.timeWork = s.takenFreelanceJob.allTimeWork = 100;
    s.takenFreelanceJob.moneyWork = 500;
    s.takenFreelanceJob.MGDelay = 5;
    g.holdPlayer();
    g.setBalances(0, 0);
    for (int i = 0; i < 120 && s.isFreelance; ++i) g.frames(0.05f);
    EXPECT_FALSE(s.isFreelance) << seed;
    EXPECT_EQ(s.takenFreelanceJob.techLeft, 0) << seed;
    EXPECT_EQ(s.takenFreelanceJob.MGDelay, 5) << seed;  // staff balls leave the mini-game be
    EXPECT_EQ(g.stats().Data.Money.value(), 500) << seed;
  }
}

TEST(StaffProduction, DebuggingRemovesBugsWithoutThePlayer) {
  StudioGame g(1, 0, 9);
  auto& list = g.sv().Studio.ListWorker;
  for (int k = 0; k < 3; ++k) list[static_cast<std::size_t>(k)] = test::worker(1000);
  fixedStage(g, 4, 0);
  g.stats().Stage = false;
  g.sv().CreatGame.bugBalls = 40;
  const int researchPoints = g.sv().researchPoints;
  g.frames(0.1f, 60);
  const int left = g.sv().CreatGame.bugBalls;
  EXPECT_LT(left, 40);
  EXPECT_GT(left, 0);
  EXPECT_EQ(g.sv().researchPoints, researchPoints);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(g.studio().bugBallPool[static_cast<std::size_t>(k)][0].text.text, "-1") << k;
  g.sv().CreatGame.bugBalls = 1;
  g.frames(0.1f, 60);
  EXPECT_EQ(g.sv().CreatGame.bugBalls, 0);
}

}  // namespace
}  // namespace pf

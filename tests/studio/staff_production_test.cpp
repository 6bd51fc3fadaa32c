#include <gtest/gtest.h>

#include "engine/engine.h"
#include "studio/studio_fixture.h"

namespace pf {
namespace {

using test::StudioGame;

// A stage of development at a fixed phase: the clock's stage timer is off, so K stays put.
void fixedStage(StudioGame& g, int stage, float phase) {
  Save& s = g.sv();
  s.isGameCreate = true;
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
  w.energi = w.maxEnergi = 1000000;  // never worn out
  fixedStage(g, 1, 0);
  auto& s = g.studio();
  const int level = g.sv().LVLscore;
  const int sience = g.sv().sience;
  for (bool technology : {true, false}) {
    std::vector<float>& timer = technology ? s.creatgameDeltaTexnol : s.creatgameDeltaDisain;
    std::vector<float>& held = technology ? s.creatgameDeltaDisain : s.creatgameDeltaTexnol;
    int attempts = 0, points = 0, bugs = 0;
    while (attempts < 800) {
      held[0] = 1e12f;
      g.sv().energi = 100;  // the player never breaks down
      const float due = timer[0];
      const int t = g.sv().CreatGame.TexnolBall, d = g.sv().CreatGame.DisainBall,
                b = g.sv().CreatGame.BagBall;
      g.frames(0.1f);
      if (timer[0] == due) continue;
      ++attempts;
      points += technology ? g.sv().CreatGame.TexnolBall - t : g.sv().CreatGame.DisainBall - d;
      bugs += g.sv().CreatGame.BagBall - b;
      ASSERT_EQ(technology ? g.sv().CreatGame.DisainBall - d : g.sv().CreatGame.TexnolBall - t, 0);
    }
    const double p = points / 800.0, q = bugs / 800.0;
    EXPECT_NEAR(p, technology ? 0.80 : 0.20, 0.05) << technology;
    EXPECT_NEAR(q, technology ? 0.06 : 0.24, 0.04) << technology;
    held[0] = 0;
  }
  // Staff balls are the staff's: no experience and no research points for the player.
  EXPECT_EQ(g.sv().LVLscore, level);
  EXPECT_EQ(g.sv().sience, sience);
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
    for (auto* pool : {&s.SharikPoolTexnol, &s.SharikPoolDisain, &s.SharikPoolBag})
      for (const Balls& b : (*pool)[static_cast<std::size_t>(place)]) n += b.anim.triggers;
    return n;
  };
  EXPECT_EQ(thrown(0), 0);
  EXPECT_EQ(thrown(1), 0);
  EXPECT_FLOAT_EQ(s.creatgameDeltaTexnol[1], 0);  // a resting worker's timers keep their times
  EXPECT_GT(thrown(2), 0);
  EXPECT_GT(s.creatgameDeltaTexnol[2], 0);
  EXPECT_EQ(g.sv().CreatGame.TexnolBall + g.sv().CreatGame.DisainBall + g.sv().CreatGame.BagBall,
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
    s.selectFrilanceWork.texnolShar = 1;
    s.selectFrilanceWork.disainShar = 0;
    s.selectFrilanceWork.timeWork = s.selectFrilanceWork.allTimeWork = 100;
    s.selectFrilanceWork.moneyWork = 500;
    s.selectFrilanceWork.MGDelay = 5;
    g.holdPlayer();
    g.setBalances(0, 0);
    for (int i = 0; i < 120 && s.isFreelance; ++i) g.frames(0.05f);
    EXPECT_FALSE(s.isFreelance) << seed;
    EXPECT_EQ(s.selectFrilanceWork.texnolShar, 0) << seed;
    EXPECT_EQ(s.selectFrilanceWork.MGDelay, 5) << seed;  // staff balls leave the mini-game be
    EXPECT_EQ(g.stats().Data.Money.value(), 500) << seed;
  }
}

TEST(StaffProduction, DebuggingRemovesBugsWithoutThePlayer) {
  StudioGame g(1, 0, 9);
  auto& list = g.sv().Studio.ListWorker;
  for (int k = 0; k < 3; ++k) list[static_cast<std::size_t>(k)] = test::worker(1000);
  fixedStage(g, 4, 0);
  g.stats().Stage = false;
  g.sv().CreatGame.BagBall = 40;
  const int sience = g.sv().sience;
  g.frames(0.1f, 60);
  const int left = g.sv().CreatGame.BagBall;
  EXPECT_LT(left, 40);
  EXPECT_GT(left, 0);
  EXPECT_EQ(g.sv().sience, sience);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(g.studio().SharikPoolBag[static_cast<std::size_t>(k)][0].text.text, "-1") << k;
  g.sv().CreatGame.BagBall = 1;
  g.frames(0.1f, 60);
  EXPECT_EQ(g.sv().CreatGame.BagBall, 0);
}

}  // namespace
}  // namespace pf

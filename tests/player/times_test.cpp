/*
 * Checks the game clock: how frame time becomes seconds and days, how the date rolls over, and
 * which daily steps run when. The steps are replaceable callbacks on the Times instance, so tests
 * swap in counters or recorders after newCareer and then advance with frames or days. Countdowns
 * live in the save, where many use -1 for idle and 0 for due.
 */
#include "player/times.h"

#include <gtest/gtest.h>

#include "engine/fields.h"
#include "player/player_stats.h"
#include "state/calendar.h"
#include "state/toolbox.h"
#include "test_game.h"

namespace pf {
namespace {

using test::TestGame;

// 20 December plus 12 days passes the 31st and lands on 1 January. Year 9 is no leap year, so 28
// February leads to 1 March.
TEST(Clock, DateTextsAndRollOver) {
  TestGame g;
  g.newCareer();
  Times::instance().steps.datedEvents = nullptr;  // no new year's paper to read on the way
  EXPECT_EQ(Times::instance().dateText_.text, "20/12/06");
  g.days(12);
  EXPECT_EQ(Times::instance().dateText_.text, "01/01/07");
  EXPECT_EQ(g.sv().year, 7);

  g.sv().day = 28, g.sv().month = 2, g.sv().year = 9;
  g.days(1);
  EXPECT_EQ(Times::instance().dateText_.text, "01/03/09");
  g.sv().day = 30, g.sv().month = 4;
  g.days(1);
  EXPECT_EQ(Times::instance().dateText_.text, "01/05/09");
  // Day and month are padded to two digits; a year above 99 is printed whole.
  EXPECT_EQ(dateText(5, 7, 123), "05/07/123");
}

// A three-second frame counts as one second and the other two are dropped, so a stall cannot skip
// game time. Short frames add up: three of 0.25 give 0.75, and the fourth completes the second.
TEST(Clock, LongFrameAdvancesAtMostOneSecondAndShortFramesAccumulate) {
  TestGame g;
  g.newCareer();
  g.frames(3.0f);
  EXPECT_EQ(g.sv().timeDayDelay, 1);
  EXPECT_EQ(g.sv().secondTime, 0);
  g.frames(0.25f, 3);
  EXPECT_EQ(g.sv().timeDayDelay, 1);
  EXPECT_FLOAT_EQ(g.sv().secondTime, 0.75f);
  g.frames(0.25f);
  EXPECT_EQ(g.sv().timeDayDelay, 2);
}

TEST(Clock, PauseFreezesEverything) {
  TestGame g;
  g.newCareer();
  g.frames(0.4f);
  ToolBox::PauseAllGame(true);
  EXPECT_TRUE(g.engine.log.contains("State game: Pause"));
  // Comparing the whole save as JSON catches a change in any serialized field, not just the
  // clock's.
  const std::string before = fields::toJson(g.sv());
  g.frames(1.0f / 60, 3600);
  EXPECT_EQ(fields::toJson(g.sv()), before);
  ToolBox::PauseAllGame(false);
  EXPECT_TRUE(g.engine.log.contains("State game: Live"));
  // The 0.4 seconds from before the pause must have survived: with 0.6 more they make one full
  // second.
  g.frames(0.6f);
  EXPECT_EQ(g.sv().timeDayDelay, 1);
}

// Freelancing costs 4 a day, development 3, and with neither 3 come back. When both run, the
// freelance rate alone applies: 50 becomes 46. Results stay within 0 and 100, as 2 and 99 show.
TEST(Clock, DailyEnergy) {
  struct Case {
    bool freelance, develop;
    float from, to;
  };
  for (const Case& c :
       {Case{true, false, 2, 0}, Case{true, true, 50, 46}, Case{false, true, 50, 47},
        Case{false, false, 99, 100}, Case{false, false, 50, 53}}) {
    TestGame g;
    g.newCareer();
    g.sv().isFreelance = c.freelance;
    g.sv().takenFreelanceJob.timeWork = 1000;  // a contract that runs all day long
    g.sv().takenFreelanceJob.techLeft = 1000;
    g.sv().isGameInDevelopment = c.develop;
    g.sv().energy = c.from;
    // a contract with work left, so that it is still running at the day's end
    auto& job = g.sv().takenFreelanceJob;
    job.techLeft = job.designLeft = 10000;
    job.timeWork = job.allTimeWork = 10000;
    int displays = 0;
    Times::instance().steps.energyDisplay = [&] { ++displays; };
    g.days(1);
    EXPECT_EQ(g.sv().energy, c.to);
    EXPECT_EQ(displays, 1);
  }
}

TEST(Clock, DailyStepsRunInOrder) {
  TestGame g;
  g.newCareer();
  auto& s = Times::instance().steps;
  std::vector<std::string> order;
  // The recorder captures the list by reference and the name by value, so the stored callbacks
  // stay usable while this test's list lives.
  auto note = [&](const char* n) { return [&order, n] { order.push_back(n); }; };
  s.energyDisplay = note("energy");
  s.datedEvents = note("events");
  s.achievementsRefresh = note("achievements");
  s.freelanceDaily = note("freelance");
  s.drawPlatformShares = note("shares");
  s.postPromotion = note("promotion");
  s.trendDisplay = note("trends");
  s.utilityBill = note("utilities");
  s.drawJoke = note("joke");
  // Zero means due on the next day. The share, promotion and trend steps need no such setup, being
  // due on a new career's first day.
  g.sv().daysToUtilities = 0;
  g.sv().delayFun = 0;
  g.days(1);
  EXPECT_EQ(order,
            (std::vector<std::string>{"energy", "events", "achievements", "freelance", "shares",
                                      "promotion", "trends", "utilities", "joke"}));
  EXPECT_GE(g.sv().delayProcPlatform, 36);
  EXPECT_LE(g.sv().delayProcPlatform, 61);
  EXPECT_GE(g.sv().delayPromotion, 14);
  EXPECT_LE(g.sv().delayPromotion, 20);
  EXPECT_GE(g.sv().delayTrend, 35);
  EXPECT_LE(g.sv().delayTrend, 62);
  EXPECT_EQ(g.sv().daysToUtilities, 30);
  EXPECT_EQ(g.sv().delayFun, 7);
  for (int t : g.sv().TrendId) EXPECT_TRUE(t >= 0 && t <= 41);
}

// A counter refilled with N is counted down to 0 and fires on the day after, hence every N + 1
// days. The bill's 30 puts it on days 10 and 41; the joke's 7 gives every eighth day.
TEST(Clock, CountersFireEveryNPlusOneDays) {
  TestGame g;
  g.newCareer();
  int bills = 0, jokes = 0;
  auto& s = Times::instance().steps;
  s.datedEvents = nullptr;  // no new year's paper to read on the way
  s.utilityBill = [&] { ++bills; };
  s.drawJoke = [&] { ++jokes; };
  g.days(9);
  EXPECT_EQ(bills, 0);
  g.days(1);  // the 10th day of a new career
  EXPECT_EQ(bills, 1);
  g.days(30);
  EXPECT_EQ(bills, 1);
  g.days(1);
  EXPECT_EQ(bills, 2);
  EXPECT_EQ(jokes, 5);  // days 8, 16, 24, 32 and 40
}

// One coin short of 325000 the countdown waits at 0 instead of expiring. Once the offer is out it
// goes to -1, so three days with the money bring one offer.
TEST(Clock, StudioOfferNeedsTheMoneyAndIsPostedOnce) {
  TestGame g;
  g.newCareer("Маша");
  std::vector<std::string> offers;
  Times::instance().steps.postStudioOffer = [&](const std::string& t) { offers.push_back(t); };
  PlayerStats::instance().Data.Money = 324999;
  g.days(2);
  EXPECT_TRUE(offers.empty());
  EXPECT_EQ(g.sv().delayStudioDelay, 0);
  PlayerStats::instance().Data.Money = 325000;
  g.days(3);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].rfind("Привет Маша!\nЯ думаю нам", 0), 0u);
  EXPECT_EQ(g.sv().delayStudioDelay, -1);
}

// The day that takes the countdown from 1 to 0 brings no demand. From then on it stays at 0, and
// each further day repeats it.
TEST(Clock, BankDemandRepeatsWhileTheCountdownIsZero) {
  TestGame g;
  g.newCareer();
  int demands = 0;
  Times::instance().steps.bankDemand = [&] { ++demands; };
  g.sv().delayCredit = 1;
  g.days(1);
  EXPECT_EQ(demands, 0);
  g.days(3);
  EXPECT_EQ(demands, 3);
}

// Both countdowns must end at -1; if they stayed at 0, the four days would bring more charges or
// arrivals.
TEST(Clock, RestWeekAndCardPackCountdowns) {
  TestGame g;
  g.newCareer();
  int restDays = 0, arrivals = 0;
  auto& s = Times::instance().steps;
  s.restDayCharge = [&] { ++restDays; };
  s.cardArrives = [&] { ++arrivals; };
  g.sv().delayReloadHealth = 2;
  g.sv().CardCreat.delayTime = 1;
  g.days(4);
  EXPECT_EQ(restDays, 2);
  EXPECT_EQ(g.sv().delayReloadHealth, -1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(g.sv().CardCreat.delayTime, -1);
}

TEST(Clock, FirstBallsCountInGameSecondsAndStageTimeRunsPerFrame) {
  TestGame g;
  g.newCareer();
  int steps = 0, offers = 0;
  Times::instance().steps.firstBallsStep = [&] { ++steps; };
  Times::instance().steps.miniGameOffer = [&] { ++offers; };
  auto& cg = g.sv().CreatGame;
  g.sv().isGameInDevelopment = true;
  // Four seconds pass but two steps are expected: the countdown stops at 0 and does not go
  // negative.
  cg.DelayTime = 2;
  g.frames(1.0f, 4);
  EXPECT_EQ(cg.DelayTime, 0);
  EXPECT_EQ(steps, 2);

  // Stage timers lose the real frame length, here 0.5. MGDelay goes from 0.25 to -0.25 without an
  // offer; the next frame finds it below zero, makes the offer and parks it at -1.
  cg.Stage = 2, cg.StageTimeInt = 1, cg.TimeStage = 10, cg.StageTime[1][1] = 4, cg.MGDelay = 0.25f;
  g.frames(0.5f);
  EXPECT_EQ(cg.TimeStage, 9.5f);
  EXPECT_EQ(cg.StageTime[1][1], 3.5f);
  EXPECT_EQ(cg.MGDelay, -0.25f);
  EXPECT_EQ(offers, 0);
  g.frames(0.5f);
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(cg.MGDelay, -1);
}

}  // namespace
}  // namespace pf

/*
 * Checks the money counter, the level-up loop and the first utility bill. ChangeMoney takes a loss
 * flag and an amount, and one call updates the balance, its text, the lifetime total and the
 * linked achievements. UpdateLVL turns stored score into levels and OP, reporting through PushSent
 * and the audio queue.
 */
#include <gtest/gtest.h>

#include "events/push_sent.h"
#include "player/player_stats.h"
#include "test_game.h"

namespace pf {
namespace {

using test::TestGame;

// Achievement 3 mirrors the lifetime total, so it also stays at 105 after the loss.
TEST(Money, GainsCountTowardAllMoneyLossesDoNot) {
  TestGame g;
  g.newCareer();
  auto& ps = PlayerStats::instance();
  g.sv().statsPlayer.allMoney = 100;
  ps.ChangeMoney(false, 5);
  EXPECT_EQ(g.sv().statsPlayer.allMoney, 105);
  ps.ChangeMoney(true, 5);
  EXPECT_EQ(g.sv().statsPlayer.allMoney, 105);
  EXPECT_EQ(g.sv().achievementUnlocked[3].value, 105);
}

// 2^24 + 1 is the first whole number a 32-bit float cannot hold; a float anywhere on the way would
// show 16777216 here.
TEST(Money, LargeBalancesStayExact) {
  TestGame g;
  g.newCareer();
  auto& ps = PlayerStats::instance();
  ps.Data.Money = (1LL << 24) + 1;
  ps.ChangeMoney(false, 1);
  EXPECT_EQ(ps.Data.Money.value(), (1LL << 24) + 2);
  EXPECT_EQ(ps.moneyText.text, "16777218");
}

TEST(Money, LossBelowZeroMarksAchievement16AndStartsTheDebt) {
  TestGame g;
  g.newCareer();
  auto& ps = PlayerStats::instance();
  ps.Data.Money = 100;
  ps.ChangeMoney(true, 150);
  EXPECT_EQ(ps.Data.Money.value(), -50);
  EXPECT_EQ(g.sv().achievementUnlocked[16].value, 1);
  EXPECT_EQ(g.sv().delayCredit, 45);
  EXPECT_EQ(ps.moneyText.text, "-50");
  ps.Data.Fans = -3;
  // A change of 0 leaves the count alone and just redraws it, which shows that negative numbers
  // keep their sign.
  ps.ChangeFans(false, 0);
  EXPECT_EQ(ps.fansText.text, "-3");
}

// One call keeps levelling while the score suffices: 330 pays for two levels costing 325 together
// and leaves 5. Level 50 is the cap, where further score is kept but buys nothing.
TEST(Level, SeveralLevelUpsInOneCall) {
  struct Case {
    int lvl, score;
    int lvlAfter, scoreAfter, opGain;
    std::vector<std::string> grants;  // the SMS amount lines, oldest first
  } cases[] = {
      {0, 330, 2, 5, 90, {"Тебе добавлено OP: 60", "Тебе добавлено OP: 30"}},
      {49, 7000, 50, 775, 60, {"Тебе добавлено OP: 60"}},
      {50, 9000, 50, 9000, 0, {}},
      {0, 99, 0, 99, 0, {}},
  };
  for (const auto& c : cases) {
    TestGame g;
    g.newCareer();
    auto& push = PushSent::instance();
    // Messages from the career's start would fail the id check below.
    push.smsItems.clear();
    g.sv().LVL = c.lvl, g.sv().LVLscore = c.score, g.sv().op = 0;
    PlayerStats::instance().UpdateLVL();
    EXPECT_EQ(g.sv().LVL, c.lvlAfter) << c.lvl;
    EXPECT_EQ(g.sv().LVLscore, c.scoreAfter) << c.lvl;
    EXPECT_EQ(g.sv().op, c.opGain) << c.lvl;
    std::vector<std::string> grants;
    int levelUpSounds = 0;
    // New messages go to the front, so walking backwards gives the order in which they were sent.
    for (auto it = push.smsItems.rbegin(); it != push.smsItems.rend(); ++it) {
      EXPECT_EQ(it->sms.id, 2);
      EXPECT_EQ(it->sms.Name, "Твой уровень повышен!");
      grants.push_back(it->sms.MonText);
    }
    EXPECT_EQ(grants, c.grants) << c.lvl;
    // Two levels gained in one call still make a single sound.
    for (const auto& s : g.engine.audio.takePending()) levelUpSounds += s == "levelup";
    EXPECT_EQ(levelUpSounds, c.grants.empty() ? 0 : 1) << c.lvl;
    // The cost table is indexed by the current level; at the cap the bar is simply full.
    EXPECT_FLOAT_EQ(PlayerStats::instance().lvlBar.fill,
                    c.lvlAfter == 50
                        ? 1.0f
                        : float(c.scoreAfter) /
                              float(PlayerStats::LVLscore[static_cast<std::size_t>(c.lvlAfter)]));
  }
}

TEST(UtilityBill, FirstBillOfACareerComesOnDayTenWithinItsRange) {
  // The amount is drawn at random, so several seeds are held against the range instead of one
  // fixed sum.
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    TestGame g(seed);
    g.newCareer();
    auto& ps = PlayerStats::instance();
    ps.Data.Money = 5000;
    g.days(9);
    EXPECT_EQ(ps.Data.Money.value(), 5000) << seed;
    g.days(1);
    const auto bill = 5000 - ps.Data.Money.value();
    EXPECT_GE(bill, 1143) << seed;
    EXPECT_LE(bill, 1689) << seed;
  }
}

}  // namespace
}  // namespace pf

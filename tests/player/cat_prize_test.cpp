/*
 * Checks the cat's prize from its announcement to its payout. The daily step decides when to
 * announce; checkPrize then raises CatBool and adds two SMS, the cat's message and a pop-up that
 * can be pressed. Pressing the pop-up goes through AttMoney.GetPrize with the item's key, pays one
 * random prize and clears CatBool, which lets the next announcement through. The last test calls
 * Priz directly to sample many prizes.
 */
#include <gtest/gtest.h>

#include "events/push_sent.h"
#include "player/player_stats.h"
#include "test_game.h"

namespace pf {
namespace {

using test::TestGame;

// Finds the pop-up by its SMS id of 1 and returns the key that GetPrize expects. A result of 0
// means that no pop-up is in the list, which the tests use to see whether it has gone.
std::uint64_t popupKey(const PushSent& push) {
  for (const auto& it : push.smsItems)
    if (it.sms.id == 1) return it.key;
  return 0;
}

TEST(CatPrize, AnnouncedFromYearEightWhenTheCountdownEnds) {
  struct Case {
    int year, delayPriz;
    bool announced;
  } cases[] = {{8, 0, true}, {7, 0, false}, {8, 1, false}};
  for (const auto& c : cases) {
    TestGame g;
    g.newCareer();
    g.sv().year = c.year, g.sv().month = 3, g.sv().day = 1;
    g.sv().delayPriz = c.delayPriz;
    g.days(1);
    auto& push = PushSent::instance();
    EXPECT_EQ(popupKey(push) != 0, c.announced) << c.year << " " << c.delayPriz;
    EXPECT_EQ(PlayerStats::instance().CatBool, c.announced);
    if (c.announced) {
      ASSERT_GE(push.smsItems.size(), 2u);
      EXPECT_EQ(push.smsItems[0].sms.Name, "Кот");  // no released game: the newest SMS on top
      EXPECT_EQ(push.smsItems[0].sms.infText, "Ну возьми вкусняшку!");
      EXPECT_EQ(push.smsItems[1].sms.id, 1);
    } else {
      // The countdown loses one a day and stops at 0. In year 7 it therefore waits at 0, and a
      // countdown of 1 reaches 0 without announcing on that same day.
      EXPECT_EQ(g.sv().delayPriz, std::max(c.delayPriz - 1, 0));
    }
  }
}

TEST(CatPrize, PopUpPaysOnceClosesAtOnceAndAllowsTheNextAnnouncement) {
  TestGame g;
  g.newCareer();
  auto& ps = PlayerStats::instance();
  auto& push = PushSent::instance();
  // Money and fan prizes are a share of what the player owns, so both start high enough for a gain
  // to show up in the comparison.
  ps.Data.Money = 100000, ps.Data.Fans = 10000;
  ps.checkPrize();
  ps.checkPrize();  // still outstanding: nothing new
  ASSERT_EQ(push.smsItems.size(), 2u);
  const auto key = popupKey(push);
  const auto before = std::make_tuple(ps.Data.Money.value(), ps.Data.Fans.value(), g.sv().op,
                                      g.sv().researchPoints);
  ASSERT_TRUE(g.engine.ops.call("AttMoney.GetPrize", {std::to_string(key)}).ok);
  // The second press uses the same key while the item is still closing, and must not pay again.
  ASSERT_TRUE(g.engine.ops.call("AttMoney.GetPrize", {std::to_string(key)}).ok);
  const auto after = std::make_tuple(ps.Data.Money.value(), ps.Data.Fans.value(), g.sv().op,
                                     g.sv().researchPoints);
  int changed =
      (std::get<0>(before) != std::get<0>(after)) + (std::get<1>(before) != std::get<1>(after)) +
      (std::get<2>(before) != std::get<2>(after)) + (std::get<3>(before) != std::get<3>(after));
  // Exactly one of money, fans, OP and research points may differ, whichever prize was drawn.
  EXPECT_EQ(changed, 1);
  int catPrizeSms = 0;
  for (const auto& it : push.smsItems)
    catPrizeSms += it.sms.Name == "Кот" && !it.sms.MonText.empty();
  EXPECT_EQ(catPrizeSms, 1);
  EXPECT_FALSE(ps.CatBool);
  EXPECT_EQ(g.sv().delayPriz, 20);
  g.frames(PushSent::kCloseClip + 0.01f);
  EXPECT_EQ(popupKey(push), 0u);  // gone long before its 25 s
  // A direct call announces without looking at the year or the countdown; only CatBool holds it
  // back.
  ps.checkPrize();
  EXPECT_NE(popupKey(push), 0u);
}

TEST(CatPrize, UnpressedPopUpLeavesAfter25SecondsWithoutAPrize) {
  TestGame g;
  g.newCareer();
  auto& ps = PlayerStats::instance();
  auto& push = PushSent::instance();
  ps.checkPrize();
  g.frames(1.0f, 25);
  EXPECT_NE(popupKey(push), 0u);
  g.frames(PushSent::kCloseClip + 0.01f);
  EXPECT_EQ(popupKey(push), 0u);
  EXPECT_TRUE(ps.CatBool);  // no new announcement until collected
  // The 25 s span five game days, so the countdown has gone from 20 to 15 while the prize was
  // still uncollected.
  EXPECT_EQ(g.sv().delayPriz, 20 - 5);
}

TEST(CatPrize, EachPrizeStaysInItsRange) {
  TestGame g(11);
  g.newCareer();
  auto& ps = PlayerStats::instance();
  auto& push = PushSent::instance();
  int seen[4] = {};
  for (int i = 0; i < 200; ++i) {
    // Both amounts are reset on each pass so that gains do not build up, and money alternates
    // between debt and credit. OP and research points do keep growing, so those are compared with
    // their values before the call.
    const std::int64_t money = i % 2 ? -200000 : 300000, fans = 20000;
    ps.Data.Money = money, ps.Data.Fans = fans;
    const int op = g.sv().op, researchPoints = g.sv().researchPoints;
    ps.Priz();
    const auto& sms = push.smsItems.front().sms;
    ASSERT_EQ(sms.Name, "Кот");
    if (sms.infText == "Вот тебе денег.") {
      ++seen[0];
      const auto gain = ps.Data.Money.value() - money;
      // The lower bound is 1 % of the smaller amount, 200,000, less one for rounding. The upper
      // bound is 3 % of the current amount: 6,000 in debt, 9,000 in credit.
      EXPECT_GE(gain, 1999);  // a positive amount even in debt
      EXPECT_LE(gain, std::abs(money) * 3 / 100);
      EXPECT_EQ(sms.MonText, "<color=#30B454>+" + std::to_string(gain) + "</color>");
    } else if (sms.infText == "Вот тебе фанов.") {
      ++seen[1];
      const auto gain = ps.Data.Fans.value() - fans;
      EXPECT_GE(gain, 199);
      // The fan prize runs from 1 % to 5 % of 20,000, again with one allowed for rounding at the
      // low end.
      EXPECT_LE(gain, 1000);
      EXPECT_EQ(sms.MonText, "<color=#0C9CDB>+" + std::to_string(gain) + "</color>");
    } else if (sms.infText == "Нашел немного OP") {
      ++seen[2];
      EXPECT_GE(g.sv().op - op, 1);
      EXPECT_LE(g.sv().op - op, 5);
      EXPECT_EQ(sms.MonText, "<color=#B34E94>+" + std::to_string(g.sv().op - op) + "</color>");
    } else {
      ++seen[3];
      EXPECT_EQ(sms.infText, "Нашел немного очков исследования");
      EXPECT_GE(g.sv().researchPoints - researchPoints, 10);
      EXPECT_LE(g.sv().researchPoints - researchPoints, 49);
    }
  }
  // An even split of 200 draws would give about 50 each, so more than 20 shows that all four
  // prizes come up regularly without demanding exact shares.
  for (int k : seen) EXPECT_GT(k, 20);
}

}  // namespace
}  // namespace pf

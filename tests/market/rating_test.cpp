#include "market/rating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "market/number_format.h"

namespace pf::market {
namespace {

TEST(Rating, BalanceFactorSteps) {
  struct Case {
    float ratio;
    int D, T;
    float h;
  } cases[] = {
      {1.8f, 100, 180, 1.1f},  // genre 0 rewards 1.8 technology per design: f = 0
      {1.0f, 100, 86, 1.1f},   // f = 0.14
      {1.0f, 100, 85, 1.0f},   // f = 0.15 is the next step
      {1.0f, 100, 75, 0.99f},  // 0.25
      {1.0f, 100, 65, 0.98f},  // 0.35
      {1.0f, 100, 51, 0.98f},  // 0.49
      {1.0f, 100, 50, 0.97f},  // 0.5
      {0.4f, 0, 0, 0.97f},     // not a number
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(balanceFactor(c.ratio, c.D, c.T), c.h) << c.D << "/" << c.T;
}

TEST(Rating, BugFactorAndMargin) {
  EXPECT_FLOAT_EQ(bugFactor(100, 180, 140), 0.6f);  // bugs half the points
  EXPECT_FLOAT_EQ(bugFactor(100, 180, 350), 0.0f);  // 1.25 times the points
  EXPECT_FLOAT_EQ(bugFactor(100, 180, 9000), 0.0f);
  EXPECT_FLOAT_EQ(bugFactor(100, 180, 0), 1.0f);

  EXPECT_FLOAT_EQ(scoreMargin(19, 0, false), 19);  // a new career
  EXPECT_FLOAT_EQ(scoreMargin(100, 50, true), 12);
  EXPECT_FLOAT_EQ(scoreMargin(100, 50, false), 50);
  EXPECT_FLOAT_EQ(scoreMargin(100, 92, true), 8);
  EXPECT_FLOAT_EQ(scoreMargin(100, 98, true), 6);
  EXPECT_FLOAT_EQ(scoreMargin(100, 98, false), 6);
}

TEST(Rating, FirstGameOfACareerRatesAgainst38) {
  RatingInput in;  // best scores 19 and 0
  in.design = 10, in.tech = 18, in.sliderRatio = 0.15f;
  // (28 div 2) x (1.1 + 0.15), every fit 1
  RatingResult r = rate(in);
  EXPECT_FLOAT_EQ(r.rawScore, 17.5f);
  EXPECT_FLOAT_EQ(r.rating, 17.5f / 38 * 10);

  in.design = 1, in.tech = 2, in.sliderRatio = 0;  // the halved sum is a whole number: 1
  EXPECT_FLOAT_EQ(rate(in).rawScore, 1.1f);
  EXPECT_FLOAT_EQ(rate(in).rating, 1.0f);  // clamped up

  in.design = 20, in.tech = 36, in.sliderRatio = 0.3f;  // 28 x 1.4 = 39.2: at least 38 rates 10
  EXPECT_FLOAT_EQ(rate(in).rating, 10.0f);

  in.design = in.tech = 0, in.bugs = 5;  // nothing made: score 0, rating 1
  r = rate(in);
  EXPECT_EQ(r.rawScore, 0);
  EXPECT_EQ(r.rating, 1);
}

TEST(Rating, SizeFitsRepetitionAndBugs) {
  RatingInput in;
  in.design = 50, in.tech = 90, in.bugs = 35;  // q = 1 - 0.8 x 35 / 140 = 0.8
  in.size = 2, in.genre = 3, in.theme = 2,
  in.platform = 1;  // fits 1.04 and 1.0; ratio 1.6: f = 0.111
  in.repetition = -0.05f;
  in.bestScore = 100, in.bestScore2 = 50, in.studio = true;  // m = 12
  const RatingResult r = rate(in);
  EXPECT_FLOAT_EQ(r.bugFactor, 0.8f);
  const float s = 0.8f * 70 / 1.2f * (1.1f - 0.05f) * 1.04f * 1.0f;
  EXPECT_NEAR(r.rawScore, s, 1e-4);
  EXPECT_NEAR(r.rating, s / 112 * 10, 1e-4);

  in.bestScore = 0, in.bestScore2 = 0;  // a record without a best score still rates a number
  EXPECT_EQ(rate(in).rating, 10);
  in.design = in.tech = 0;
  EXPECT_EQ(rate(in).rating, 1);
}

TEST(NumberFormat, StoreTexts) {
  EXPECT_EQ(formatOneDecimal(7.3f * 0.5f), "3.7");  // a phone game rated 7.3
  EXPECT_EQ(formatOneDecimal(7.3f), "7.3");
  EXPECT_EQ(formatOneDecimal(10), "10");
  EXPECT_EQ(formatOneDecimal(0.5), ".5");
  EXPECT_EQ(formatOneDecimal(4.96), "5");
  EXPECT_EQ(formatOneDecimalLead(0.5), "0.5");
  EXPECT_EQ(formatWhole(1234.5), "1235");
  EXPECT_EQ(formatWhole(0), "0");
  EXPECT_EQ(formatWholeOpt(0.2), "");
  EXPECT_EQ(formatWholeOpt(49.6), "50");
  EXPECT_EQ(formatTwoDecimals(7.25), "7.25");
  EXPECT_EQ(formatTwoDecimals(7.5), "7.5");
  EXPECT_EQ(formatDefault(15000000.0f), "15000000");
  EXPECT_EQ(formatDefault(1.25f), "1.25");
}

TEST(NumberFormat, AppendedWholeNumbersMatchTheirTexts) {
  for (double v :
       {0.0, -0.0, 0.2, -0.4, 0.5, -0.5, 49.6, -49.6, 1234.5, 2.5e9, 9.5e18, -3.0e19,
        std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
    std::string a = "x", b = "x";
    appendWhole(a, v);
    appendWholeOpt(b, v);
    EXPECT_EQ(a, "x" + formatWhole(v)) << v;
    EXPECT_EQ(b, "x" + formatWholeOpt(v)) << v;
  }
}

}  // namespace
}  // namespace pf::market

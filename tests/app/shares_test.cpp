#include "../../app/render/shares.h"

#include <gtest/gtest.h>

namespace pfapp {
namespace {

TEST(WholeShares, SharesThatMakeAWholeAddUpToAHundred) {
  struct Case {
    float v[3];
    std::array<int, 3> shown;
  };
  const Case cases[] = {
      {{22.4f, 49.6f, 28.0f}, {22, 50, 28}},  // rounding each alone gives 22 / 50 / 28
      {{21.5f, 49.5f, 29.0f}, {22, 49, 29}},  // ...and here 22 / 50 / 29 = 101
      {{33.4f, 33.3f, 33.3f}, {34, 33, 33}}, {{100, 0, 0}, {100, 0, 0}},
      {{10.4f, 20.6f, 5}, {10, 21, 5}},  // not a whole: each rounded alone
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wholeShares(c.v), c.shown) << c.v[0] << " " << c.v[1] << " " << c.v[2];
  }
}

}  // namespace
}  // namespace pfapp

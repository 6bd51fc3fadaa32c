/*
 * Loads a save from JSON with values outside their ranges and checks what Save::repair makes of
 * them. Parsing does not cut anything, so all twelve workers are there until repair runs.
 */
#include <gtest/gtest.h>

#include "engine/fields.h"
#include "state/save.h"

namespace pf {
namespace {

TEST(StudioRepair, ForeignStudioIsBroughtInRange) {
  std::string workers;
  for (int k = 0; k < 12; ++k) {
    if (k) workers += ",";
    // The JSON keys differ from the members they fill: energi becomes energy, Texnol tech and
    // Disain design.
    workers +=
        R"({"inPlace":true,"isMan":true,"Class":5,"AvatarID":40,"FirstName":-3,"LastName":-1,)"
        R"("Inf":-2,"energi":500,"maxEnergi":120,"delayStopWork":-2,"Money":-100,)"
        R"("Texnol":5000,"Disain":-4,"Speed":1001})";
  }
  const std::string text =
      R"({"isStudio":true,"Studio":{"Number":7,"Stage":9,"ListWorker":[)" + workers + "]}}";
  Save s;
  std::string err;
  ASSERT_TRUE(fields::fromJson(text, s, &err)) << err;
  ASSERT_EQ(s.Studio.ListWorker.size(), 12u);
  s.repair();
  EXPECT_EQ(s.Studio.ListWorker.size(), 8u);
  // The highest Stage depends on the building: 4 in building 2, but 0 in building 0 below.
  EXPECT_EQ(s.Studio.Number, 2);
  EXPECT_EQ(s.Studio.Stage, 4);
  const WorkerParametr& w = s.Studio.ListWorker[3];
  EXPECT_EQ(w.Class, 2);
  EXPECT_EQ(w.AvatarID, 7);
  EXPECT_EQ(w.FirstName, 0);
  EXPECT_EQ(w.LastName, 0);
  EXPECT_EQ(w.Inf, 0);
  // Energy is bounded by the worker's own maximum, so 500 falls to 120 and not to 100.
  EXPECT_EQ(w.energy, 120);
  EXPECT_EQ(w.delayStopWork, 0);
  EXPECT_EQ(w.Money, 0);
  EXPECT_EQ(w.tech, 1000);
  EXPECT_EQ(w.design, 0);
  EXPECT_EQ(w.Speed, 1000);

  // A short list grows to eight places; building 0 has one level; a stored 0 maximum is 100.
  Save t;
  ASSERT_TRUE(fields::fromJson(
      R"({"isStudio":true,"Studio":{"Number":0,"Stage":3,"ListWorker":[{"inPlace":true,"energi":90}]}})",
      t, &err))
      << err;
  t.repair();
  EXPECT_EQ(t.Studio.ListWorker.size(), 8u);
  EXPECT_EQ(t.Studio.Stage, 0);
  EXPECT_EQ(t.Studio.ListWorker[0].maxEnergy, 100);
  EXPECT_EQ(t.Studio.ListWorker[0].energy, 90);
}

}  // namespace
}  // namespace pf

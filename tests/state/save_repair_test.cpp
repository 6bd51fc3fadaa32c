/*
 * Checks Save::repair, which brings a parsed record back to the list lengths and index ranges the
 * game works with. The cases pass JSON through load, which parses and then repairs, and read the
 * fields back. Parsing alone keeps stored lengths and wild numbers, so a difference from the text
 * comes from repair or, for a missing key, from the fresh record.
 */
#include <gtest/gtest.h>

#include "engine/fields.h"
#include "state/save.h"

namespace pf {
namespace {

// Repair works on what the reader left, so it must follow the parse. Missing keys hold fresh
// values by then, which lets a case name only the fields it is about.
Save load(const std::string& json) {
  Save s;
  EXPECT_TRUE(fields::fromJson(json, s));
  s.repair();
  return s;
}

TEST(SaveRepair, GameStepsInOrder) {
  Save s = load(R"({"TrendId":[4],"unlockSkillLitra":[60,1,2,500,4,5,6,7,8,9,10],)"
                R"("isStudio":true,"Studio":{"ListWorker":[{"maxEnergi":0},{"maxEnergi":120}]},)"
                R"("Engien":[{"lvl":0,"name":"old"}]})");
  // A TrendId that is too short is replaced whole, not padded: the stored 4 is gone.
  EXPECT_EQ(s.TrendId, (std::vector<int>{0, 0, 0}));
  // The upper limit depends on the entry: 60 in the first drops to 50, 500 in the fourth to 120.
  // The missing twelfth entry is added as 0.
  EXPECT_EQ(s.unlockSkillLitra, (std::vector<int>{50, 1, 2, 120, 4, 5, 6, 7, 8, 9, 10, 0}));
  EXPECT_EQ(s.Studio.ListWorker[0].maxEnergy, 100);
  EXPECT_EQ(s.Studio.ListWorker[1].maxEnergy, 120);
  EXPECT_EQ(s.engines[0].lvl, 10);
  EXPECT_TRUE(s.engines[0].occupied);
}

TEST(SaveRepair, WorkersAreLeftAloneWithoutStudio) {
  Save s = load(R"({"isStudio":false,"Studio":{"ListWorker":[{"maxEnergi":0}]}})");
  // The same stored 0 became 100 in the test above, where isStudio was true.
  EXPECT_EQ(s.Studio.ListWorker[0].maxEnergy, 0);
}

TEST(SaveRepair, ShortArraysAndWildIndicesAreBroughtIntoRange) {
  Save s = load(
      R"({"tutors":[true],"unlockCPU":[],"Engien":[],"frilanceWork":[],"platformProc":[1],)"
      R"("roomSetting":{"cpu":99,"gpu":-5,"phone":40,"console":8,"monitor":4},)"
      R"("mouth":13,"day":0,"Studio":{"Number":7,"Stage":9},)"
      R"("GameConcept":{"idShanr":9,"idTematic":50,"idPlatform":-1,"engien":12,"idGamesize":5},)"
      R"("gameReliz":[{"idPlatform":44,"DowlnWeek":[1],"KoefAdBoost":[]}],"CreatGame":{"Stage":8}})");
  // Padding keeps what was stored: the first tutor stays true while the list grows from one entry
  // to three.
  EXPECT_TRUE(s.tutors[0]);
  EXPECT_EQ(s.tutors.size(), 3u);
  EXPECT_EQ(s.unlockCPU.size(), 11u);
  EXPECT_EQ(s.engines.size(), 10u);
  EXPECT_TRUE(s.engines[0].occupied);
  EXPECT_EQ(s.freelanceJobs.size(), 5u);
  EXPECT_EQ(s.platformProc.size(), 11u);
  EXPECT_EQ(s.platformProc[0], 1);
  // An index past the table stops at its last entry and a negative one at 0, so cpu 99 becomes 10
  // and gpu -5 becomes 0.
  EXPECT_EQ(s.roomSetting.cpu, 10);
  EXPECT_EQ(s.roomSetting.gpu, 0);
  EXPECT_EQ(s.roomSetting.phone, 21);
  EXPECT_EQ(s.roomSetting.console, 7);
  EXPECT_EQ(s.roomSetting.monitor, 3);
  // Month and day count from 1: month 13 stops at 12, and day 0 rises to 1.
  EXPECT_EQ(s.month, 12);
  EXPECT_EQ(s.day, 1);
  EXPECT_EQ(s.Studio.Number, 2);
  EXPECT_EQ(s.Studio.Stage, 4);
  EXPECT_EQ(s.Studio.ListWorker.size(), 8u);
  EXPECT_EQ(s.GameConcept.genreId, 5);
  EXPECT_EQ(s.GameConcept.themeId, 50);  // "not chosen" stays
  EXPECT_EQ(s.GameConcept.idPlatform, 0);
  EXPECT_EQ(s.GameConcept.engineId, 9);
  EXPECT_EQ(s.GameConcept.idGamesize, 3);
  EXPECT_EQ(s.releasedGames[0].idPlatform, 10);
  EXPECT_EQ(s.releasedGames[0].weeklyDownloads.size(), 12u);
  EXPECT_EQ(s.releasedGames[0].weeklyDownloads[0], 1);
  // The emptied list is refilled with ones, as in a newly built release, not with zeros.
  EXPECT_EQ(s.releasedGames[0].adBoostPrice, std::vector<float>(4, 1.0f));
  EXPECT_EQ(s.CreatGame.Stage, 4);
}

TEST(SaveRepair, CardPacksAndOrdersOutsideTheAgencysTablesAreRepaired) {
  Save s =
      load(R"({"CardList":[{"creatid":0,"priceid":2},{"creatid":3,"priceid":0},)"
           R"({"creatid":-1,"priceid":1},{"creatid":1,"priceid":7},{"creatid":2,"priceid":2},)"
           R"({"creatid":0,"priceid":-4}],"CardCreat":{"creatid":1,"priceid":1,"delayTime":3}})");
  ASSERT_EQ(s.CardList.size(), 4u);  // the two packs of unknown kinds are gone
  // The highest priceid depends on the kind: 7 becomes 2 for creatid 1, but 2 becomes 0 for
  // creatid 2. The packs that stay keep their order.
  const std::pair<int, int> want[] = {{0, 2}, {1, 2}, {2, 0}, {0, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(s.CardList[i].creatid, want[i].first) << i;
    EXPECT_EQ(s.CardList[i].priceid, want[i].second) << i;
  }
  EXPECT_EQ(s.CardCreat.delayTime, 3);  // a sound order runs on

  // An order is cancelled where a pack would be clamped: a priceid of 3 ends it instead of
  // becoming 2. Kind 2 is valid for a pack but not for an order.
  for (const char* order :
       {R"({"creatid":2,"priceid":0,"delayTime":4})", R"({"creatid":0,"priceid":3,"delayTime":4})",
        R"({"creatid":-1,"priceid":0,"delayTime":0})",
        R"({"creatid":0,"priceid":0,"delayTime":-5})"}) {
    Save o = load(std::string(R"({"CardCreat":)") + order + "}");
    EXPECT_EQ(o.CardCreat.delayTime, -1) << order;
    EXPECT_EQ(o.CardCreat.creatid, 0) << order;
    EXPECT_EQ(o.CardCreat.priceid, 0) << order;
  }
}

TEST(SaveRepair, DevelopmentGridsAreZeroAfterRestart) {
  Save s;
  s.Default();
  s.CreatGame.Stage = 2;
  s.CreatGame.TimeStage = 30;
  s.CreatGame.StageTimeInt = 1;
  s.CreatGame.StageTime[1][1] = 12;
  s.CreatGame.StageIdWorker[1][1] = 3;
  // The grids are not part of the JSON, so the 12 and the 3 are lost on the way, while TimeStage
  // and StageTimeInt are written and survive.
  Save back = load(fields::toJson(s));
  for (const auto& row : back.CreatGame.StageTime)
    for (float v : row) EXPECT_EQ(v, 0);
  for (const auto& row : back.CreatGame.StageIdWorker)
    for (int v : row) EXPECT_EQ(v, 0);
  EXPECT_EQ(back.CreatGame.TimeStage, 30);
  EXPECT_EQ(back.CreatGame.StageTimeInt, 1);
}

}  // namespace
}  // namespace pf

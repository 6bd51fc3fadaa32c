/*
 * Checks how a Save record becomes JSON text and comes back through fields::toJson and
 * fields::fromJson, and what the record types hold after their constructors, Default and Clear.
 * The JSON cases go through roundTrip, or parse literal text into a fresh Save where the input
 * must be partial, mistyped or broken. No repair runs here, so array lengths and values are seen
 * just as the reader leaves them. The last two tests touch no JSON and pin starting values.
 */
#include <gtest/gtest.h>

#include "engine/fields.h"
#include "state/save.h"

namespace pf {
namespace {

// The parse is checked with EXPECT_TRUE because a fatal ASSERT can't be used in a function that
// returns a value; after a failed parse the caller still gets whatever is in back.
Save roundTrip(const Save& s) {
  Save back;
  EXPECT_TRUE(fields::fromJson(fields::toJson(s), back));
  return back;
}

TEST(SaveJson, FreshRecordReadsBackFresh) {
  Save back = roundTrip(Save());
  EXPECT_EQ(back.versionSave, 0);
  ASSERT_EQ(back.tutors.size(), 3u);
  for (bool t : back.tutors) EXPECT_FALSE(t);
  ASSERT_EQ(back.freelanceJobs.size(), 5u);
  // Comparing the JSON of two records covers their written fields without an operator==. Fields
  // left out of the JSON, such as the development grids, escape it.
  EXPECT_EQ(fields::toJson(back.freelanceJobs[4]), fields::toJson(FreelanceJob()));
  ASSERT_EQ(back.engines.size(), 10u);
  for (const auto& e : back.engines) EXPECT_FALSE(e.occupied);
  ASSERT_EQ(back.achievementUnlocked.size(), 35u);
  for (const auto& a : back.achievementUnlocked) EXPECT_FALSE(a.completed);
  EXPECT_EQ(fields::toJson(back), fields::toJson(Save()));
}

TEST(SaveJson, StoredFormIsCompactAndInDeclarationOrder) {
  Save s;
  s.Default();
  // A blank, quotes and a line break exercise the escaping: the break must come out as a backslash
  // and an n, so the first blank in the whole text is the one after the first word of the name.
  s.namePlayer = "Аня \"Q\"\n";
  const std::string json = fields::toJson(s);
  EXPECT_EQ(json.find_first_of(" \t\n"), json.find(' '));  // only inside the name's text
  // With position 0, rfind can match only at the very start, so this is a prefix test.
  EXPECT_EQ(
      json.rfind(
          "{\"versionSave\":1,\"namePlayer\":\"Аня \\\"Q\\\"\\n\",\"avatarId\":0,\"energi\":100,",
          0),
      0u);
  // Top-level keys in order, the grids of the development not written.
  const char* order[] = {
      "\"statsPlayer\":",     "\"songDT\":",    "\"sortTematiks\":", "\"roomSetting\":",
      "\"unlockAchivment\":", "\"Studio\":",    "\"CardList\":[]",   "\"platformProc\":",
      "\"GameConcept\":",     "\"CreatGame\":", "\"gameReliz\":[]}"};
  std::size_t at = 0;
  // Each search starts where the previous key was found, so a key that only occurs too early fails
  // just like a missing one.
  for (const char* key : order) {
    auto found = json.find(key, at);
    ASSERT_NE(found, std::string::npos) << key;
    at = found;
  }
  // The closing quote keeps this from matching StageTimeInt, which is written and checked below.
  EXPECT_EQ(json.find("StageTime\""), std::string::npos);
  EXPECT_EQ(json.find("StageIdWorker"), std::string::npos);
  EXPECT_NE(json.find("\"StageTimeInt\":0"), std::string::npos);
}

TEST(SaveJson, ExactIntegersAndFloats) {
  Save s;
  // 2^53 + 1 is the first whole number a double can't hold; a path through double would give
  // 9007199254740992 instead.
  s.money = (std::int64_t{1} << 53) + 1;
  s.fans = INT64_MIN;
  s.achievementUnlocked[3].value = INT64_MAX;
  // Neither 0.1 nor 1/3 is exact in binary, so the exact comparisons below hold only if enough
  // digits are written to read back the same float.
  s.energy = 0.1f;
  s.secondTime = 1.0f / 3.0f;
  s.statsPlayer.avergRate = 7.3f;
  Save back = roundTrip(s);
  EXPECT_EQ(back.money, (std::int64_t{1} << 53) + 1);
  EXPECT_EQ(back.fans, INT64_MIN);
  EXPECT_EQ(back.achievementUnlocked[3].value, INT64_MAX);
  EXPECT_EQ(back.energy, 0.1f);
  EXPECT_EQ(back.secondTime, 1.0f / 3.0f);
  EXPECT_NE(fields::toJson(s).find("\"money\":9007199254740993"), std::string::npos);
}

TEST(SaveJson, NonFiniteFloatsStillMakeReadableJson) {
  Save s;
  // JSON has no number for NaN or infinity, so the round trip can't keep them: NaN comes back as 0
  // and infinity as the largest float.
  s.energy = std::numeric_limits<float>::quiet_NaN();
  s.secondTime = std::numeric_limits<float>::infinity();
  Save back;
  ASSERT_TRUE(fields::fromJson(fields::toJson(s), back));
  EXPECT_EQ(back.energy, 0.0f);
  EXPECT_EQ(back.secondTime, std::numeric_limits<float>::max());
}

TEST(SaveJson, ReadingRules) {
  // Missing keys keep fresh values, unknown keys are ignored, arrays take the stored length,
  // values of the wrong kind leave the field alone, integers saturate.
  Save back;
  // The stored tutors list shrinks the fresh three entries to one, the year is beyond 32 bits and
  // stops at INT32_MAX, and the number given for the name and the text given for the day leave
  // both fields fresh.
  ASSERT_TRUE(fields::fromJson(
      R"({"zzz":[1,2],"LVL":7,"tutors":[true],"namePlayer":5,"year":99999999999,)"
      R"("frilanceWork":[{"moneyWork":900,"bogus":1}],"day":"x","gameReliz":[{"nameGame":"A"}]})",
      back));
  EXPECT_EQ(back.LVL, 7);
  ASSERT_EQ(back.tutors.size(), 1u);
  EXPECT_TRUE(back.tutors[0]);
  EXPECT_EQ(back.namePlayer, "");
  EXPECT_EQ(back.year, INT32_MAX);
  ASSERT_EQ(back.freelanceJobs.size(), 1u);
  EXPECT_EQ(back.freelanceJobs[0].moneyWork, 900);
  EXPECT_EQ(back.day, 0);
  ASSERT_EQ(back.releasedGames.size(), 1u);
  EXPECT_EQ(back.releasedGames[0].weeklyDownloads.size(), 12u);  // a stored element starts fresh
  EXPECT_EQ(back.themeOrder.size(), 42u);
}

TEST(SaveJson, RejectsTextThatIsNotAnObject) {
  // The last text is a whole object with one brace too many, so leftover characters after the
  // object must fail as well.
  for (const char* bad : {"", "[]", "{\"LVL\":", "null", "{\"a\":1}}"}) {
    Save s;
    EXPECT_FALSE(fields::fromJson(bad, s)) << bad;
  }
}

TEST(SaveRecords, ConstructorsAndClear) {
  CreatGame cg;
  cg.Stage = 2;
  cg.TimeStage = 30;
  cg.StageTime[1][2] = 4;
  cg.workerStageEnergy[3] = 9;
  cg.MGDelay = 12;
  cg.balanceSum = 0.2f;
  // Clear resets only part of the record: the stage, its time, the grid and the balance go to
  // zero, while workerStageEnergy and MGDelay survive. Code that begins another development can't
  // count on those two being zero.
  cg.Clear();
  EXPECT_EQ(cg.Stage, 0);
  EXPECT_EQ(cg.TimeStage, 0);
  EXPECT_EQ(cg.StageTime[1][2], 0);
  EXPECT_EQ(cg.balanceSum, 0);
  EXPECT_EQ(cg.workerStageEnergy[3], 9);
  EXPECT_EQ(cg.MGDelay, 12);

  Concept c(2, "Игра", 1, 3, 4, 5, 700, 0);
  cg.techBalls = 40, cg.designBalls = 50, cg.bugBalls = 3, cg.balanceSum = 0.35f;
  // The release draws on both sources: the name and the 700 spent come from the concept, the
  // points, bugs and balance from the development.
  RelizGame g(c, cg, "описание");
  EXPECT_EQ(g.nameGame, "Игра");
  EXPECT_EQ(g.tech, 40);
  EXPECT_EQ(g.design, 50);
  EXPECT_EQ(g.bugs, 3);
  EXPECT_EQ(g.sliderRatio, 0.35f);
  EXPECT_EQ(g.minusMoney, 700);
  EXPECT_EQ(g.hype, 1);
  EXPECT_EQ(g.Maxhype, 1);
  EXPECT_EQ(g.adBoostPrice, std::vector<float>(4, 1.0f));
  EXPECT_EQ(g.weeklyDownloads, std::vector<float>(12, 0.0f));

  // Default puts 50, not 0, into the choices, since 0 is an ordinary index; the repair tests keep
  // a themeId of 50 as "not chosen".
  c.Default();
  EXPECT_EQ(c.yearGame, 50);
  EXPECT_EQ(c.genreId, 50);
  EXPECT_EQ(c.themeId, 50);
  EXPECT_EQ(c.idPlatform, 50);
  EXPECT_EQ(c.minusMoney, 0);
  EXPECT_EQ(c.nameGame, "");

  FreelanceJob offer;
  offer.moneyWork = 500, offer.timeWork = 40, offer.MGDelay = 7, offer.ready = true,
  offer.reloadTime = 3;
  // Only the terms carry over from the offer: pay 500 and time 40 stay, while the delay of 7, the
  // ready flag and the reload time of 3 start afresh.
  auto job = FreelanceJob::fromOffer(offer);
  EXPECT_EQ(job.moneyWork, 500);
  EXPECT_EQ(job.timeWork, 40);
  EXPECT_EQ(job.MGDelay, 0);
  EXPECT_FALSE(job.ready);
  EXPECT_EQ(job.reloadTime, 0);

  EngineParams e = EngineParams::base();
  e.Default();
  EXPECT_FALSE(e.occupied);
  // An emptied slot has 20 entries here, while the first engine of a new career has 6.
  EXPECT_EQ(e.techFunctions.size(), 20u);
  EXPECT_EQ(e.lvl, 0);
}

TEST(SaveRecords, NewCareerValues) {
  Save s;
  s.Default();
  EXPECT_EQ(s.versionSave, 1);
  EXPECT_EQ(s.energy, 100);
  EXPECT_EQ(s.day, 20);
  EXPECT_EQ(s.month, 12);
  EXPECT_EQ(s.year, 6);
  EXPECT_EQ(s.daysToUtilities, 9);
  EXPECT_EQ(s.delayReloadHealth, -1);
  EXPECT_EQ(s.delayCredit, -1);
  // The same -1 that repair gives a card order it cancels.
  EXPECT_EQ(s.CardCreat.delayTime, -1);
  EXPECT_EQ(s.bestScore, 19);
  EXPECT_EQ(s.themeUnlocked[2], 25);
  EXPECT_EQ(s.themeUnlocked[3], 0);
  // Each unlock list is checked on both sides of its edge, the last open entry and the first
  // closed one, so a shift by one either way fails.
  EXPECT_TRUE(s.unlockConsoleTime[1]);
  EXPECT_FALSE(s.unlockConsoleTime[2]);
  EXPECT_TRUE(s.unlocPlatformsTime[4]);
  EXPECT_FALSE(s.unlocPlatformsTime[5]);
  EXPECT_TRUE(s.unlocPlatformsLicensie[0]);
  EXPECT_FALSE(s.unlocPlatformsLicensie[1]);
  EXPECT_TRUE(s.engines[0].occupied);
  EXPECT_EQ(s.engines[0].cost, 1000);
  EXPECT_EQ(s.engines[0].lvl, 10);
  EXPECT_EQ(s.engines[0].techFunctions.size(), 6u);
  EXPECT_EQ(s.engines[0].designFunctions.size(), 5u);
  EXPECT_EQ(s.engines[0].soundFunctions.size(), 4u);
  EXPECT_FALSE(s.tutors[0]);  // set by the caller
}

}  // namespace
}  // namespace pf

// A stored career with values that do not fit keeps the career: the values are reset and
// named, the original text is kept first. Only text that is not JSON sets the career aside.
#include <gtest/gtest.h>

#include <regex>

#include "engine/fields.h"
#include "player/times.h"
#include "services/start_menu.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "test_game.h"

namespace pf {
namespace {

using test::TestGame;

std::vector<std::string> asideKeys(TestGame& g) {
  std::vector<std::string> out;
  for (auto& k : g.engine.store.keys())
    if (k.rfind(PlayerSaves::kAsidePrefix, 0) == 0) out.push_back(k);
  return out;
}

// A career as stored, its top-level numbers named in `extra` stored as given there instead.
std::string careerWith(const std::string& extra) {
  Save s;
  s.Default();
  s.tutors[0] = true;
  s.namePlayer = "Оля";
  s.money = 4321;
  std::string json = fields::toJson(s);
  static const std::regex pair(R"re("(\w+)":)re");
  for (std::sregex_iterator it(extra.begin(), extra.end(), pair), end; it != end; ++it)
    json = std::regex_replace(json, std::regex(",\"" + (*it)[1].str() + "\":-?[0-9.e]+"), "");
  json.pop_back();
  return json + "," + extra + "}";
}

TEST(PartialRecord, ValuesThatDoNotFitAreResetNamedAndTheOriginalKept) {
  struct Case {
    const char* extra;
    std::vector<std::string> reset;
    std::function<void(const Save&)> check;
  };
  const Case cases[] = {
      {R"("year":"seven","money":"lots")",
       {"year", "money"},
       [](const Save& s) {
         EXPECT_EQ(s.money, 0);  // its fresh value
         EXPECT_EQ(s.year, 1);   // fresh 0, then the first year of the calendar
       }},
      {R"("timeOnSec":0)", {"timeOnSec"}, [](const Save& s) { EXPECT_EQ(s.timeOnSec, 1.0f); }},
      {R"("timeOnSec":-3.5)", {"timeOnSec"}, [](const Save& s) { EXPECT_EQ(s.timeOnSec, 1.0f); }},
      {R"("mouth":13,"day":40)",
       {"mouth", "day"},
       [](const Save& s) {
         EXPECT_EQ(s.month, 12);
         EXPECT_EQ(s.day, 31);
       }},
      {R"("mouth":2,"day":30)", {"day"}, [](const Save& s) { EXPECT_EQ(s.day, 28); }},
      // Numbers JSON allows but no field holds: the text still parses, at the nearest values.
      {R"("money":1e999,"LVL":123456789012345678901234567890)",
       {"money", "LVL"},
       [](const Save& s) {
         EXPECT_EQ(s.money, INT64_MAX);
         EXPECT_EQ(s.LVL, 50);
       }},
      {R"("roomSetting":{"cpu":"fast"},"tutors":[true,"no"])",
       {"roomSetting.cpu", "tutors[1]"},
       [](const Save& s) { EXPECT_EQ(s.roomSetting.cpu, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    TestGame g;
    g.engine.system.overrideTime({2026, 12, 25, 14, 0, 0});
    const std::string text = careerWith(c.extra);
    g.engine.store.set("SavesGame", text);
    g.session.openMenu();
    auto& ps = PlayerSaves::instance();
    EXPECT_EQ(ps.resetFields(), c.reset);
    // The original, kept under a dated key before anything is written over it.
    const auto keys = asideKeys(g);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], "SavesGame.aside.20261225-140000");
    EXPECT_EQ(g.engine.store.get(keys[0]), text);
    // The player is told which values, and where the original is.
    auto& m = StartMenu::instance();
    EXPECT_TRUE(m.problemNotice.visible());
    for (const auto& f : c.reset) EXPECT_NE(m.problemText.text.find(f), std::string::npos);
    EXPECT_NE(m.problemText.text.find(keys[0]), std::string::npos);
    // The career itself is kept and plays.
    EXPECT_TRUE(m.continueButton.visible());
    g.session.openGame();
    EXPECT_TRUE(ToolBox::GameActive);
    EXPECT_EQ(g.sv().namePlayer, "Оля");
    c.check(g.sv());
  }
}

TEST(PartialRecord, TheSameTextIsKeptOnceHoweverOftenItLoads) {
  TestGame g;
  g.engine.store.set("SavesGame", careerWith(R"("year":"seven")"));
  g.session.openMenu();
  PlayerSaves::instance().ReloadSave();  // a second start before the career was written
  EXPECT_EQ(asideKeys(g).size(), 1u);
}

TEST(PartialRecord, ACareerThatFitsIsNeitherCopiedNorReported) {
  TestGame g;
  g.engine.store.set("SavesGame", careerWith(R"("day":5)"));
  g.session.openMenu();
  EXPECT_TRUE(PlayerSaves::instance().resetFields().empty());
  EXPECT_TRUE(asideKeys(g).empty());
  EXPECT_FALSE(StartMenu::instance().problemNotice.visible());
}

TEST(PartialRecord, AZeroSecondDoesNotRaceTheCalendar) {
  TestGame g;
  g.engine.store.set("SavesGame", careerWith(R"("timeOnSec":0)"));
  g.session.openGame();
  g.autoclose = true;
  const int before = g.sv().day;
  g.frames(1.0f / 60.0f, 60 * 12);  // twelve real seconds: two days and a bit
  const int days = g.sv().day - before + (g.sv().month != 12 ? 31 : 0);
  EXPECT_GE(days, 1);
  EXPECT_LE(days, 3);
}

TEST(PartialRecord, UnreadableRecordsInARowAreEachKept) {
  TestGame g;
  g.engine.system.overrideTime({2026, 12, 25, 14, 0, 0});
  g.engine.store.set("SavesGame", "{\"first\":");
  g.session.openMenu();
  g.engine.store.set("SavesGame", "second, not JSON");
  PlayerSaves::instance().ReloadSave();
  EXPECT_EQ(g.engine.store.get("SavesGame.aside.20261225-140000"), "{\"first\":");
  EXPECT_EQ(g.engine.store.get("SavesGame.aside.20261225-140000-2"), "second, not JSON");
  EXPECT_NE(PlayerSaves::instance().problem().find("SavesGame.aside.20261225-140000-2"),
            std::string::npos);
}

TEST(PartialRecord, ACopyThatCannotBeKeptIsNeverClaimedAndNothingIsOverwritten) {
  for (const char* text : {"not JSON at all", R"({"versionSave":1,"tutors":[true],"year":"x"})"}) {
    SCOPED_TRACE(text);
    TestGame g;
    g.engine.store.set("SavesGame", text);
    g.engine.store.exec("PRAGMA query_only=1");  // every write fails from here
    g.session.openMenu();
    const std::string problem = PlayerSaves::instance().problem();
    EXPECT_EQ(problem.find("SavesGame.aside."), std::string::npos) << problem;
    const auto& t = L().StoreTexts;
    EXPECT_NE(problem.find(t.AsideFailed.substr(0, t.AsideFailed.find('{'))), std::string::npos);
    EXPECT_NE(PlayerSaves::instance().saveFault(), StoreFault::None);
    g.engine.store.exec("PRAGMA query_only=0");  // even once writes work again
    g.session.openGame();
    g.session.lifecycle(Lifecycle::Quit);
    EXPECT_EQ(g.engine.store.get("SavesGame"), text);
    EXPECT_TRUE(asideKeys(g).empty());
  }
}

TEST(PartialRecord, SetAsideCopiesBeyondTheBoundDropTheOldest) {
  TestGame g;
  g.session.openMenu();
  for (std::size_t i = 0; i < PlayerSaves::kAsideKept + 3; ++i) {
    g.engine.system.overrideTime({2026, 12, 25, 14, 0, static_cast<int>(i)});
    g.engine.store.set("SavesGame", "broken " + std::to_string(i));
    PlayerSaves::instance().ReloadSave();
  }
  const auto keys = asideKeys(g);
  ASSERT_EQ(keys.size(), PlayerSaves::kAsideKept);
  EXPECT_EQ(g.engine.store.get(keys.front()), "broken 3");
  EXPECT_EQ(g.engine.store.get(keys.back()),
            "broken " + std::to_string(PlayerSaves::kAsideKept + 2));
}

}  // namespace
}  // namespace pf

// The online services' stand-ins played through: sign-in, the platform's achievements and
// boards, the cloud slot on disk and what a bad slot or services file does to the career.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/fields.h"
#include "player/player_stats.h"
#include "services/cloud_slot.h"
#include "services/services_setup.h"
#include "services/social_manager.h"
#include "services/start_menu.h"
#include "state/lang_manager.h"
#include "state/toolbox.h"
#include "test_game.h"

namespace pf {
namespace {

namespace fs = std::filesystem;
using test::TestGame;

// A temporary folder, and the services set up in it for the games made while it lives.
struct Place {
  fs::path dir;
  explicit Place(const std::string& name) {
    dir = fs::temp_directory_path() / ("pf_services_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Place() {
    SocialManager::configure(ServicesSetup{});
    fs::remove_all(dir);
  }
  std::string operator/(const std::string& f) const { return (dir / f).string(); }
};

void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

void openMenu(TestGame& g) {
  g.session.openMenu();
  g.frames(0.016f, 3);  // sign-in and the achievements load answer on later frames
}

TEST(Platform, TakesOverEarlierAchievementsOnTheGameScreenWithTheirPrize) {
  Place place("takeover");
  SocialManager::configure(ServicesSetup{place / "services.sqlite", "", false, "", ""});
  const std::string store = place / "store.sqlite";
  {
    TestGame g(1, PF_SOURCE_DATA_DIR, store);
    g.newCareer("Ира");
    g.session.game()->writeBack();
  }
  {
    // An earlier installation unlocked 17 (the radio's prize) on the platform.
    LocalPlatform earlier(place / "services.sqlite");
    ASSERT_TRUE(earlier.complete("achievement_18"));
  }
  TestGame g(1, PF_SOURCE_DATA_DIR, store);
  openMenu(g);
  EXPECT_TRUE(SocialManager::instance().signedIn());
  EXPECT_FALSE(g.sv().achievementUnlocked[17].completed);  // not on the start menu
  g.session.openGame();
  g.frames(0.016f, 3);
  EXPECT_TRUE(g.sv().achievementUnlocked[17].completed);
  EXPECT_TRUE(g.sv().songDT);
  bool prizeNews = false;
  for (const auto& n : PushSent::instance()._newpaper)
    prizeNews |= n.NewsTE.find("Ира!</size>") != std::string::npos;
  EXPECT_TRUE(prizeNews);
}

TEST(Platform, LocalAchievementsGoUpAtSignInAndBoardsKeepTheBest) {
  TestGame g;
  g.newCareer();
  auto& social = SocialManager::instance();
  auto& platform = social.platform();
  social.SetAchievment(16, 1, false);  // completed while signed out
  social.ReportLeaderboardScore(500, LeaderBoardType::Money);
  g.frames(0.016f, 3);
  EXPECT_FALSE(platform.score("leaderboard_rich_gamedev"));  // signed out: nothing sent
  EXPECT_TRUE(platform.achievements().empty());

  social.Auth();
  EXPECT_STREQ(PlayerStats::instance().settings.servicesStatus.text.c_str(),
               L().Messages.Settings.NotConnected.c_str());  // asked, not answered yet
  g.frames(0.016f, 3);
  ASSERT_TRUE(social.signedIn());
  // The settings panel shows the answer when it arrives.
  EXPECT_STREQ(PlayerStats::instance().settings.servicesStatus.text.c_str(),
               L().Messages.Settings.Connected.c_str());
  ASSERT_EQ(platform.achievements().size(), 1u);
  EXPECT_EQ(platform.achievements()[0].id, "achievement_17");
  EXPECT_FALSE(platform.achievements()[0].unlockedAt.empty());

  // Reports only raise the player's entry.
  for (std::int64_t s : {700, 300, 900, 900, 100}) {
    social.ReportLeaderboardScore(s, LeaderBoardType::Fans);
    g.frames(0.016f, 3);
  }
  EXPECT_EQ(platform.score("leaderboard_famous_gamedev")->score, 900);
  EXPECT_FALSE(platform.score("leaderboard_rich_gamedev"));
}

TEST(Platform, FansOfExactlyAHundredCompleteOnceAndStayCompleted) {
  TestGame g;
  g.newCareer();
  auto& ps = PlayerStats::instance();
  ps.Data.Fans = 99;
  ps.UpdateStatsPlayer();
  EXPECT_FALSE(g.sv().achievementUnlocked[11].completed);
  ps.Data.Fans = 100;
  ps.UpdateStatsPlayer();
  EXPECT_TRUE(g.sv().achievementUnlocked[11].completed);
  ps.Data.Fans = 99;
  ps.UpdateStatsPlayer();
  EXPECT_TRUE(g.sv().achievementUnlocked[11].completed);
  EXPECT_EQ(g.sv().achievementUnlocked[11].value, 100);  // a completed entry no longer changes
}

TEST(Platform, ANewServicesFileHoldsItsTablesWithoutItsLog) {
  Place place("fresh");
  const std::string file = place / "services.sqlite";
  LocalPlatform platform(file);
  ASSERT_TRUE(platform.present());
  // What a crash leaves when the log beside it never reached the disk: the file alone.
  fs::copy_file(file, place / "alone.sqlite");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((place / "alone.sqlite").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type='table'", -1, &q, nullptr);
  ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(q, 0), 2);
  sqlite3_finalize(q);
  sqlite3_close(db);
  EXPECT_TRUE(platform.complete("achievement"));  // and the platform goes on as usual
  EXPECT_EQ(platform.achievements().size(), 1u);
}

TEST(Platform, AnAbsentOrUnusableServicesFileFailsSignInAndTheGamePlaysOn) {
  Place place("bad");
  write(place / "garbage.sqlite", std::string(4096, 'x'));
  const std::string locked = place / "locked.sqlite";
  { LocalPlatform make(locked); }
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(locked.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  for (const std::string& where : {std::string("off"), place / "garbage.sqlite",
                                   place / "missing/dir/services.sqlite", locked}) {
    SCOPED_TRACE(where);
    SocialManager::configure(ServicesSetup{where, "", false, "", ""});
    TestGame g;
    g.newCareer();
    SocialManager::instance().Auth();
    g.frames(0.016f, 3);
    EXPECT_FALSE(SocialManager::instance().signedIn());
    SocialManager::instance().ReportLeaderboardScore(5, LeaderBoardType::Money);
    g.days(1);
    EXPECT_TRUE(ToolBox::GameActive);
  }
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
}

TEST(CloudSlot, WritesWholeResolvesConflictsByPlayTimeAndRefusesWhatIsNoSlot) {
  Place place("slot");
  CloudSlot slot(place.dir.string());
  EXPECT_TRUE(slot.read()->text.empty());  // nothing stored yet
  ASSERT_TRUE(slot.write({"first", "Saved at 1", 40}));
  EXPECT_EQ(slot.read()->text, "first");
  for (const auto& e : fs::directory_iterator(place.dir))
    EXPECT_EQ(e.path().filename(), "Pixelforge_2.json");  // no temporary file left behind

  // A sync tool left two copies beside it: the longest play time wins, garbage does not count.
  write(place / "Pixelforge_2 (conflicted copy).json", CloudSlot::encode({"longer", "", 90}));
  write(place / "Pixelforge_2.sync-conflict-1.json", CloudSlot::encode({"shorter", "", 10}));
  write(place / "Pixelforge_2 (2).json", "{not json");
  EXPECT_EQ(slot.read()->text, "longer");
  // The next upload settles it.
  ASSERT_TRUE(slot.write({"newest", "Saved at 2", 50}));
  EXPECT_EQ(slot.read()->text, "newest");
  EXPECT_EQ(std::distance(fs::directory_iterator(place.dir), fs::directory_iterator()), 1);

  // Too large to write, too large to read, of the wrong types: none replaces what is there.
  EXPECT_FALSE(slot.write({std::string(CloudSlot::kMaxText + 1, 'a'), "", 1}));
  EXPECT_EQ(slot.read()->text, "newest");
  write(place / "Pixelforge_2.json", std::string(CloudSlot::kMaxFile + 1, ' '));
  EXPECT_TRUE(slot.read()->text.empty());
  write(place / "Pixelforge_2.json", R"({"data":5,"playTime":"long"})");
  EXPECT_TRUE(slot.read()->text.empty());

  CloudSlot missing((place.dir / "nowhere").string());
  EXPECT_FALSE(missing.read());
  EXPECT_FALSE(missing.write({"x", "", 1}));
  slot.failOpen(true);
  EXPECT_FALSE(slot.read());
}

// The cloud side as a player meets it with what may lie in the slot: only a career of this
// format, with values of its types, can be taken, and nothing else touches the local career.
TEST(CloudSave, OnlyAUsableCareerIsOfferedAndTaken) {
  TestGame g;
  g.newCareer("Местный");
  g.sv().versionSave = 1;
  g.session.game()->writeBack();
  Save other = g.sv();
  other.namePlayer = "Облачный";
  const std::string good = fields::toJson(other);
  std::string wrongType = good;
  wrongType.replace(wrongType.find("\"LVL\":"), 6, "\"LVL\":\"high\",\"x\":");
  std::string version2 = good;
  version2.replace(version2.find("\"versionSave\":1"), 15, "\"versionSave\":2");
  struct Case {
    const char* what;
    std::string slot;
    CloudSaveState state;
  };
  const Case cases[] = {
      {"empty", "", CloudSaveState::SaveError},
      {"garbage", "\x01\xff{{", CloudSaveState::SaveError},
      {"another format", version2, CloudSaveState::SaveError},
      {"wrong types", wrongType, CloudSaveState::SaveError},
      {"an array", "[1,2]", CloudSaveState::SaveError},
      {"a career", good, CloudSaveState::Success},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    openMenu(g);
    ASSERT_TRUE(SocialManager::instance().slot().write({c.slot, "", 1}));
    auto* menu = g.session.menu();
    menu->Setting(true);
    g.frames(0.016f, 2);
    EXPECT_EQ(menu->cloudState, c.state);
    if (c.state != CloudSaveState::Success) {
      EXPECT_TRUE(menu->PanelCloudSaveTrueBttn.visible());  // a career exists: it may go up
      menu->SelectSave();
      g.frames(0.016f, 2);
      EXPECT_EQ(g.sv().namePlayer, "Местный");
    }
  }
  EXPECT_EQ(g.session.menu()->NamePlayerCloudSave.text, "Облачный");
  EXPECT_EQ(g.session.menu()->StudioNameCloudSave.text, "");
  g.session.menu()->SelectSave();
  g.frames(0.016f, 2);
  EXPECT_EQ(g.sv().namePlayer, "Облачный");
  EXPECT_EQ(g.session.menu()->playerName[0].text, "Облачный");
}

TEST(CloudSave, ACareerTravelsToASecondStoreThroughTheFolder) {
  Place place("travel");
  const std::string cloud = place / "cloud";
  fs::create_directories(cloud);
  {
    SocialManager::configure(servicesFor(place / "a/store.sqlite", "", cloud));
    fs::create_directories(place.dir / "a");
    TestGame g(1, PF_SOURCE_DATA_DIR, place / "a/store.sqlite");
    g.newCareer("Путник");
    g.sv().versionSave = 1;
    g.session.game()->writeBack();
    openMenu(g);
    g.session.menu()->Setting(true);
    g.frames(0.016f, 2);
    g.session.menu()->UpdateSave();
    g.frames(0.016f, 2);
    EXPECT_EQ(g.session.menu()->cloudErrorText.text, L().ServicesTexts.CloudSent);
  }
  SocialManager::destroy();
  fs::create_directories(place.dir / "b");
  SocialManager::configure(servicesFor(place / "b/store.sqlite", "", cloud));
  TestGame g(1, PF_SOURCE_DATA_DIR, place / "b/store.sqlite");
  openMenu(g);
  EXPECT_FALSE(g.sv().tutors[0]);
  g.session.menu()->Setting(true);
  g.frames(0.016f, 2);
  ASSERT_EQ(g.session.menu()->cloudState, CloudSaveState::Success);
  EXPECT_FALSE(g.session.menu()->RewriteCloudSave.active);  // nothing here to upload
  g.session.menu()->SelectSave();
  g.frames(0.016f, 2);
  EXPECT_EQ(g.sv().namePlayer, "Путник");
  EXPECT_TRUE(fs::exists(place / "b/services.sqlite"));
}

TEST(RemoteSettings, TheFileBesideTheStoreBringsTheUpdateNoticeAndABrokenOneNothing) {
  Place place("remote");
  const std::string store = place / "store.sqlite";
  struct Case {
    const char* file;
    bool notice;
  };
  for (const Case c : {Case{nullptr, false}, Case{"{broken", false}, Case{"[1]", false},
                       Case{R"({"VarGameUpdate":"9.9.9"})", true}}) {
    SCOPED_TRACE(c.file ? c.file : "none");
    fs::remove(place / "remote-settings.json");
    if (c.file) write(place / "remote-settings.json", c.file);
    TestGame g(1, PF_SOURCE_DATA_DIR, store);
    loadRemoteSettings(g.engine, store);
    g.session.openMenu();
    EXPECT_EQ(g.session.menu()->updateNotice.active, c.notice);
    if (!c.notice) {
      bool logged = false;
      for (const auto& l : g.engine.log.lines()) logged |= l.rfind("RemoteSettings: ", 0) == 0;
      EXPECT_TRUE(logged);
    }
  }
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// Taking the cloud's career keeps the one on this device aside first, as a restore does.
TEST(CloudSave, TakingTheCloudCareerKeepsThisDevicesAside) {
  Place place("take");
  const std::string cloud = place / "cloud";
  fs::create_directories(cloud);
  SocialManager::configure(servicesFor(place / "store.sqlite", "", cloud));
  TestGame g(1, PF_SOURCE_DATA_DIR, place / "store.sqlite");
  g.newCareer("Домосед");
  g.sv().versionSave = 1;
  g.session.game()->writeBack();
  const std::string local = g.engine.store.get("SavesGame").value_or("");
  Save other = g.sv();
  other.namePlayer = "Облачный";
  openMenu(g);
  ASSERT_TRUE(SocialManager::instance().slot().write({fields::toJson(other), "", 1}));
  g.session.menu()->Setting(true);
  g.frames(0.016f, 2);
  ASSERT_EQ(g.session.menu()->cloudState, CloudSaveState::Success);
  g.session.menu()->SelectSave();
  g.frames(0.016f, 2);
  EXPECT_EQ(g.sv().namePlayer, "Облачный");
  bool kept = false;
  for (const auto& k : g.engine.store.keys())
    kept = kept || (k.rfind(PlayerSaves::kAsidePrefix, 0) == 0 && g.engine.store.get(k) == local);
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace pf

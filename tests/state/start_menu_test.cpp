/*
 * Runs the start menu, the career record and the store together through a TestGame: opening
 * screens, pressing buttons, pausing, passing days and exchanging careers as files. The career is
 * held in PlayerSaves::instance().sv and stored as JSON under SavesGame, and the tests compare the
 * two to see when and with what values the record is written. A second TestGame on the same store
 * path plays the part of a restart. Reopening a screen takes effect on a later frame, so frames
 * are run before the result is read.
 */
#include "services/start_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>

#include "engine/fields.h"
#include "player/player_stats.h"
#include "player/times.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "test_game.h"

namespace pf {
namespace {

using test::TestGame;

// Reads the record from the store, not from memory, so a test sees what a restart would find. A
// failed parse marks the test as failed but still returns a Save.
Save stored(TestGame& g) {
  Save s;
  EXPECT_TRUE(fields::fromJson(g.engine.store.get("SavesGame").value_or(""), s));
  return s;
}

TEST(SaveStore, FirstLaunchStoresFreshRecordAndOffersNewGame) {
  TestGame g;
  EXPECT_FALSE(g.engine.store.has("SavesGame"));
  g.session.openMenu();
  ASSERT_TRUE(g.engine.store.has("SavesGame"));
  // A versionSave of 0 marks a record in which no career was begun; Default sets it to 1.
  EXPECT_EQ(stored(g).versionSave, 0);
  auto& m = StartMenu::instance();
  EXPECT_TRUE(m.newGameButton.visible());
  EXPECT_FALSE(m.continueButton.visible());
  EXPECT_EQ(m.statusText.text, L().NewGame);
  EXPECT_EQ(m.versionText.text, "Ver. " + g.engine.system.version());
}

TEST(SaveStore, RemoveSaveLeavesFreshRecordAndNewGameButton) {
  TestGame g;
  g.newCareer("Ира");
  // The pause writes the career out, so the name is in the store before the menu opens.
  g.session.lifecycle(Lifecycle::Pause);
  EXPECT_EQ(stored(g).namePlayer, "Ира");
  g.session.openMenu();
  auto& m = StartMenu::instance();
  EXPECT_TRUE(m.continueButton.visible());
  EXPECT_EQ(m.playerName[0].text, "Ира");
  EXPECT_EQ(m.studioName[0].text, StartMenu::kStudioPlaceholder);
  ASSERT_TRUE(g.engine.ops.call("StartMenu.Setting", {"true"}).ok);
  EXPECT_TRUE(m.localSaveCareer.visible());
  EXPECT_EQ(g.engine.ops.press(m.confirmYes), ui::PressResult::Hidden);  // not asked yet
  EXPECT_EQ(g.engine.ops.press(m.removeButton), ui::PressResult::Pressed);
  EXPECT_EQ(m.confirmQuestion.text, "Удалить карьеру Ира? Вернуть её будет нельзя.");
  EXPECT_EQ(g.engine.ops.press(m.confirmYes), ui::PressResult::Pressed);
  g.frames(0.016f);  // the start menu opens again
  EXPECT_EQ(stored(g).versionSave, 0);
  EXPECT_FALSE(stored(g).tutors[0]);
  // The menu has opened again since m was taken, so the instance is asked for afresh.
  EXPECT_TRUE(StartMenu::instance().newGameButton.visible());
}

TEST(SaveStore, StartGamesOpensGameScreenAfterTheAnimation) {
  TestGame g;
  g.session.openMenu();
  ASSERT_TRUE(g.engine.ops.call("StartMenu.StartGames", {}).ok);
  EXPECT_TRUE(StartMenu::instance().waitOverlay.active);
  // One second in, the menu (screen 0) is still showing; after two seconds the game (screen 1)
  // must be open.
  g.frames(0.5f, 2);
  EXPECT_EQ(g.session.screen(), 0);
  g.frames(0.5f, 2);
  EXPECT_EQ(g.session.screen(), 1);
  // No career: the clock stays stopped until the start tutorial has finished.
  EXPECT_FALSE(ToolBox::GameActive);
  // A full copy, since sv itself is the live record. Sixty one-second frames on the stopped clock
  // must then leave its JSON unchanged.
  const Save before = PlayerSaves::instance().sv;
  g.frames(1.0f, 60);
  EXPECT_EQ(fields::toJson(PlayerSaves::instance().sv), fields::toJson(before));
}

constexpr const char* kRussianName = "Русский";
constexpr const char* kEnglishName = "English (<color=#D10000>Alpha</color>)";

TEST(SaveStore, LanguageButtonCycles) {
  struct Case {
    const char* stored;
    int index;
    const char* after1;
    const char* after2;
  };
  // An unknown code such as de_DE is treated as Russian: it gets index 1, and the first press goes
  // to English.
  for (const Case& c : {Case{"ru_RU", 1, "en_US", "ru_RU"}, Case{"en_US", 2, "ru_RU", "en_US"},
                        Case{"de_DE", 1, "en_US", "ru_RU"}}) {
    TestGame g;
    g.engine.store.set("Language", c.stored);
    g.session.openMenu();
    auto& m = StartMenu::instance();
    EXPECT_EQ(m.langIndex, c.index) << c.stored;
    g.engine.ops.press(m.langButton);
    EXPECT_EQ(g.engine.store.get("Language"), c.after1);
    EXPECT_EQ(LangManager::instance().code(), c.after1);
    g.engine.ops.press(m.langButton);
    EXPECT_EQ(g.engine.store.get("Language"), c.after2);
    // Wrapping one side in std::string compares the text; two plain char pointers would compare
    // addresses.
    EXPECT_EQ(m.langButton.label, c.after2 == std::string("ru_RU") ? kRussianName : kEnglishName);
  }
}

// A press on the language button changes every text of the menu at once: the button's own
// name and the big button's caption, for a new player and for a career.
TEST(SaveStore, LanguageButtonRenamesTheMenuAtOnce) {
  for (bool career : {false, true}) {
    TestGame g;
    g.engine.store.set("Language", "ru_RU");
    if (career) {
      // This flag is what makes the menu see a career here and offer to continue it. It is stored
      // before the menu opens.
      g.sv().tutors[0] = true;
      PlayerSaves::instance().store();
    }
    g.session.openMenu();
    auto& m = StartMenu::instance();
    EXPECT_EQ(m.langButton.label, kRussianName);
    EXPECT_EQ(m.statusText.text, career ? "Продолжить" : "Новая игра");
    g.engine.ops.press(m.langButton);
    EXPECT_EQ(m.langButton.label, kEnglishName);
    EXPECT_EQ(m.statusText.text, career ? "Continue" : "New game");
    g.engine.ops.press(m.langButton);
    EXPECT_EQ(m.statusText.text, career ? "Продолжить" : "Новая игра");
  }
}

TEST(SaveStore, WriteBackKeepsProgressWhenKilledAfterBackground) {
  const auto path = (std::filesystem::temp_directory_path() / "pf_writeback_test.sqlite").string();
  // A file left by a run that stopped early would otherwise be loaded as the career.
  std::filesystem::remove(path);
  {
    TestGame g(1, PF_SOURCE_DATA_DIR, path);
    g.newCareer();
    // The amount needs more than 32 bits, so a narrower step anywhere between the game and the
    // file would show.
    PlayerStats::instance().Data.Money = 123456789012345LL;
    PlayerStats::instance().Data.Fans = 77;
    g.frames(1.0f, 3);
    g.session.lifecycle(Lifecycle::Pause);
  }  // killed: nothing more is written
  // The record is read from the file while the game is being built; no screen has to open first.
  TestGame g(1, PF_SOURCE_DATA_DIR, path);
  const Save& s = PlayerSaves::instance().sv;
  EXPECT_EQ(s.money, 123456789012345LL);
  EXPECT_EQ(s.fans, 77);
  // The three one-second frames played before the pause.
  EXPECT_EQ(s.timeDayDelay, 3);
  std::filesystem::remove(path);
}

TEST(SaveStore, EveryDayChangeWritesTheRecord) {
  TestGame g;
  g.newCareer();
  PlayerStats::instance().Data.Money = 5000;
  // No pause follows, so the day change alone must have stored the record. A new career begins on
  // day 20, hence 21.
  g.days(1);
  EXPECT_EQ(stored(g).day, 21);
  EXPECT_EQ(stored(g).money, 5000);
}

TEST(SaveStore, TheDayIsStoredAsItWasWhenTheDayChanged) {
  TestGame g;
  g.newCareer("Лада");
  // Hold the store's writer back, so that the day's write-back waits while the game goes on.
  std::promise<void> gate;
  // A plain future can't be copied into the lambda's capture; a shared one can.
  auto open = gate.get_future().share();
  g.engine.store.setLater("gate", [open] {
    open.wait();
    return std::string();
  });
  PlayerStats::instance().Data.Money = 7000;
  g.days(3);
  // Both changes come after the last day change. The waiting write must hold the values as they
  // were at that change, so neither may reach the store.
  PlayerStats::instance().Data.Money = 1;
  g.sv().namePlayer = "После";
  gate.set_value();
  const Save s = stored(g);
  EXPECT_EQ(s.day, 23);  // the newest day wins
  EXPECT_EQ(s.money, 7000);
  EXPECT_EQ(s.namePlayer, "Лада");
}

TEST(SaveStore, UnreadableRecordIsKeptAndReplaced) {
  TestGame g;
  // The aside key carries the clock's date and time, so the clock is fixed first to make the key
  // known.
  g.engine.system.overrideTime({2026, 12, 25, 13, 5, 0});
  g.engine.store.set("SavesGame", "{\"LVL\":3,");
  g.session.openMenu();
  const std::string key = "SavesGame.aside.20261225-130500";
  // The unreadable text is kept unchanged under its own key, while SavesGame gets a fresh record.
  EXPECT_EQ(g.engine.store.get(key), "{\"LVL\":3,");
  EXPECT_EQ(stored(g).versionSave, 0);
  auto& m = StartMenu::instance();
  EXPECT_TRUE(m.problemNotice.visible());
  EXPECT_NE(m.problemText.text.find(key), std::string::npos);
  EXPECT_TRUE(m.newGameButton.visible());
  g.engine.ops.press(m.problemClose);
  EXPECT_FALSE(m.problemNotice.visible());
}

TEST(SaveStore, ForeignRecordLoadsAndPlays) {
  TestGame g;
  // With its empty lists and a cpu of 77, this record relies on repair. It stands on the last day
  // of month 12, so two days carry year 6 into 7, and the cpu ends at 10.
  g.engine.store.set(
      "SavesGame",
      R"({"versionSave":1,"tutors":[true],"energi":50,"day":31,"mouth":12,"year":6,"timeOnSec":1,)"
      R"("roomSetting":{"cpu":77},"TrendId":[],"frilanceWork":[],"unlockSkillLitra":[]})");
  g.session.openGame();
  EXPECT_TRUE(ToolBox::GameActive);
  g.days(2);
  EXPECT_EQ(PlayerSaves::instance().sv.year, 7);
  EXPECT_EQ(PlayerSaves::instance().sv.roomSetting.cpu, 10);
}

TEST(SaveStore, UpdateNoticeFollowsRemoteVersion) {
  {
    // The inner block ends this game before the next one starts, as both work through the same
    // singletons.
    TestGame g;
    g.engine.remote.loadText(R"({"VarGameUpdate":"9.9.9"})");
    g.session.openMenu();
    EXPECT_TRUE(StartMenu::instance().updateNotice.active);
  }
  TestGame same;
  same.engine.remote.loadText("{\"VarGameUpdate\":\"" + same.engine.system.version() + "\"}");
  same.session.openMenu();
  EXPECT_FALSE(StartMenu::instance().updateNotice.active);
  // The menu is already open, so the new value must reach the notice without a frame or a
  // reopening.
  same.engine.remote.set("VarGameUpdate", "10.0");
  EXPECT_TRUE(StartMenu::instance().updateNotice.active);
}

TEST(SaveStore, AddressesOpenOnlyTheConfiguredPages) {
  TestGame g;
  g.session.openMenu();
  // The argument selects a page by its exact name and is not opened as an address: lower-case vk,
  // a full link and a shell command open nothing.
  for (const char* a : {"Vk", "Google", "vk", "https://elsewhere.example", "$(rm -rf /)"})
    g.engine.ops.call("StartMenu.UrlTranslate", {a});
  EXPECT_EQ(g.engine.browser.opened(),
            (std::vector<std::string>{StartMenu::kSocialPage, StartMenu::kStorePage}));
}

// The career as a file: written beside the store and said, then taken back through the record's
// reader and repair; a file that holds no career changes nothing and says so.
TEST(CareerFile, ExportedToTheDataFolderAndTakenBack) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("pf_career_file_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    // The store has to be a file inside dir, because the export lands beside it.
    TestGame g(1, PF_SOURCE_DATA_DIR, (dir / "store.sqlite").string());
    g.newCareer("Беглец");
    g.session.game()->writeBack();
    g.session.openMenu();
    auto& m = StartMenu::instance();
    m.ExportCareer();
    const fs::path file = dir / m.exportedName;
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_NE(m.problemText.text.find(file.string()), std::string::npos) << m.problemText.text;
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_EQ(text.str(), m.exportedText);
    const std::string kept = text.str();

    // Another career since; the file brings the exported one back.
    g.sv().namePlayer = "Другой";
    ASSERT_TRUE(PlayerSaves::instance().store());
    struct Case {
      const char* what;
      std::string text;
      bool taken;
      const char* name;  // the career's name afterwards
    };
    // The cases run in order on one game and build on each other: after two refusals the career is
    // still the other one, the third file replaces it, and the fourth brings back the exported
    // name.
    const Case cases[] = {
        {"no JSON", "{broken", false, "Другой"},
        {"no career", "[1,2,3]", false, "Другой"},
        // Short arrays and a missing part are repaired on the way in, as a cloud career's are.
        {"a partial career", R"({"versionSave":1,"namePlayer":"Кусок","tutors":[true]})", true,
         "Кусок"},
        {"the exported career", kept, true, "Беглец"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      g.session.openMenu();
      EXPECT_EQ(StartMenu::instance().TakeCareerFile("career.json", c.text), c.taken);
      g.frames(0.016f, 2);
      // Memory and store are both checked: a refused file must leave both alone, and an accepted
      // one must reach both.
      EXPECT_EQ(g.sv().namePlayer, c.name);
      EXPECT_EQ(stored(g).namePlayer, c.name);
      if (!c.taken) {
        EXPECT_NE(StartMenu::instance().problemText.text.find("career.json"), std::string::npos);
      }
      // A fresh Save has three tutors, so the partial career's single entry must have been padded.
      EXPECT_GE(g.sv().tutors.size(), Save{}.tutors.size());
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace pf

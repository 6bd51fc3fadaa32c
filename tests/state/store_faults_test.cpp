// A store that misbehaves: writes that fail, a second game on the same file, a file that is not
// a store, a folder that cannot hold one. The career is never lost without a word.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/fields.h"
#include "services/start_menu.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "temp_folder.h"
#include "test_game.h"

namespace pf {
namespace {

namespace fs = std::filesystem;
using test::TestGame;

// A folder of its own under the build tree, gone with the test.
struct Dir : test::TempFolder {
  explicit Dir(const std::string& name) : TempFolder("store_faults_" + name) {}
};

Save storedIn(KvStore& st) {
  Save s;
  EXPECT_TRUE(fields::fromJson(st.get("SavesGame").value_or(""), s));
  return s;
}

// Another program that holds the store in a write transaction.
struct Holder {
  sqlite3* db = nullptr;
  explicit Holder(const std::string& path) {
    sqlite3_open(path.c_str(), &db);
    // The game's writer may be finishing the day's write: wait for it, as a program would.
    sqlite3_busy_timeout(db, 5000);
    EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~Holder() { release(); }
  void release() {
    if (!db) return;
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    db = nullptr;
  }
};

TEST(StoreFaults, FailingWritesWarnUntilTheNextDaySavesAgain) {
  struct Case {
    const char* name;
    StoreFault fault;
    const std::string stringStoreTexts::*reason;
    std::function<void(TestGame&, std::unique_ptr<Holder>&)> breakIt, mendIt;
  };
  const Case cases[] = {
      {"full", StoreFault::Full, &stringStoreTexts::Full,
       [](TestGame& g, auto&) {
         // The store may not grow past its pages, and the career grows: a full disk.
         ASSERT_TRUE(g.engine.store.exec("PRAGMA max_page_count=1"));
         g.sv().namePlayer = std::string(300000, 'x');
       },
       [](TestGame& g, auto&) { g.engine.store.exec("PRAGMA max_page_count=1000000"); }},
      {"readonly", StoreFault::ReadOnly, &stringStoreTexts::ReadOnly,
       [](TestGame& g, auto&) { ASSERT_TRUE(g.engine.store.exec("PRAGMA query_only=1")); },
       [](TestGame& g, auto&) { g.engine.store.exec("PRAGMA query_only=0"); }},
      {"locked", StoreFault::Locked, &stringStoreTexts::Locked,
       [](TestGame& g, auto& h) { h = std::make_unique<Holder>(g.engine.store.path()); },
       [](TestGame&, auto& h) { h.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dir dir(c.name);
    TestGame g(1, PF_SOURCE_DATA_DIR, dir.store());
    g.newCareer("Ира");
    g.days(1);
    auto& ps = PlayerSaves::instance();
    ASSERT_EQ(ps.saveFault(), StoreFault::None);
    std::unique_ptr<Holder> holder;
    c.breakIt(g, holder);
    const int dayBefore = g.sv().day;

    // A day change writes in the background: no frame waits for a held store.
    auto longest = std::chrono::steady_clock::duration::zero();
    for (int i = 0; i < 6; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      g.frames(1.0f);
      longest = std::max(longest, std::chrono::steady_clock::now() - t0);
    }
    g.engine.store.flush();
    g.frames(0.0f);
    // Under the store's 200 ms busy wait, with room for a slow (sanitized, loaded) machine.
    EXPECT_LT(longest, std::chrono::milliseconds(150));
    EXPECT_EQ(ps.saveFault(), c.fault);
    EXPECT_FALSE(ps.savedMark.visible());  // the warning, never the autosave mark
    const std::string warning = ps.saveWarning();
    EXPECT_EQ(warning.rfind(L().StoreTexts.NotSaving, 0), 0u) << warning;
    EXPECT_NE(warning.find(L().StoreTexts.*c.reason), std::string::npos) << warning;
    EXPECT_NE(warning.find(L().StoreTexts.Retry), std::string::npos);
    bool logged = false;
    for (const auto& line : g.engine.log.lines())
      logged = logged || line.rfind("PlayerSaves: the career is not being saved", 0) == 0;
    EXPECT_TRUE(logged);

    // The write-back on pause waits only briefly, and fails as loudly.
    const auto t0 = std::chrono::steady_clock::now();
    g.session.lifecycle(Lifecycle::Pause);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1000));
    EXPECT_EQ(ps.saveFault(), c.fault);
    if (!holder) {
      EXPECT_EQ(storedIn(g.engine.store).day, dayBefore);  // nothing newer got in
    }

    c.mendIt(g, holder);
    g.daysWritten(1);
    EXPECT_EQ(ps.saveFault(), StoreFault::None);
    EXPECT_EQ(ps.saveWarning(), "");
    EXPECT_TRUE(ps.savedMark.visible());
    EXPECT_TRUE(g.engine.log.contains("PlayerSaves: the career is being saved again"));
    const Save s = storedIn(g.engine.store);
    EXPECT_NE(s.day, dayBefore);
    EXPECT_EQ(s.day, g.sv().day);
  }
}

TEST(StoreFaults, ASecondGameOnTheStoreReadsButNeverWrites) {
  Dir dir("twice");
  {
    KvStore first(dir.store());
    ASSERT_EQ(first.writeStatus().fault, StoreFault::None);
    KvStore second(dir.store());  // the same file while the first is open
    EXPECT_EQ(second.writeStatus().fault, StoreFault::OpenElsewhere);
    EXPECT_TRUE(first.set("k", "first"));
    EXPECT_FALSE(second.set("k", "second"));
    EXPECT_EQ(second.get("k"), "first");
  }
  {
    KvStore again(dir.store());  // the lock went with its holder
    EXPECT_EQ(again.writeStatus().fault, StoreFault::None);
  }
  {
    // Held by a means the file cannot show (a browser's other tab holds the page's lock): the
    // same refusal, from then on.
    KvStore tab(dir.store());
    tab.heldElsewhere("another tab of the game holds it");
    EXPECT_EQ(tab.writeStatus().fault, StoreFault::OpenElsewhere);
    EXPECT_EQ(tab.refusal().fault, StoreFault::OpenElsewhere);
    EXPECT_FALSE(tab.set("k", "tab"));
    EXPECT_FALSE(tab.del("k"));
    EXPECT_EQ(tab.get("k"), "first");
  }

  // The game itself: another copy holds the lock; the career shows, nothing is written.
  {
    KvStore seed(dir.store());
    Save career;
    career.Default();
    career.tutors[0] = true;
    career.namePlayer = "Первый";
    ASSERT_TRUE(seed.set("SavesGame", fields::toJson(career)));
  }
  const int lock = ::open((dir.store() + ".lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  {
    TestGame g(1, PF_SOURCE_DATA_DIR, dir.store());
    g.session.openMenu();
    auto& m = StartMenu::instance();
    EXPECT_TRUE(m.problemNotice.visible());
    EXPECT_NE(m.problemText.text.find(L().StoreTexts.Elsewhere), std::string::npos);
    EXPECT_EQ(m.playerName[0].text, "Первый");
    g.session.openGame();
    g.days(2);
    g.session.lifecycle(Lifecycle::Quit);
    EXPECT_EQ(PlayerSaves::instance().saveFault(), StoreFault::OpenElsewhere);
    EXPECT_NE(PlayerSaves::instance().saveWarning().find(L().StoreTexts.OpenElsewhere),
              std::string::npos);
  }
  ::close(lock);
  KvStore after(dir.store());
  EXPECT_EQ(storedIn(after).day, 20);  // as the first copy left it
}

TEST(StoreFaults, AFileThatIsNoStoreIsSetAsideAndItsCareerOffered) {
  Save career;
  career.Default();
  career.tutors[0] = true;
  career.namePlayer = "Спасённый";
  const std::string json = fields::toJson(career);
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    bool salvaged;
  };
  const Case cases[] = {
      {"garbage",  // a store cut short among random bytes, the career's text in one piece
       [&](const std::string& path) {
         std::ofstream out(path, std::ios::binary);
         std::string junk(9000, '\x17');
         out << "SQLite format 3" << junk.substr(0, 200) << json << junk;
       },
       true},
      {"foreign",  // a valid database whose table "kv" has another layout
       [](const std::string& path) {
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE kv(k INTEGER, v BLOB); INSERT INTO kv VALUES(1, x'00')",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dir dir(c.name);
    c.make(dir.store());
    const auto bytes = fs::file_size(dir.store());
    TestGame g(1, PF_SOURCE_DATA_DIR, dir.store());
    const auto& aside = g.engine.store.setAside();
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(fs::file_size(aside->path), bytes);  // moved whole, not changed
    EXPECT_EQ(aside->path.rfind(dir.store() + ".damaged-", 0), 0u);
    EXPECT_EQ(g.engine.store.writeStatus().fault, StoreFault::None);
    g.session.openMenu();
    auto& m = StartMenu::instance();
    EXPECT_TRUE(m.problemNotice.visible());
    EXPECT_NE(m.problemText.text.find(aside->path), std::string::npos) << m.problemText.text;
    std::vector<std::string> backups;
    for (auto& k : g.engine.store.keys())
      if (k.rfind(PlayerSaves::kAsidePrefix, 0) == 0) backups.push_back(k);
    if (c.salvaged) {
      ASSERT_EQ(backups.size(), 1u);
      EXPECT_EQ(g.engine.store.get(backups[0]), json);
      EXPECT_NE(m.problemText.text.find(backups[0]), std::string::npos);
    } else {
      EXPECT_TRUE(backups.empty());
    }
    // The fresh store takes a new career.
    g.newCareer();
    g.session.lifecycle(Lifecycle::Quit);
    EXPECT_EQ(PlayerSaves::instance().saveFault(), StoreFault::None);
  }
}

// The writes the start menu makes besides the career's own, refused by a read-only store: each
// is told on the menu's notice and logged, and nothing acts as if it had happened.
TEST(StoreFaults, RefusedMenuWritesAreToldAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(TestGame&, StartMenu&)> act;
    const std::string stringStoreCheckTexts::*said;  // null: the language notice's own text
    std::function<void(TestGame&, StartMenu&)> check;
  };
  const Case cases[] = {
      {"language choice", [](TestGame& g, StartMenu& m) { g.engine.ops.press(m.langButton); },
       nullptr,
       [](TestGame& g, StartMenu& m) {
         EXPECT_EQ(g.engine.store.get("Language"), "ru_RU");  // the stored choice stays
         // The player's choice holds for this session, and the menu shows it honestly.
         EXPECT_EQ(LangManager::instance().code(), "en_US");
         EXPECT_EQ(m.langButton.label, L().Messages.Menu.LanguageName);
         EXPECT_NE(m.problemText.text.find(L().LanguageFiles.ChoiceNotSaved.substr(0, 20)),
                   std::string::npos);
         EXPECT_TRUE(g.engine.log.contains(
             "LangSystem ERROR: the language choice en_US could not be stored (attempt to "
             "write a readonly database); it holds for this session"));
       }},
      {"removing the save",
       [](TestGame& g, StartMenu& m) {
         g.engine.ops.call("StartMenu.Setting", {"true"});
         g.engine.ops.press(m.removeButton);
         g.engine.ops.press(m.confirmYes);
         g.frames(0.016f);
       },
       &stringStoreCheckTexts::RemoveFailed,
       [](TestGame& g, StartMenu& m) {
         EXPECT_EQ(storedIn(g.engine.store).namePlayer, "Ира");  // still there, and said so
         EXPECT_EQ(PlayerSaves::instance().sv.namePlayer, "Ира");
         EXPECT_FALSE(m.confirmPanel.visible());
         EXPECT_TRUE(g.engine.log.contains(
             "StartMenu: the saved career could not be removed (attempt to write a readonly "
             "database)"));
       }},
      {"restoring a backup",
       [](TestGame& g, StartMenu& m) {
         g.engine.ops.call("StartMenu.Setting", {"true"});
         g.engine.ops.press(m.backupRestore[0]);
         g.engine.ops.press(m.restoreYes);
       },
       &stringStoreCheckTexts::RestoreFailed,
       [](TestGame& g, StartMenu&) {
         EXPECT_EQ(storedIn(g.engine.store).namePlayer, "Ира");
         EXPECT_EQ(PlayerSaves::instance().sv.namePlayer, "Ира");
       }},
      {"the cloud folder",
       [](TestGame& g, StartMenu&) {
         g.engine.ops.call("StartMenu.SetCloudFolder", {"/tmp/pf-cloud-folder"});
       },
       &stringStoreCheckTexts::CloudFolderNotSaved,
       [](TestGame& g, StartMenu&) {
         EXPECT_TRUE(g.engine.log.contains(
             "SocialManager: the cloud folder could not be stored (attempt to write a readonly "
             "database)"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame g;
    g.engine.store.set("Language", "ru_RU");
    g.newCareer("Ира");
    g.session.lifecycle(Lifecycle::Pause);
    Save other = PlayerSaves::instance().sv;
    other.namePlayer = "Копия";
    ASSERT_TRUE(g.engine.store.set(std::string(PlayerSaves::kAsidePrefix) + "20260101-000000",
                                   fields::toJson(other)));
    g.session.openMenu();
    auto& m = StartMenu::instance();
    g.engine.ops.press(m.problemClose);
    ASSERT_TRUE(g.engine.store.exec("PRAGMA query_only=1"));
    c.act(g, m);
    auto& menu = StartMenu::instance();
    EXPECT_TRUE(menu.problemNotice.visible());
    if (c.said) {
      const std::string& text = L().StoreChecks.*c.said;
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(menu.problemText.text,
                fillIn(text, {{"why", "attempt to write a readonly database"}}));
    }
    c.check(g, menu);
  }
}

TEST(StoreFaults, AFolderThatCannotHoldAStoreIsSaidInTheWindow) {
  Dir dir("nofolder");
  std::ofstream(dir.path / "file") << "a file, not a folder";
  TestGame g(1, PF_SOURCE_DATA_DIR, (dir.path / "file" / "store.sqlite").string());
  ASSERT_TRUE(g.engine.store.ok());  // in memory: the game still runs
  g.session.openMenu();
  auto& m = StartMenu::instance();
  EXPECT_TRUE(m.problemNotice.visible());
  EXPECT_NE(m.problemText.text.find((dir.path / "file").string()), std::string::npos);
  EXPECT_EQ(PlayerSaves::instance().saveFault(), StoreFault::Unusable);
  EXPECT_NE(PlayerSaves::instance().saveWarning().find(L().StoreTexts.Unusable), std::string::npos);
}

// The browser keeps the store in its own storage: a copy that fails there is said in the window
// like any failed write, and goes with the next write that succeeds.
TEST(StoreFaults, ACopyElsewhereThatFailsWarnsUntilTheNextWrite) {
  TestGame g;
  g.session.openMenu();
  auto& ps = PlayerSaves::instance();
  ASSERT_EQ(ps.saveFault(), StoreFault::None);
  ps.copyElsewhereFailed("the browser's storage: QuotaExceededError");
  EXPECT_EQ(ps.saveFault(), StoreFault::Other);
  EXPECT_EQ(ps.saveWarning().rfind(L().StoreTexts.NotSaving, 0), 0u) << ps.saveWarning();
  EXPECT_TRUE(g.engine.log.contains(
      "PlayerSaves: the career is not being saved: write failed (the browser's storage: "
      "QuotaExceededError)"));
  EXPECT_TRUE(ps.store());
  EXPECT_EQ(ps.saveWarning(), "");
}

}  // namespace
}  // namespace pf

// A store in a hostile place: a log of another database beside a copied-in file, a damaged page,
// a second name for the same file, another program's exclusive hold, a layout that is almost
// ours, special files where files should be. Each case on a real file; nothing may block.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "engine/fields.h"
#include "engine/kv_store.h"
#include "services/start_menu.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "temp_folder.h"
#include "test_game.h"

namespace pf {
namespace {

namespace fs = std::filesystem;
using test::TestGame;

struct Dir : test::TempFolder {
  explicit Dir(const std::string& name) : TempFolder("store_safety_" + name) {}
};

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
void put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string career(const std::string& name, int year, int month, int day, std::size_t padding = 0) {
  Save s;
  s.Default();
  s.tutors[0] = true;
  s.namePlayer = name + std::string(padding, ' ');
  s.year = year, s.month = month, s.day = day;
  return fields::toJson(s);
}

// Rows written by a connection of our own that is then "killed": the file and its log as a
// crash leaves them (the log copied while the connection still has it open).
// `later`, when given, runs after a checkpoint: only it is in the log.
void crashedStore(const std::string& path, const std::map<std::string, std::string>& rows,
                  const std::string& later = {}) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((path + ".live").c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;", nullptr, nullptr,
               nullptr);
  sqlite3_exec(db, "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT)", nullptr, nullptr, nullptr);
  for (const auto& [k, v] : rows) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO kv VALUES(?1, ?2)", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, k.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, v.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
    sqlite3_finalize(s);
  }
  if (!later.empty()) {
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    EXPECT_EQ(sqlite3_exec(db, later.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  put(path, bytesOf(path + ".live"));
  put(path + "-wal", bytesOf(path + ".live-wal"));
  sqlite3_close(db);
  fs::remove(path + ".live");
}

// What SQLite itself still reads of `path`, key by key, opened immutable (never written).
std::map<std::string, std::string> perKeyReads(const std::string& path,
                                               const std::vector<std::string>& keys) {
  std::map<std::string, std::string> out;
  sqlite3* db = nullptr;
  const std::string uri = "file:" + path + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
      SQLITE_OK) {
    for (const auto& k : keys) {
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key=?1", -1, &s, nullptr);
      sqlite3_bind_text(s, 1, k.c_str(), -1, SQLITE_TRANSIENT);
      if (s && sqlite3_step(s) == SQLITE_ROW)
        out[k] = std::string(static_cast<const char*>(sqlite3_column_blob(s, 0)),
                             static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
      sqlite3_finalize(s);
    }
  }
  sqlite3_close(db);
  return out;
}

TEST(StoreSafety, ALogBesideTheStoreIsReplayedOnlyWhenItIsItsOwn) {
  struct Case {
    const char* name;
    bool foreign;       // the player copied a saved store over a crashed game's files
    std::string later;  // the crash's last writes, after a checkpoint
  };
  const Case cases[] = {
      {"a copy over a crashed game", true, ""},
      {"its own crash", false, ""},
      {"its own crash after a month's oldest backup went", false,
       "DELETE FROM kv WHERE key='SavesGame.month.old'; UPDATE kv SET value='" +
           career("Упавшая", 3, 2, 7) + "' WHERE key='SavesGame'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dir dir(c.foreign ? "foreign_log" : "own_log");
    const std::string store = dir / "store.sqlite";
    if (c.later.empty())
      crashedStore(store, {{"SavesGame", career("Упавшая", 3, 2, 7)}, {"Language", "ru_RU"}});
    else
      crashedStore(store,
                   {{"SavesGame", career("Упавшая", 3, 2, 6)},
                    {"SavesGame.month.old", career("Упавшая", 3, 1, 1)},
                    {"Language", "ru_RU"}},
                   c.later);
    std::string copied;
    if (c.foreign) {
      // The saved copy, written over the crashed file; its log stays beside it.
      const std::string saved = dir / "saved.sqlite";
      {
        KvStore st(saved);
        ASSERT_TRUE(st.set("SavesGame", career("Копия", 1, 5, 3)));
        ASSERT_TRUE(st.set("SavesGame.month.20260101-000000.0001-05", career("Копия", 1, 5, 1)));
        ASSERT_TRUE(st.set("Language", "en_US"));
      }
      copied = bytesOf(saved);
      put(store, copied);
    }
    const std::string log = bytesOf(store + "-wal");
    TestGame g(1, PF_SOURCE_DATA_DIR, store);
    g.session.openMenu();
    EXPECT_FALSE(g.engine.store.setAside().has_value());  // nothing was damaged
    EXPECT_EQ(g.sv().namePlayer, c.foreign ? "Копия" : "Упавшая");
    if (!c.foreign) {
      EXPECT_EQ(g.sv().day, 7);  // the crash's last day, replayed
    }
    const auto& aside = g.engine.store.logAside();
    ASSERT_EQ(aside.has_value(), c.foreign);
    if (c.foreign) {
      EXPECT_EQ(bytesOf(aside->path), log);  // kept as it was, never replayed
      EXPECT_EQ(g.engine.store.get("Language"), "en_US");
      EXPECT_TRUE(g.engine.store.has("SavesGame.month.20260101-000000.0001-05"));
      EXPECT_NE(StartMenu::instance().problemText.text.find(aside->path), std::string::npos);
    }
  }
}

// A store of a career well on: five month-start backups, the message log, the reviews, the
// language and the settings, each large enough to need pages of its own.
struct CareerStore {
  std::map<std::string, std::string> rows;
  CareerStore() {
    rows["SavesGame"] = career("Сейчас", 2, 6, 20, 30000);
    for (int m = 1; m <= 5; ++m) {
      char key[64];
      std::snprintf(key, sizeof key, "SavesGame.month.202601%02d-000000.0002-%02d", m, m);
      rows[key] = career("Месяц", 2, m, 1, 20000 + 100 * m);
    }
    rows["MessageLog"] = "{\"entries\":[]," + std::string(9000, ' ') + "}";
    rows["RatingReviews"] = "{\"games\":[]," + std::string(7000, ' ') + "}";
    rows["Language"] = "ru_RU";
    rows["PlayerSettings"] = "{\"scale\":1}";
    for (int i = 0; i < 40; ++i) rows["Note." + std::to_string(i)] = std::string(300, 'a' + i % 26);
  }
  void write(const std::string& path) const {
    KvStore st(path);
    for (const auto& [k, v] : rows) ASSERT_TRUE(st.set(k, v));
  }
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.first);
    return out;
  }
};

TEST(StoreSafety, ADamagedStoreKeepsEveryKeyThatStillReadsAndTheFurthestWholeCareer) {
  const CareerStore c;
  struct Case {
    const char* name;
    // Where 8 bytes go over the file, given its bytes and page size.
    std::function<std::size_t(const std::string&, std::size_t)> at;
  };
  const Case cases[] = {
      {"over the career's leaf page",
       [](const std::string& b, std::size_t page) {
         return b.find("{\"versionSave\"") / page * page;
       }},
      {"over the file header", [](const std::string&, std::size_t) { return std::size_t{20}; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Dir dir("damaged");
    const std::string store = dir / "store.sqlite";
    c.write(store);
    std::string bytes = bytesOf(store);
    const std::size_t page =
        static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
    bytes.replace(k.at(bytes, page), 8, "\xde\xad\xbe\xef\xde\xad\xbe\xef");
    put(store, bytes);
    put(dir / "damaged-copy.sqlite", bytes);
    const auto readable = perKeyReads(dir / "damaged-copy.sqlite", c.keys());

    TestGame g(1, PF_SOURCE_DATA_DIR, store);
    g.session.openMenu();
    ASSERT_TRUE(g.engine.store.setAside().has_value());
    EXPECT_EQ(bytesOf(g.engine.store.setAside()->path), bytes);  // moved whole
    for (const auto& [key, value] : readable) {
      if (key == "SavesGame") continue;
      EXPECT_EQ(g.engine.store.get(key), value) << key;
    }
    // Never a fresh career while a whole one was in the file: the furthest in the game.
    EXPECT_TRUE(g.sv().tutors[0]);
    if (readable.count("SavesGame")) {
      EXPECT_EQ(g.sv().namePlayer.substr(0, 12), "Сейчас");
    }
    EXPECT_EQ(g.sv().year, 2);
    EXPECT_GE(g.sv().month, 5);  // at least the latest backup's month
  }
}

TEST(StoreSafety, AnUnreadableCareerGoesOnFromTheFurthestWholeBackup) {
  Dir dir("unreadable");
  const std::string store = dir / "store.sqlite";
  const std::string month = career("Месяц", 4, 3, 1);
  {
    KvStore st(store);
    ASSERT_TRUE(st.set("SavesGame.month.20260101-000000.0004-02", career("Месяц", 4, 2, 1)));
    ASSERT_TRUE(st.set("SavesGame.month.20260201-000000.0004-03", month));
    ASSERT_TRUE(st.set("SavesGame", "{\"versionSave\":1,\"namePlayer\":\"Сейч"));
  }
  TestGame g(1, PF_SOURCE_DATA_DIR, store);
  g.session.openMenu();
  EXPECT_TRUE(g.sv().tutors[0]);
  EXPECT_EQ(g.sv().month, 3);
  EXPECT_EQ(g.engine.store.get("SavesGame"), month);
  bool keptUnreadable = false;
  for (const auto& k : g.engine.store.keys())
    keptUnreadable = keptUnreadable || (k.rfind(PlayerSaves::kAsidePrefix, 0) == 0 &&
                                        g.engine.store.get(k)->find("Сейч") != std::string::npos);
  EXPECT_TRUE(keptUnreadable);
}

TEST(StoreSafety, ASecondNameForTheStoreIsRefused) {
  struct Case {
    const char* name;
    std::function<std::string(const Dir&)> second;  // the other way to the same store
  };
  const Case cases[] = {
      {"a symlink",
       [](const Dir& d) {
         fs::create_symlink(d / "store.sqlite", d / "link.sqlite");
         return d / "link.sqlite";
       }},
      {"a hard link",
       [](const Dir& d) {
         fs::create_directories(d / "other");
         fs::create_hard_link(d / "store.sqlite", d / "other/store.sqlite");
         return d / "other/store.sqlite";
       }},
      {"a deleted lock file",
       [](const Dir& d) {
         fs::remove(d / "store.sqlite.lock");
         return d / "store.sqlite";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dir dir("second_name");
    KvStore first(dir / "store.sqlite");
    ASSERT_TRUE(first.set("SavesGame", "first"));
    KvStore second(c.second(dir));
    EXPECT_EQ(second.writeStatus().fault, StoreFault::OpenElsewhere);
    EXPECT_FALSE(second.set("SavesGame", "second"));
    EXPECT_EQ(first.get("SavesGame"), "first");
  }
  // A store made after the first frame takes its own lock as it is made.
  Dir dir("made_later");
  KvStore first(dir / "store.sqlite", {}, KvStore::Create::WhenAsked);
  ASSERT_TRUE(first.set("SavesGame", "first"));
  ASSERT_TRUE(first.flush());
  fs::remove(dir / "store.sqlite.lock");
  KvStore second(dir / "store.sqlite");
  EXPECT_EQ(second.writeStatus().fault, StoreFault::OpenElsewhere);

  // So does the fresh file made in place of a damaged one set aside.
  Dir damaged("renamed_aside");
  std::ofstream(damaged / "store.sqlite", std::ios::binary)
      << "SQLite format 3" << std::string(5000, '\x17');
  KvStore fresh(damaged / "store.sqlite");
  ASSERT_TRUE(fresh.setAside().has_value());
  ASSERT_TRUE(fresh.set("SavesGame", "fresh"));
  fs::remove(damaged / "store.sqlite.lock");
  KvStore again(damaged / "store.sqlite");
  EXPECT_EQ(again.writeStatus().fault, StoreFault::OpenElsewhere);
}

TEST(StoreSafety, AStoreHeldExclusivelyAtTheStartShowsTheCareerAndSavesOnceFreed) {
  Dir dir("exclusive");
  const std::string store = dir / "store.sqlite";
  {
    KvStore st(store);
    ASSERT_TRUE(st.set("SavesGame", career("Держимый", 1, 2, 3)));
  }
  // Another program holds the whole file for as long as it likes.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other,
                         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                         "INSERT INTO kv VALUES('Other', 'x'); COMMIT;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    TestGame g(1, PF_SOURCE_DATA_DIR, store);
    g.session.openMenu();
    auto& m = StartMenu::instance();
    EXPECT_EQ(m.playerName[0].text, "Держимый");
    const auto& ps = PlayerSaves::instance();
    EXPECT_EQ(ps.saveFault(), StoreFault::Locked);
    EXPECT_NE(ps.saveWarning().find(L().StoreTexts.Retry), std::string::npos);
    EXPECT_NE(m.problemText.text.find(L().SafetyTexts.FromCopy.substr(0, 20)), std::string::npos)
        << m.problemText.text;
    sqlite3_close(other);  // the other program ends
    // The file is tried again at most once a second (a day's writes come in a burst).
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    g.session.openGame();
    g.sv().namePlayer = "Свободный";
    g.daysWritten(2);
    EXPECT_EQ(PlayerSaves::instance().saveFault(), StoreFault::None);
  }
  KvStore after(store);
  Save s;
  ASSERT_TRUE(fields::fromJson(after.get("SavesGame").value_or(""), s));
  EXPECT_EQ(s.namePlayer, "Свободный");
  EXPECT_EQ(after.get("Other"), "x");  // the other program's own write stays
}

// A full disk at the start: the store sits on a small file system of its own, filled to the
// last block before the game opens it. The career shows, the menu says why it is not saved, and
// once space returns the next day's write lands in the file.
TEST(StoreSafety, AStoreOnAFullDiskAtTheStartShowsTheCareerAndSavesOnceThereIsRoom) {
  struct Watchdog {  // a hang fails the test instead of holding the run
    Watchdog() { alarm(60); }
    ~Watchdog() { alarm(0); }
  } dog;
  Dir dir("fulldisk");
  const fs::path disk = dir.path / "disk";
  fs::create_directories(disk);
  if (mount("pf-full", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") != 0)
    GTEST_SKIP() << "a small file system cannot be mounted here (" << std::strerror(errno)
                 << "): run as root to test a full disk";
  struct Unmount {
    fs::path at;
    ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
  } unmount{disk};
  const std::string store = (disk / "store.sqlite").string();
  {
    KvStore st(store);
    ASSERT_TRUE(st.set("SavesGame", career("Полный", 1, 2, 3)));
  }
  // Every block taken: a file written until the disk says no.
  const std::string filler = (disk / "filler").string();
  {
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    ASSERT_EQ(errno, ENOSPC);
    close(fd);
  }
  {
    TestGame g(1, PF_SOURCE_DATA_DIR, store);
    g.session.openMenu();
    auto& m = StartMenu::instance();
    EXPECT_EQ(m.playerName[0].text, "Полный");
    const auto& ps = PlayerSaves::instance();
    EXPECT_EQ(ps.saveFault(), StoreFault::Full) << g.engine.store.writeStatus().detail;
    EXPECT_NE(ps.saveWarning().find(L().StoreTexts.Retry), std::string::npos) << ps.saveWarning();
    g.session.openGame();
    g.sv().namePlayer = "Место";
    g.daysWritten(1);
    EXPECT_NE(PlayerSaves::instance().saveFault(), StoreFault::None);
    fs::remove(filler);  // space returns
    // The file is tried again at most once a second (a day's writes come in a burst).
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    g.daysWritten(2);
    EXPECT_EQ(PlayerSaves::instance().saveFault(), StoreFault::None) << ps.saveWarning();
  }
  KvStore after(store);
  Save s;
  ASSERT_TRUE(fields::fromJson(after.get("SavesGame").value_or(""), s));
  EXPECT_EQ(s.namePlayer, "Место");
}

TEST(StoreSafety, ATableKvWithoutItsPrimaryKeyIsSetAside) {
  Dir dir("no_primary_key");
  const std::string store = dir / "store.sqlite";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db,
               "CREATE TABLE kv(key TEXT, value TEXT); INSERT INTO kv VALUES('Language','ru_RU')",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  TestGame g(1, PF_SOURCE_DATA_DIR, store);
  ASSERT_TRUE(g.engine.store.setAside().has_value());
  EXPECT_EQ(g.engine.store.get("Language"), "ru_RU");  // its row kept all the same
  g.newCareer("Новый");
  g.session.lifecycle(Lifecycle::Quit);
  EXPECT_EQ(PlayerSaves::instance().saveFault(), StoreFault::None);
  KvStore after(dir / "store.sqlite");
}

TEST(StoreSafety, MonthBackupsAreTrimmedInTheOrderTheyWereWrittenWhenTheClockGoesBack) {
  Dir dir("clock_back");
  TestGame g(1, PF_SOURCE_DATA_DIR, dir / "store.sqlite");
  g.engine.system.overrideTime({2030, 6, 1, 12, 0, 0});
  g.newCareer("Часы");
  for (std::size_t m = 0; m < PlayerSaves::kMonthsKept; ++m) {
    g.sv().day = 1, g.sv().month = static_cast<int>(m) + 1;
    PlayerSaves::instance().storeLater();
  }
  g.engine.system.overrideTime({2020, 1, 1, 12, 0, 0});  // the machine's clock goes back
  g.sv().day = 1, g.sv().month = 9;
  PlayerSaves::instance().storeLater();
  g.engine.store.flush();
  std::vector<std::string> months;
  for (const auto& k : g.engine.store.keys())
    if (k.rfind(PlayerSaves::kMonthPrefix, 0) == 0) months.push_back(k);
  ASSERT_EQ(months.size(), PlayerSaves::kMonthsKept);
  // The newest, though its name sorts first, stays; the oldest written went.
  EXPECT_EQ(months.front().rfind(std::string(PlayerSaves::kMonthPrefix) + "20200101-120000", 0),
            0u);
}

}  // namespace
}  // namespace pf

// What comes from outside the store: special files where files should be, a store the player's
// user may not write, files beside it left by another user, the keys beside the career that fail
// to read. Nothing blocks (each case runs under an alarm), nothing is written over unread.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/data_folder.h"
#include "engine/fields.h"
#include "engine/kv_store.h"
#include "engine/system.h"
#include "events/message_log.h"
#include "events/push_sent.h"
#include "market/rating_review.h"
#include "market/reliz_game_script.h"
#include "services/cloud_slot.h"
#include "services/start_menu.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "temp_folder.h"
#include "test_game.h"

namespace pf {
namespace {

namespace fs = std::filesystem;
using test::TestGame;

// A folder anyone may enter (the permission cases run as another user).
struct Dir : test::TempFolder {
  explicit Dir(const std::string& name)
      : TempFolder("pf_outside_" + name, std::filesystem::temp_directory_path()) {}
};

// A hang fails the test instead of holding the run: the alarm ends the process.
struct Watchdog {
  explicit Watchdog(unsigned seconds) { alarm(seconds); }
  ~Watchdog() { alarm(0); }
};

TEST(OutsideFiles, SpecialFilesAreRefusedAtOnce) {
  Watchdog dog(30);
  Dir dir("special");
  struct Case {
    const char* name;
    std::function<void(const Dir&)> check;
  };
  const Case cases[] = {
      {"the cloud slot a FIFO",
       [](const Dir& d) {
         ASSERT_EQ(mkfifo((d / "Pixelforge_2.json").c_str(), 0644), 0);
         CloudSlot slot(d.path.string());
         const auto got = slot.read();
         EXPECT_TRUE(!got || got->text.empty());
       }},
      {"its conflict copy a FIFO",
       [](const Dir& d) {
         CloudSlot slot(d.path.string());
         ASSERT_TRUE(slot.write({"{\"career\":1}", "mine", 5}));
         ASSERT_EQ(mkfifo((d / "Pixelforge_2 (conflict 1).json").c_str(), 0644), 0);
         const auto got = slot.read();
         ASSERT_TRUE(got.has_value());
         EXPECT_EQ(got->text, "{\"career\":1}");
       }},
      {"the remote settings a FIFO",
       [](const Dir& d) {
         ASSERT_EQ(mkfifo((d / "remote.json").c_str(), 0644), 0);
         RemoteSettings r;
         EXPECT_FALSE(r.loadFile(d / "remote.json"));
       }},
      {"a language file a FIFO, another a device",
       [](const Dir& d) {
         fs::create_directories(d.path / "Language");
         ASSERT_EQ(mkfifo((d / "Language/en_US.json").c_str(), 0644), 0);
         fs::create_symlink("/dev/zero", d.path / "Language/ru_RU.json");
         DataFolder data(d.path.string());
         EXPECT_FALSE(data.read("Language/en_US.json").has_value());
         EXPECT_FALSE(data.read("Language/ru_RU.json").has_value());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& e : fs::directory_iterator(dir.path)) fs::remove_all(e.path());
    c.check(dir);
  }
}

// The runner reading a script without line ends (a device) stops with an error, bounded.
TEST(OutsideFiles, TheRunnerBoundsItsLines) {
  const std::string cmd = std::string("timeout 30 ") + PF_SIM_BINARY + " --data-dir " +
                          PF_SOURCE_DATA_DIR + " /dev/zero 2>&1";
  std::FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  const int status = pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 2) << out;  // 124: the timeout ended it
  EXPECT_NE(out.find("a line longer than"), std::string::npos) << out;
}

TEST(OutsideFiles, StaleUploadFilesGoAtTheNextUpload) {
  Dir dir("stale");
  std::ofstream(dir / "Pixelforge_2.json.tmp4242") << "cut short";
  std::ofstream(dir / "Pixelforge_2.json.tmpnotours") << "someone else's";
  CloudSlot slot(dir.path.string());
  ASSERT_TRUE(slot.write({"{}", "d", 1}));
  EXPECT_FALSE(fs::exists(dir / "Pixelforge_2.json.tmp4242"));
  EXPECT_TRUE(fs::exists(dir / "Pixelforge_2.json.tmpnotours"));
}

// Each damage of the reviews is kept under a key of its own, and the player is told; a value of
// the wrong kind inside them counts as damage.
TEST(OutsideFiles, DamagedReviewsAreKeptUnderDatedKeysWithANotice) {
  Dir dir("reviews");
  const std::string store = dir / "store.sqlite";
  RatingNotes notes;
  notes.devName = "Игра";
  std::string wrongKind = fields::toJson(notes);
  wrongKind.replace(wrongKind.find("\"devGenre\":-1"), 13, "\"devGenre\":\"x\"");
  const std::string broken = "{\"devName\":";
  std::vector<std::string> texts = {wrongKind, broken};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    {
      KvStore st(store);
      ASSERT_TRUE(st.set("RatingReviews", texts[i]));
    }
    TestGame g(1, PF_SOURCE_DATA_DIR, store);
    g.engine.system.overrideTime({2026, 1, 1, 10, 0, static_cast<int>(i)});
    g.newCareer("Отзывы");
    auto* releaseScript = RelizGameScript::get();
    ASSERT_NE(releaseScript, nullptr);
    EXPECT_NE(releaseScript->notesNotice, "");
    g.frames(1.0f, 3);
    bool told = false;
    for (const auto& item : PushSent::get()->smsItems)
      told = told || item.sms.infText == releaseScript->notesNotice;
    EXPECT_TRUE(told);
    g.engine.store.flush();
    std::vector<std::string> kept;
    for (const auto& k : g.engine.store.keys())
      if (k.rfind("RatingReviews.aside", 0) == 0) kept.push_back(*g.engine.store.get(k));
    ASSERT_EQ(kept.size(), i + 1);  // the earlier copy is not written over
    EXPECT_EQ(kept.back(), texts[i]);
    g.session.lifecycle(Lifecycle::Quit);
  }
}

// A message log that cannot be read at the start (its row damaged under the running game, so
// that the read fails and a write over it would not) is never written over unread: its writes
// wait until it reads, and say so.
TEST(OutsideFiles, AnUnreadMessageLogIsNeverWrittenOver) {
  Watchdog dog(60);
  Dir dir("log");
  const std::string store = dir / "store.sqlite";
  {
    KvStore st(store);
    std::string log = "{\"entries\":[";
    for (int i = 0; i < 60; ++i)
      log += std::string(i ? "," : "") +
             "{\"kind\":1,\"day\":1,\"mouth\":1,\"year\":1,\"sender\":\"S\",\"text\":\"" +
             std::string(200, 'a' + i % 26) + "\",\"amount\":\"\"}";
    ASSERT_TRUE(st.set(PlayerSaves::kLogKey, log + "]}"));
  }
  TestGame g(1, PF_SOURCE_DATA_DIR, store);
  g.newCareer("Журнал");
  g.session.lifecycle(Lifecycle::Quit);
  g.engine.store.flush();
  g.session.openMenu();
  // The log's row damaged in its record header: the value's length says more than the row
  // holds, so SQLite reports the read as corrupt, while the row itself (its cell and overflow
  // pages) stays whole and a write over it would succeed. Another program's write then makes the
  // game read the file again. The log's last write is moved from the write-ahead log first.
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  {
    std::fstream f(store, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The row's record: [header size][key's type][value's type, a varint][key][value]. Every copy
    // of it (an older one may sit on a free page); the live one is among them.
    const std::string row = std::string(PlayerSaves::kLogKey) + "{";
    std::size_t damaged = 0;
    for (std::size_t at = bytes.find(row); at != std::string::npos; at = bytes.find(row, at + 1)) {
      std::size_t first = at - 1;  // the varint's last byte; the ones before it carry the high bit
      while (static_cast<unsigned char>(bytes[first - 1]) & 0x80) --first;
      // The highest bits of the length set: far beyond the row (a one-byte type: 57 bytes).
      f.seekp(static_cast<std::streamoff>(first));
      f.put(first < at - 1 ? '\xff' : '\x7f');
      ++damaged;
    }
    ASSERT_GT(damaged, 0u);
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
  sqlite3_busy_timeout(other, 5000);
  ASSERT_EQ(sqlite3_exec(other, "INSERT INTO kv VALUES('Other', 'x')", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);
  bool failed = false;
  ASSERT_FALSE(g.engine.store.get(PlayerSaves::kLogKey, &failed).has_value());
  ASSERT_TRUE(failed);
  g.session.openGame();  // the log is read now, and cannot be
  g.days(2);
  g.session.lifecycle(Lifecycle::Quit);
  g.engine.store.flush();
  g.engine.store.get(PlayerSaves::kLogKey, &failed);
  EXPECT_TRUE(failed);  // still the stored one, not a new log written over it
}

// ---- the permission cases, as an unprivileged user ----

// Runs `body` in a child process as the user "nobody" (as this user when it is not root),
// its failed checks told on standard error; skipped with a message where no such user exists.
int asNobody(const std::function<int()>& body) {
  if (geteuid() == 0) {
    const passwd* pw = getpwnam("nobody");
    if (!pw) return 77;
    if (setgroups(0, nullptr) != 0 || setgid(pw->pw_gid) != 0 || setuid(pw->pw_uid) != 0) return 78;
  }
  alarm(60);
  return body();
}

#define CHILD_CHECK(cond)                                                     \
  do {                                                                        \
    if (!(cond)) {                                                            \
      std::fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #cond); \
      ++failed;                                                               \
    }                                                                         \
  } while (0)

bool haveNobody() { return geteuid() != 0 || getpwnam("nobody") != nullptr; }

// A folder owned by the user the child runs as.
void giveToNobody(const Dir& d) {
  if (geteuid() != 0) return;
  const passwd* pw = getpwnam("nobody");
  ASSERT_EQ(chown(d.path.c_str(), pw->pw_uid, pw->pw_gid), 0);
}

TEST(OutsideFilesAsUser, AStoreThatCannotBeWrittenRecoversWhenTheFaultEnds) {
  if (!haveNobody()) GTEST_SKIP() << "no unprivileged user to run as";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    std::function<void(const std::string&)> breakIt, mendIt;  // run as the user
    StoreFault fault;
  };
  const Case cases[] = {
      {"a read-only file", [](const std::string& s) { chmod(s.c_str(), 0444); },
       [](const std::string& s) { chmod(s.c_str(), 0644); }, StoreFault::ReadOnly},
      {"a read-only folder",
       [](const std::string& s) { chmod(fs::path(s).parent_path().c_str(), 0555); },
       [](const std::string& s) { chmod(fs::path(s).parent_path().c_str(), 0755); },
       StoreFault::ReadOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dir dir("recover");
    giveToNobody(dir);
    const std::string store = (dir.path / "game" / "store.sqlite").string();
    EXPECT_EXIT(
        _exit(asNobody([&] {
          int failed = 0;
          fs::create_directories(fs::path(store).parent_path());
          {
            KvStore st(store);
            Save s;
            s.Default();
            s.tutors[0] = true;
            s.namePlayer = "Упрямый";
            CHILD_CHECK(st.set("SavesGame", fields::toJson(s)));
          }
          c.breakIt(store);
          {
            TestGame g(1, PF_SOURCE_DATA_DIR, store);
            g.session.openMenu();
            auto& ps = PlayerSaves::instance();
            CHILD_CHECK(StartMenu::instance().playerName[0].text == "Упрямый");
            CHILD_CHECK(ps.saveFault() == c.fault);
            CHILD_CHECK(ps.saveWarning().find(L().StoreTexts.Retry) != std::string::npos);
            c.mendIt(store);
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
            g.session.openGame();
            g.sv().namePlayer = "Спасённый";
            g.daysWritten(2);
            CHILD_CHECK(PlayerSaves::instance().saveFault() == StoreFault::None);
          }
          KvStore after(store);
          CHILD_CHECK(after.get("SavesGame").value_or("").find("Спасённый") != std::string::npos);
          return failed;
        })),
        ::testing::ExitedWithCode(0), "");
  }
}

TEST(OutsideFilesAsUser, FilesOfAnotherUserBesideTheStoreAreNamed) {
  if (geteuid() != 0 || !getpwnam("nobody"))
    GTEST_SKIP() << "needs root to leave files of another user, and the user nobody";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Dir dir("side_files");
  giveToNobody(dir);
  const std::string store = dir / "store.sqlite";
  {
    KvStore st(store);
    ASSERT_TRUE(st.set("SavesGame", "{}"));
  }
  const passwd* pw = getpwnam("nobody");
  ASSERT_EQ(chown(store.c_str(), pw->pw_uid, pw->pw_gid), 0);
  // A session of root's left its shared-memory file behind, readable, not writable by others.
  std::ofstream(store + "-shm") << std::string(32768, '\0');
  chmod((store + "-shm").c_str(), 0644);
  EXPECT_EXIT(_exit(asNobody([&] {
                int failed = 0;
                {
                  TestGame g(1, PF_SOURCE_DATA_DIR, store);
                  g.session.openMenu();
                  auto& ps = PlayerSaves::instance();
                  CHILD_CHECK(ps.saveFault() == StoreFault::SideFiles);
                  CHILD_CHECK(ps.saveWarning().find(store + "-shm") != std::string::npos);
                  std::fprintf(stderr, "%s\n", ps.saveWarning().c_str());
                  // The other user's session is over and its file gone: the game saves again.
                  fs::remove(store + "-shm");
                  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
                  g.newCareer("Снова");
                  g.daysWritten(2);
                  CHILD_CHECK(PlayerSaves::instance().saveFault() == StoreFault::None);
                }
                return failed;
              })),
              ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pf

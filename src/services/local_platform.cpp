#include "services/local_platform.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/engine.h"

namespace pf {

namespace {

struct Stmt {
  sqlite3_stmt* s = nullptr;
  Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
  ~Stmt() { sqlite3_finalize(s); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  void bind(int i, const std::string& v) {
    sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  }
  void bind(int i, std::int64_t v) { sqlite3_bind_int64(s, i, v); }
  std::string text(int col) const {
    const auto* p = sqlite3_column_text(s, col);
    return p ? std::string(reinterpret_cast<const char*>(p),
                           static_cast<std::size_t>(sqlite3_column_bytes(s, col)))
             : std::string();
  }
};

// A file of the platform's at `where`, or what a connection leaves beside one. One that cannot
// be looked at counts as there.
bool anyFileAt(const std::string& where) {
  std::error_code ec;
  for (const char* side : {"", "-wal", "-journal"})
    if (std::filesystem::exists(where + side, ec) || ec) return true;
  return false;
}

// The file and the folder entry that names it, on disk: "" or why not.
std::string syncToDisk(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  for (const std::string& p : {path, folder}) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
      const std::string why = p + ": " + std::strerror(errno);
      if (fd >= 0) ::close(fd);
      return why;
    }
    ::close(fd);
  }
  return {};
}

std::string nowText() {
  const LocalTime t = Engine::exists() ? Engine::instance().system.now() : SystemInfo().now();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return buf;
}

void log(const std::string& line) {
  if (Engine::exists()) Engine::instance().log.line("LocalPlatform: " + line);
}

}  // namespace

LocalPlatform::LocalPlatform(const std::string& where) : where_(where) {
  if (where == "off") {
    problem_ = "the game services are off";
    return;
  }
  // A new file is made before the first frame: without syncs of its own, then put on disk whole
  // at the end with two, where SQLite's steps would take seven. (Opening makes the file.)
  const bool fresh = where != ":memory:" && !anyFileAt(where);
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(where.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    problem_ = db_ ? sqlite3_errmsg(db_) : "cannot open the services file";
    sqlite3_close(db_);
    db_ = nullptr;
    log("cannot open " + where + ": " + problem_);
    return;
  }
  // Never hold the frame for long behind another program that has the file locked.
  sqlite3_busy_timeout(db_, 50);
  if (fresh) exec("PRAGMA synchronous=OFF");
  if (where != ":memory:") {
    Stmt wal(db_, "PRAGMA journal_mode=WAL");
    if (wal.s) sqlite3_step(wal.s);
  }
  if (!exec("CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY, unlocked_at TEXT)") ||
      !exec("CREATE TABLE IF NOT EXISTS leaderboards(board TEXT PRIMARY KEY, score INTEGER, "
            "at TEXT)")) {
    log("cannot prepare " + where + ": " + problem_);
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  if (fresh) {
    // The tables move from the log into the file itself, which then goes to disk: a lost log
    // cannot take them along. The two syncs run beside the first frame; the first write waits
    // for them (settle).
    exec("PRAGMA wal_checkpoint(TRUNCATE)");
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    syncProblem_ = syncToDisk(where);
#else
    syncer_ = std::thread([this, where] { syncProblem_ = syncToDisk(where); });
#endif
  }
  // Scores are reported at every income: a lost last report costs nothing, a sync each time would.
  exec("PRAGMA synchronous=NORMAL");
}

void LocalPlatform::settle() {
  if (syncer_.joinable()) syncer_.join();
  if (!syncProblem_.empty())
    log("the new file may not be on disk (" + std::exchange(syncProblem_, {}) + ")");
}

LocalPlatform::~LocalPlatform() {
  settle();
  if (Engine::exists()) Engine::instance().loop.cancelOwner(this);
  sqlite3_close(db_);
}

bool LocalPlatform::exec(const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
  problem_ = err ? err : "query failed";
  sqlite3_free(err);
  return false;
}

void LocalPlatform::failed(const std::string& what) {
  problem_ = db_ ? sqlite3_errmsg(db_) : "no platform";
  log(what + ": " + problem_);
}

void LocalPlatform::later(std::function<void()> answer) {
  Engine::instance().loop.after(0, std::move(answer), this);
}

void LocalPlatform::signIn(std::function<void(bool)> done) {
  later([this, done = std::move(done)] {
    // The file must answer a read, or the platform is as good as absent (locked, not a database).
    bool ok = db_ && answerOk_;
    if (ok) {
      Stmt q(db_, "SELECT count(*) FROM achievements");
      ok = q.s && sqlite3_step(q.s) == SQLITE_ROW;
      if (!ok) failed("sign-in");
    }
    signedIn_ = ok;
    if (done) done(ok);
  });
}

std::vector<PlatformAchievement> LocalPlatform::achievements() {
  std::vector<PlatformAchievement> list;
  if (!db_) return list;
  Stmt q(db_, "SELECT id, unlocked_at FROM achievements ORDER BY id");
  if (!q.s) {
    failed("achievements");
    return list;
  }
  while (sqlite3_step(q.s) == SQLITE_ROW) list.push_back({q.text(0), true, q.text(1)});
  return list;
}

void LocalPlatform::loadAchievements(
    std::function<void(bool, std::vector<PlatformAchievement>)> done) {
  later([this, done = std::move(done)] {
    if (!signedIn_ || !db_) {
      if (done) done(false, {});
      return;
    }
    auto list = achievements();
    if (done) done(true, std::move(list));
  });
}

bool LocalPlatform::complete(const std::string& id) {
  if (!db_) return false;
  settle();
  Stmt q(db_,
         "INSERT INTO achievements(id, unlocked_at) VALUES(?1, ?2) ON CONFLICT(id) DO NOTHING");
  if (!q.s) {
    failed("unlock " + id);
    return false;
  }
  q.bind(1, id);
  q.bind(2, nowText());
  if (sqlite3_step(q.s) != SQLITE_DONE) {
    failed("unlock " + id);
    return false;
  }
  return true;
}

void LocalPlatform::unlock(const std::string& id, std::function<void(bool)> done) {
  later([this, id, done = std::move(done)] {
    const bool ok = signedIn_ && complete(id);
    if (done) done(ok);
  });
}

std::optional<PlatformScore> LocalPlatform::score(const std::string& board) {
  if (!db_) return std::nullopt;
  Stmt q(db_, "SELECT score, at FROM leaderboards WHERE board = ?1");
  if (!q.s) {
    failed("score " + board);
    return std::nullopt;
  }
  q.bind(1, board);
  if (sqlite3_step(q.s) != SQLITE_ROW) return std::nullopt;
  return PlatformScore{sqlite3_column_int64(q.s, 0), q.text(1)};
}

void LocalPlatform::loadScore(const std::string& board,
                              std::function<void(bool, std::optional<std::int64_t>)> done) {
  later([this, board, done = std::move(done)] {
    if (!signedIn_ || !db_) {
      if (done) done(false, std::nullopt);
      return;
    }
    auto s = score(board);
    if (done) done(true, s ? std::optional<std::int64_t>(s->score) : std::nullopt);
  });
}

void LocalPlatform::reportScore(const std::string& board, std::int64_t value,
                                std::function<void(bool)> done) {
  later([this, board, value, done = std::move(done)] {
    settle();
    bool ok = signedIn_ && db_;
    if (ok) {
      // The board keeps the player's best: a lower report leaves it as it is.
      Stmt q(db_,
             "INSERT INTO leaderboards(board, score, at) VALUES(?1, ?2, ?3) ON CONFLICT(board) "
             "DO UPDATE SET score = excluded.score, at = excluded.at "
             "WHERE excluded.score > leaderboards.score");
      ok = q.s != nullptr;
      if (ok) {
        q.bind(1, board);
        q.bind(2, value);
        q.bind(3, nowText());
        ok = sqlite3_step(q.s) == SQLITE_DONE;
      }
      if (!ok) failed("report to " + board);
    }
    if (done) done(ok);
  });
}

}  // namespace pf

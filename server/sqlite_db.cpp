// SQLite: WAL, synchronous=FULL (an acknowledged write survives a killed process and a lost
// machine alike), a few connections shared by the request threads. SQLite takes one writer at a
// time; writers here wait on a mutex of ours instead of spinning in SQLite's busy handler.
#include <sqlite3.h>

#include <condition_variable>
#include <mutex>

#include "db.h"

namespace pfs {

namespace {

// Goes by the first six letters alone: a statement that does not start with uppercase SELECT, such
// as the CREATE ones of schema(), counts as a write and waits for writeMutex_.
bool isRead(const std::string& sql) { return sql.rfind("SELECT", 0) == 0; }

// Lends each run() a connection from free_ and takes it back afterwards, so a connection serves
// one thread at a time. For a file, a new one is opened when none is free, and it then stays in
// the pool until the destructor closes it.
class SqliteDb final : public Db {
 public:
  explicit SqliteDb(std::string path) : path_(std::move(path)) {}
  ~SqliteDb() override {
    for (sqlite3* c : free_) sqlite3_close(c);
  }

  bool start(std::string& problem) {
    sqlite3* c = open(problem);
    if (!c) return false;
    // Goes into the pool before the first run(): with ":memory:", take() would otherwise wait for
    // a connection that never comes.
    give(c);
    for (const auto& sql : schema()) {
      Result r = run(sql, {});
      if (!r.ok) {
        problem = r.error;
        return false;
      }
    }
    return true;
  }

  Result run(const std::string& sql, const std::vector<Param>& params) override {
    Result r;
    std::string problem;
    sqlite3* c = take(problem);
    if (!c) {
      r.error = problem;
      return r;
    }
    {
      // Held until runOn() has stepped and finalized the statement. Reads skip it, since WAL lets
      // them go on beside a writer.
      std::unique_lock<std::mutex> writing(writeMutex_, std::defer_lock);
      if (!isRead(sql)) writing.lock();
      r = runOn(c, sql, params);
    }
    give(c);
    return r;
  }

  const char* engine() const override { return "sqlite"; }

 private:
  sqlite3* open(std::string& problem) {
    sqlite3* c = nullptr;
    // NOMUTEX leaves out SQLite's own lock on the connection; take() and give() keep the threads
    // apart instead.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path_.c_str(), &c, flags, nullptr) != SQLITE_OK) {
      problem = c ? sqlite3_errmsg(c) : "out of memory";
      sqlite3_close(c);
      return nullptr;
    }
    sqlite3_busy_timeout(c, 10000);  // another process on the same file (a second instance)
    Result wal = runOn(c, "PRAGMA journal_mode=WAL", {});
    const bool memory = path_ == ":memory:";
    if (!wal.ok || wal.rows.empty() || (wal.rows[0].text(0) != "wal" && !memory)) {
      problem = "the database does not take WAL mode: " + wal.error;
      sqlite3_close(c);
      return nullptr;
    }
    // Unlike WAL mode, which the file remembers, this setting belongs to one connection and has to
    // be made on each.
    runOn(c, "PRAGMA synchronous=FULL", {});
    return c;
  }

  sqlite3* take(std::string& problem) {
    {
      std::unique_lock<std::mutex> lock(poolMutex_);
      // An in-memory database lives in its one connection: callers take turns on it.
      if (path_ == ":memory:") poolFree_.wait(lock, [&] { return !free_.empty(); });
      if (!free_.empty()) {
        sqlite3* c = free_.back();
        free_.pop_back();
        return c;
      }
    }
    return open(problem);
  }

  void give(sqlite3* c) {
    {
      std::lock_guard<std::mutex> lock(poolMutex_);
      free_.push_back(c);
    }
    poolFree_.notify_one();
  }

  static Result runOn(sqlite3* c, const std::string& sql, const std::vector<Param>& params) {
    Result r;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(c, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr) !=
        SQLITE_OK) {
      r.error = sqlite3_errmsg(c);
      return r;
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
      const int at = static_cast<int>(i + 1);
      if (const auto* n = std::get_if<std::int64_t>(&params[i])) {
        sqlite3_bind_int64(st, at, *n);
      } else {
        const auto& s = std::get<std::string>(params[i]);
        // SQLITE_STATIC makes no copy: the strings in params must outlive the statement, which is
        // finalized before this method returns.
        sqlite3_bind_text(st, at, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      Row row;
      const int n = sqlite3_column_count(st);
      for (int i = 0; i < n; ++i) {
        // The type is asked before column_text, which may convert the value; column_bytes comes
        // after it and gives the length of that text.
        if (sqlite3_column_type(st, i) == SQLITE_NULL) {
          row.cols.emplace_back();
        } else {
          const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
          row.cols.emplace_back(
              std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(st, i))));
        }
      }
      r.rows.push_back(std::move(row));
    }
    // A failure midway leaves the rows read so far in r.rows with ok false, so callers must look
    // at ok first.
    r.ok = rc == SQLITE_DONE;
    if (!r.ok) r.error = sqlite3_errmsg(c);
    sqlite3_finalize(st);
    return r;
  }

  std::string path_;
  std::mutex poolMutex_;
  std::condition_variable poolFree_;
  std::vector<sqlite3*> free_;
  std::mutex writeMutex_;
};

}  // namespace

std::unique_ptr<Db> openSqlite(const std::string& path, std::string& problem) {
  auto db = std::make_unique<SqliteDb>(path);
  if (!db->start(problem)) return nullptr;
  return db;
}

}  // namespace pfs

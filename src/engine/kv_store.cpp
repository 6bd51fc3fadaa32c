#include "engine/kv_store.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace pf {

namespace {
struct Stmt {
  sqlite3_stmt* s = nullptr;
  Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
  ~Stmt() { sqlite3_finalize(s); }
  void bind(int i, const std::string& v) {
    sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  }
};
}  // namespace

KvStore::KvStore(const std::string& path) {
  if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
    error_ = db_ ? sqlite3_errmsg(db_) : "cannot open the store";
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  sqlite3_busy_timeout(db_, 2000);
  if (path != ":memory:") {
    Stmt wal(db_, "PRAGMA journal_mode=WAL");
    if (wal.s) sqlite3_step(wal.s);
  }
  sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  char* err = nullptr;
  if (sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)", nullptr,
                   nullptr, &err) != SQLITE_OK) {
    error_ = err ? err : "cannot create the table";
    sqlite3_free(err);
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

KvStore::~KvStore() {
  {
    std::lock_guard lock(queueMutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();  // the writer stores what is pending before it ends
  sqlite3_close(db_);
}

void KvStore::waitIdle() const {
  std::unique_lock lock(queueMutex_);
  wake_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void KvStore::setLater(const std::string& key, std::function<std::string()> make) {
  if (!db_) return;
  {
    std::lock_guard lock(queueMutex_);
    bool replaced = false;
    for (Deferred& d : queue_)
      if (d.key == key) d.make = std::move(make), replaced = true;
    if (!replaced) queue_.push_back(Deferred{key, std::move(make)});
    if (!writer_.joinable()) writer_ = std::thread([this] { writerLoop(); });
  }
  wake_.notify_all();
}

bool KvStore::flush() {
  std::unique_lock lock(queueMutex_);
  wake_.wait(lock, [this] { return queue_.empty() && !writing_; });
  return !std::exchange(failed_, false);
}

void KvStore::writerLoop() {
  std::unique_lock lock(queueMutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing is left to store
    Deferred job = std::move(queue_.front());
    queue_.pop_front();
    writing_ = true;
    lock.unlock();
    bool ok = false;
    try {
      ok = write(job.key, job.make());
    } catch (...) {  // a value that could not be made is a failed write, not a dead writer
    }
    lock.lock();
    if (!ok) failed_ = true;
    writing_ = false;
    wake_.notify_all();
  }
}

bool KvStore::has(const std::string& key) const { return get(key).has_value(); }

std::optional<std::string> KvStore::get(const std::string& key) const {
  if (!db_) return std::nullopt;
  waitIdle();
  std::lock_guard db(dbMutex_);
  Stmt q(db_, "SELECT value FROM kv WHERE key=?1");
  q.bind(1, key);
  if (sqlite3_step(q.s) != SQLITE_ROW) return std::nullopt;
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0));
  int n = sqlite3_column_bytes(q.s, 0);
  return std::string(text ? text : "", static_cast<std::size_t>(n));
}

bool KvStore::set(const std::string& key, const std::string& value) {
  if (!db_) return false;
  waitIdle();  // a deferred write of an older value must not land after this one
  return write(key, value);
}

bool KvStore::write(const std::string& key, const std::string& value) {
  std::lock_guard db(dbMutex_);
  Stmt q(db_,
         "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET "
         "value=excluded.value");
  q.bind(1, key);
  q.bind(2, value);
  return sqlite3_step(q.s) == SQLITE_DONE;
}

bool KvStore::del(const std::string& key) {
  if (!db_) return false;
  waitIdle();
  std::lock_guard db(dbMutex_);
  Stmt q(db_, "DELETE FROM kv WHERE key=?1");
  q.bind(1, key);
  return sqlite3_step(q.s) == SQLITE_DONE;
}

std::vector<std::string> KvStore::keys() const {
  std::vector<std::string> out;
  if (!db_) return out;
  waitIdle();
  std::lock_guard db(dbMutex_);
  Stmt q(db_, "SELECT key FROM kv ORDER BY key");
  while (sqlite3_step(q.s) == SQLITE_ROW)
    out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0)));
  return out;
}

std::string defaultStorePath() {
  namespace fs = std::filesystem;
  fs::path dir;
  if (const char* h = std::getenv("PIXELFORGE_HOME"); h && *h)
    dir = h;
  else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
    dir = fs::path(x) / "pixelforge";
  else if (const char* home = std::getenv("HOME"); home && *home)
    dir = fs::path(home) / ".local/share/pixelforge";
  else
    dir = "pixelforge";
  std::error_code ec;
  fs::create_directories(dir, ec);
  return (dir / "store.sqlite").string();
}

}  // namespace pf

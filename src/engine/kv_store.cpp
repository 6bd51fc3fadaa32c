#include "engine/kv_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "engine/json.h"
#include "engine/xdg.h"

namespace pf {

namespace {
struct Stmt {
  sqlite3_stmt* s = nullptr;
  int rc = SQLITE_OK;  // of the preparation
  Stmt(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
  ~Stmt() { sqlite3_finalize(s); }
  void bind(int i, const std::string& v) {
    sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  }
  int step() { return s ? sqlite3_step(s) : rc; }
};

StoreFault classify(int code) {
  switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return StoreFault::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreFault::Locked;
    case SQLITE_FULL:
      return StoreFault::Full;
    default:
      return StoreFault::Other;
  }
}

// SQLite reports a disk that fills while it makes its side files (the -shm's pages, the -wal's
// header) as a plain I/O error: the call's own errno tells the full disk apart.
int withFullDisk(sqlite3* db, int code) {
  if (!db || (code & 0xff) != SQLITE_IOERR) return code;
  const int e = sqlite3_system_errno(db);
  return e == ENOSPC || e == EDQUOT ? SQLITE_FULL : code;
}

std::string utcStamp() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Any file of a store at `path`: the store itself or what a connection leaves beside it. One
// that cannot be looked at counts as there.
bool anyStoreFile(const std::string& path) {
  std::error_code ec;
  for (const char* side : {"", "-wal", "-journal"})
    if (std::filesystem::exists(path + side, ec) || ec) return true;
  return false;
}

// The real path of a store: a symlink to it and the file itself are one store.
std::string realPath(const std::string& path) {
  std::error_code ec;
  auto real = std::filesystem::weakly_canonical(path, ec);
  return ec || real.empty() ? path : real.string();
}

// The stores this process has open, by device and inode: a second one on the same file is
// told so without opening the file (closing an extra descriptor of it would drop the locks
// the database holds on it for the first).
std::mutex g_openMutex;
std::set<std::pair<unsigned long, unsigned long>> g_open;

// Why the store's files refuse writing, when it is the log or shared-memory file beside it
// that belongs to another user rather than the store or its folder.
std::optional<StoreStatus> sideFilesCause(const std::string& path) {
  for (const char* side : {"-wal", "-shm"}) {
    const std::string p = path + side;
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0 && st.st_uid != ::geteuid() && ::access(p.c_str(), W_OK) != 0)
      return StoreStatus{
          StoreFault::SideFiles,
          p + " belongs to user " + std::to_string(st.st_uid) + " and cannot be written"};
  }
  return std::nullopt;
}

}  // namespace

KvStore::KvStore(const std::string& path, const std::string& stamp, Create create,
                 StoreSalvage salvage)
    : path_(path == ":memory:" ? path : realPath(path)), salvage_(std::move(salvage)) {
  sqlite3* db = nullptr;
  bool damaged = false;
  if (path == ":memory:") {
    error_ = openAt(path, db, damaged);
    db_ = db;
    return;
  }
  // One game per store: the lock is held as long as this store lives and goes with the
  // process, however it ends. The lock file covers a store not made yet; the file's own lock
  // (lockFile) covers a second name for it, a hard link, or a lock file deleted under us.
  lockFd_ = ::open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    refuse_ = {StoreFault::OpenElsewhere, "another copy of the game holds " + path_ + ".lock"};
    ::close(lockFd_);
    lockFd_ = -1;
  }
  lockFile();
  if (refuse_.fault == StoreFault::Unusable) {  // not a file a store can be kept in
    error_ = openAt(":memory:", db, damaged);
    db_ = db;
    status_ = refuse_;
    return;
  }
  // A first start has nothing to read: the rows wait in memory until the file is asked for.
  // A folder we could not even put the lock file in takes the ordinary way, which tells why.
  if (create == Create::WhenAsked && lockFd_ >= 0 && !anyStoreFile(path_)) {
    error_ = openAt(":memory:", db, damaged);
    db_ = db;
    fileWaiting_ = db != nullptr;
    return;
  }
  const std::string when = stamp.empty() ? utcStamp() : stamp;
  std::string why, copy;
  std::vector<std::pair<std::string, std::string>> rows;
  // A second game only reads: what it finds is never moved, replayed or set aside.
  if (refuse_.fault == StoreFault::None && anyStoreFile(path_)) {
    why = inspect(when, damaged, copy);
    if (!why.empty() && damaged) {
      unlockFile();
      moveAside(why, when, copy, rows);
    }
  }
  int code = SQLITE_OK;
  why = openAt(path_, db, damaged, &code);
  if (why.empty() && !rows.empty()) {
    db_ = db;
    restoreRows(rows);
  }
  if (why.empty() && fileFd_ < 0) lockFile();  // the fresh file in place of one set aside
  if (!why.empty() && refuse_.fault == StoreFault::None && !damaged && copy.empty() &&
      anyStoreFile(path_))
    copy = copyForReading();
  if (!why.empty() && refuse_.fault == StoreFault::None && !damaged && !copy.empty()) {
    // The file is there but cannot be opened to write (another program holds it, the disk is
    // full, the folder is read-only): its rows come from the copy, and the file is tried again.
    sqlite3* mem = nullptr;
    openAt(":memory:", mem, damaged);
    db_ = mem;
    restoreRows(readEveryRow(copy, {}));
    detached_ = true;
    status_ = {code == SQLITE_OK ? StoreFault::Other : classify(code), path_ + ": " + why};
    if (status_.fault == StoreFault::ReadOnly)
      if (auto side = sideFilesCause(path_)) status_ = *side;
    error_.clear();
    std::error_code ec;
    if (!tempDir_.empty()) std::filesystem::remove_all(tempDir_, ec);
    return;
  }
  if (!why.empty() && refuse_.fault == StoreFault::None) {
    // No store can live here: play on in memory, and say on every write that nothing is kept.
    refuse_ = {StoreFault::Unusable, path_ + ": " + why};
    why = openAt(":memory:", db, damaged);
  }
  db_ = db;
  error_ = why;
  std::error_code ec;
  if (!tempDir_.empty()) std::filesystem::remove_all(tempDir_, ec);
  if (refuse_.fault != StoreFault::None) {
    status_ = refuse_;
  } else if (db_ && sqlite3_db_readonly(db_, "main") == 1) {
    readOnly_ = true;
    status_ = {StoreFault::ReadOnly, path_ + " is open read-only"};
  }
  if (refuse_.fault == StoreFault::None)
    if (auto side = sideFilesCause(path_)) readOnly_ = true, status_ = *side;
}

void KvStore::lockFile() {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return;  // not made yet: the lock file stands for it
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    refuse_ = {StoreFault::Unusable, path_ + " is not a regular file"};
    return;
  }
  const std::pair<unsigned long, unsigned long> id{st.st_dev, st.st_ino};
  std::lock_guard lock(g_openMutex);
  if (g_open.count(id) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    if (refuse_.fault == StoreFault::None)
      refuse_ = {StoreFault::OpenElsewhere, "another copy of the game holds " + path_};
    return;
  }
  g_open.insert(id);
  fileFd_ = fd, fileId_ = id;
}

void KvStore::unlockFile() {
  if (fileFd_ < 0) return;
  std::lock_guard lock(g_openMutex);
  g_open.erase(fileId_);
  ::close(fileFd_);
  fileFd_ = -1;
}

void KvStore::restoreRows(const std::vector<std::pair<std::string, std::string>>& rows) {
  sqlite3* db = db_;
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  Stmt put(db,
           "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET "
           "value=excluded.value");
  for (const auto& [k, v] : rows) {
    put.bind(1, k);
    put.bind(2, v);
    put.step();
    sqlite3_reset(put.s);
  }
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::string KvStore::openAt(const std::string& path, sqlite3*& db, bool& damaged, int* code) {
  damaged = false;
  if (db) sqlite3_close(db);
  db = nullptr;
  std::string why;
  // The statements below may still be open when we give up: close_v2 lets the connection go
  // once they are finalised, where close would refuse and leave it open.
  auto fail = [&](int rc) {
    why = db ? sqlite3_errmsg(db) : "cannot open the store";
    damaged = damaged || isDamageCode(rc);
    if (code) *code = withFullDisk(db, rc);
    sqlite3_close_v2(db);
    db = nullptr;
    return why;
  };
  int rc = sqlite3_open(path.c_str(), &db);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(db, kBusyMs);
  if (path != ":memory:") {
    Stmt wal(db, "PRAGMA journal_mode=WAL");
    rc = wal.step();
    if (rc != SQLITE_ROW) return fail(rc == SQLITE_OK ? wal.rc : rc);
    why = checkStoreFile(db, damaged);
    if (!why.empty()) {
      const int last = sqlite3_errcode(db);
      const std::string keep = why;
      fail(last == SQLITE_OK || last == SQLITE_ROW || last == SQLITE_DONE ? SQLITE_ERROR : last);
      return why = keep;
    }
  }
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)", nullptr,
                    nullptr, nullptr);
  if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_READONLY) return fail(rc);
  Stmt probe(db, "SELECT key, value FROM kv LIMIT 0");
  if (probe.rc != SQLITE_OK) return fail(probe.rc);
  return {};
}

void KvStore::moveAside(const std::string& why, const std::string& stamp, const std::string& copy,
                        std::vector<std::pair<std::string, std::string>>& rows) {
  namespace fs = std::filesystem;
  SetAsideFile aside;
  aside.reason = why;
  // Every row the database still reads, then by its pages what it could not; the file read is
  // a copy when one was made, else the file itself, opened immutable: never written.
  const std::string from = copy.empty() ? path_ : copy;
  std::ifstream in(from, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string all = bytes.str();
  const std::vector<PagedRow> paged = salvageRowsPages(all);
  std::vector<std::string> hints;
  for (const auto& r : paged) hints.push_back(r.key);
  rows = readEveryRow(from, hints);
  std::set<std::string> have;
  for (const auto& r : rows) have.insert(r.first);
  // A key found by its pages alone: its longest whole value (an older one, freed by a later
  // write, may lie beside it), else the longest part of one.
  std::map<std::string, const PagedRow*> best;
  for (const auto& r : paged) {
    if (have.count(r.key)) continue;
    const PagedRow*& b = best[r.key];
    if (!b || (r.whole && !b->whole) || (r.whole == b->whole && r.value.size() > b->value.size()))
      b = &r;
  }
  for (const auto& [key, r] : best) {
    if (r->whole) {
      rows.emplace_back(key, r->value);
      have.insert(key);
    } else {
      aside.partial.push_back(*r);
    }
  }
  for (const auto& r : rows) aside.restored.push_back(r.first);
  // The owner's value (the career) that cannot be restored whole: one whole in the bytes (an
  // older copy in one page, say), else what its own pages still hold, kept as text.
  if (!salvage_.key.empty() && !have.count(salvage_.key)) {
    aside.salvage = salvageObject(all, salvage_.head);
    if (aside.salvage.empty())
      for (const auto& r : aside.partial)
        if (r.key == salvage_.key) aside.salvage = r.value;
  }
  std::string target = path_ + ".damaged-" + stamp;
  for (int n = 2; fs::exists(target); ++n)
    target = path_ + ".damaged-" + stamp + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(path_, target, ec);
  if (ec) return;  // it stays where it is: the fresh store then cannot open either
  for (const char* side : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (fs::exists(path_ + side, ignored)) fs::rename(path_ + side, target + side, ignored);
  }
  aside.path = target;
  setAside_ = std::move(aside);
}

std::string salvageObject(const std::string& bytes, std::string_view head) {
  std::string best;
  if (head.empty()) return best;
  for (auto at = bytes.find(head); at != std::string::npos; at = bytes.find(head, at + 1)) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = at; i < bytes.size(); ++i) {
      const char c = bytes[i];
      if (inString) {
        if (escaped)
          escaped = false;
        else if (c == '\\')
          escaped = true;
        else if (c == '"')
          inString = false;
        continue;
      }
      if (c == '"')
        inString = true;
      else if (c == '{' || c == '[')
        ++depth;
      else if (c == '}' || c == ']') {
        if (--depth == 0) {
          if (i + 1 - at > best.size()) best = bytes.substr(at, i + 1 - at);
          break;
        }
      } else if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r' && c != '\t') {
        break;  // not text any more: a page boundary or binary data
      }
    }
  }
  return best;
}

KvStore::~KvStore() {
  makeFileLater();  // what waits in memory is not lost on closing
  {
    std::lock_guard lock(queueMutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();  // the writer stores what is pending before it ends
  if (!threaded_) runDeferred(static_cast<std::size_t>(-1));
  sqlite3_close(db_);
  unlockFile();  // after the connection: closing the file drops the database's own locks on it
  if (lockFd_ >= 0) ::close(lockFd_);
}

void KvStore::waitIdle() const {
  // Without a writer the pending writes are made here, before the call that waits for them.
  if (!threaded_) const_cast<KvStore*>(this)->runDeferred(static_cast<std::size_t>(-1));
  std::unique_lock lock(queueMutex_);
  ++waiting_;
  wake_.wait(lock, [this] { return queue_.empty() && !writing_; });
  --waiting_;
}

void KvStore::setLater(const std::string& key, std::function<std::string()> make,
                       std::function<void(bool)> done) {
  if (!db_) {
    if (done) done(false);
    return;
  }
  {
    std::lock_guard lock(queueMutex_);
    bool replaced = false;
    for (Deferred& d : queue_)
      if (d.key == key && d.make)
        d.make = std::move(make), d.done = std::move(done), replaced = true;
    if (!replaced) queue_.push_back(Deferred{key, std::move(make), std::move(done)});
    if (threaded_ && !writer_.joinable()) writer_ = std::thread([this] { writerLoop(); });
  }
  wake_.notify_all();
}

void KvStore::trimLater(const std::string& prefix, std::size_t keep) {
  if (!db_) return;
  {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(Deferred{prefix, {}, {}, keep});
    if (threaded_ && !writer_.joinable()) writer_ = std::thread([this] { writerLoop(); });
  }
  wake_.notify_all();
}

void KvStore::trim(const std::string& prefix, std::size_t keep) {
  std::vector<std::string> found;
  {
    std::lock_guard db(dbMutex_);
    // In the order they were written, not by name: a name that holds the machine's clock
    // sorts wrong once the clock goes back.
    Stmt q(db_, "SELECT key FROM kv WHERE substr(key, 1, length(?1)) = ?1 ORDER BY rowid");
    q.bind(1, prefix);
    while (q.step() == SQLITE_ROW)
      found.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0)));
  }
  for (std::size_t i = 0; i + keep < found.size(); ++i) write(found[i], nullptr);
}

bool KvStore::flush() {
  makeFileLater();
  if (!threaded_) runDeferred(static_cast<std::size_t>(-1));
  std::unique_lock lock(queueMutex_);
  ++waiting_;
  wake_.wait(lock, [this] { return queue_.empty() && !writing_; });
  --waiting_;
  return !std::exchange(failed_, false);
}

void KvStore::writerLoop() {
  std::unique_lock lock(queueMutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing is left to store
    runFront(lock);
  }
}

void KvStore::runFront(std::unique_lock<std::mutex>& lock) {
  Deferred job = std::move(queue_.front());
  queue_.pop_front();
  writing_ = true;
  lock.unlock();
  bool ok = false;
  if (job.makeFile) {
    makeFile();
    lock.lock();
    if (fileWaiting_) failed_ = true;  // still in memory: the file could not be made
    fileWaiting_ = false;
    writing_ = false;
    wake_.notify_all();
    return;
  }
  if (!job.make) {
    trim(job.key, job.keep);
    lock.lock();
    writing_ = false;
    wake_.notify_all();
    return;
  }
  try {
    const std::string value = job.make();
    ok = write(job.key, &value);
    // Another program holds the store: try again a little later, where no frame waits (only
    // the writer thread may sleep), unless a newer value or a caller is waiting, or the store
    // is closing. On the caller the game's daily retry does it.
    for (int retry = 0; threaded_ && !ok && retry < 4; ++retry) {
      if (writeStatus().fault != StoreFault::Locked) break;
      {
        std::lock_guard q(queueMutex_);
        if (stop_ || waiting_ > 0 || !queue_.empty()) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      ok = write(job.key, &value);
    }
  } catch (...) {  // a value that could not be made is a failed write, not a dead writer
    record({StoreFault::Other, "the value of " + job.key + " could not be made"});
  }
  if (job.done) job.done(ok);
  lock.lock();
  if (!ok) failed_ = true;
  writing_ = false;
  wake_.notify_all();
}

void KvStore::makeFileLater() {
  {
    std::lock_guard lock(queueMutex_);
    if (!fileWaiting_ || fileQueued_) return;
    fileQueued_ = true;
    Deferred job;
    job.makeFile = true;
    queue_.push_back(std::move(job));
    if (threaded_ && !writer_.joinable()) writer_ = std::thread([this] { writerLoop(); });
  }
  wake_.notify_all();
}

namespace {
// Every row of `from` into `to`, in one transaction: all of them reach the file, or none.
std::string copyRows(sqlite3* from, sqlite3* to) {
  auto failed = [to] {
    std::string why = sqlite3_errmsg(to);
    sqlite3_exec(to, "ROLLBACK", nullptr, nullptr, nullptr);
    return why;
  };
  if (sqlite3_exec(to, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return sqlite3_errmsg(to);
  {
    Stmt read(from, "SELECT key, value FROM kv");
    Stmt put(to,
             "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET "
             "value=excluded.value");
    if (put.rc != SQLITE_OK) return failed();
    int rc;
    while ((rc = read.step()) == SQLITE_ROW) {
      sqlite3_bind_value(put.s, 1, sqlite3_column_value(read.s, 0));
      sqlite3_bind_value(put.s, 2, sqlite3_column_value(read.s, 1));
      if (put.step() != SQLITE_DONE) return failed();
      sqlite3_reset(put.s);
    }
    if (rc != SQLITE_DONE) {
      const std::string why =
          std::string("the rows in memory could not be read: ") + sqlite3_errmsg(from);
      failed();
      return why;
    }
  }
  if (sqlite3_exec(to, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
  return {};
}
}  // namespace

void KvStore::makeFile() {
  // The file is made and readied on a connection of its own; the callers keep the one in
  // memory until the rows are copied, which holds them off only for the copy's commit.
  sqlite3* file = nullptr;
  bool damaged = false;
  std::string why = openAt(path_, file, damaged);
  if (why.empty()) {
    std::lock_guard db(dbMutex_);
    why = copyRows(db_, file);
    if (why.empty()) {
      sqlite3_close(db_.exchange(file));
      file = nullptr;
    }
  }
  sqlite3_close(file);
  if (why.empty()) {
    fileWaiting_ = false;
    {
      std::lock_guard lock(statusMutex_);
      if (fileFd_ < 0) lockFile();  // the file is made: its own lock from now on
    }
    record({});  // the rows are on disk: a write like any other
    return;
  }
  // What was written stays in memory for this run; every later write says nothing is kept.
  StoreStatus refused{StoreFault::Unusable, path_ + ": " + why};
  {
    std::lock_guard lock(statusMutex_);
    refuse_ = refused;
  }
  record(std::move(refused));
}

void KvStore::heldElsewhere(const std::string& why) {
  StoreStatus held{StoreFault::OpenElsewhere, why};
  {
    std::lock_guard lock(statusMutex_);
    refuse_ = held;
  }
  record(std::move(held));
}

StoreStatus KvStore::refusal() const {
  std::lock_guard lock(statusMutex_);
  return refuse_;
}

void KvStore::useWriterThread(bool on) {
  std::lock_guard lock(queueMutex_);
  if (!writer_.joinable()) threaded_ = on && kHaveThreads;
}

bool KvStore::runDeferred(std::size_t max) {
  std::unique_lock lock(queueMutex_);
  if (threaded_) return !queue_.empty() || writing_;
  for (std::size_t n = 0; n < max && !queue_.empty(); ++n) runFront(lock);
  return !queue_.empty();
}

bool KvStore::has(const std::string& key) const { return get(key).has_value(); }

std::string KvStore::freeKey(const std::string& base) const {
  std::string key = base;
  for (int n = 2; has(key); ++n) key = base + "-" + std::to_string(n);
  return key;
}

std::optional<std::string> KvStore::get(const std::string& key, bool* failed) const {
  if (failed) *failed = false;
  if (!db_) {
    if (failed) *failed = true;
    return std::nullopt;
  }
  waitIdle();
  std::lock_guard db(dbMutex_);
  Stmt q(db_, "SELECT value FROM kv WHERE key=?1");
  q.bind(1, key);
  const int rc = q.step();
  if (rc != SQLITE_ROW) {
    if (failed) *failed = rc != SQLITE_DONE;
    return std::nullopt;
  }
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0));
  int n = sqlite3_column_bytes(q.s, 0);
  return std::string(text ? text : "", static_cast<std::size_t>(n));
}

bool KvStore::set(const std::string& key, const std::string& value) {
  if (!db_) return false;
  waitIdle();  // a deferred write of an older value must not land after this one
  return write(key, &value);
}

bool KvStore::del(const std::string& key) {
  if (!db_) return false;
  waitIdle();
  return write(key, nullptr);
}

bool KvStore::write(const std::string& key, const std::string* value) {
  if (StoreStatus refused = refusal(); refused.fault != StoreFault::None) {
    record(std::move(refused));
    return false;
  }
  std::lock_guard db(dbMutex_);
  if (detached_ || readOnly_) reattach();
  Stmt q(db_, value ? "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET "
                      "value=excluded.value"
                    : "DELETE FROM kv WHERE key=?1");
  q.bind(1, key);
  if (value) q.bind(2, *value);
  const int rc = q.step();
  if (detached_) {
    // Kept in memory so that the game reads what it wrote; not on disk, and said so.
    if (std::find(dirty_.begin(), dirty_.end(), key) == dirty_.end()) dirty_.push_back(key);
    record(writeStatus().fault == StoreFault::None
               ? StoreStatus{StoreFault::Other, path_ + " cannot be opened"}
               : writeStatus());
    return false;
  }
  if (rc == SQLITE_DONE) {
    record({});
    return true;
  }
  StoreStatus failed{classify(withFullDisk(db_, rc)), sqlite3_errmsg(db_)};
  if (failed.fault == StoreFault::ReadOnly)
    if (auto side = sideFilesCause(path_)) failed = *side, readOnly_ = true;
  record(std::move(failed));
  return false;
}

bool KvStore::reattach() {
  // At most once a second: a day's writes come in a burst, and each try costs a check.
  using Clock = std::chrono::steady_clock;
  const auto now = Clock::now();
  if (lastTry_ != Clock::time_point{} && now - lastTry_ < std::chrono::seconds(1)) return false;
  lastTry_ = now;
  if (sideFilesCause(path_)) return false;
  if (!detached_) {
    // A connection of this process that opened the file read-only shares its shared-memory
    // file with any new one: it goes first. The files it made beside the store took the
    // store's read-only mode; when no one else uses them they are remade.
    sqlite3_close(db_.exchange(nullptr));
    for (const char* side : {"-shm", "-wal"}) {
      const std::string p = path_ + side;
      struct stat st {};
      if (::stat(p.c_str(), &st) == 0 && st.st_uid == ::geteuid() && ::access(p.c_str(), W_OK) != 0)
        ::chmod(p.c_str(), st.st_mode | S_IWUSR);
    }
  }
  sqlite3* file = nullptr;
  bool damaged = false;
  int code = SQLITE_OK;
  const std::string why = openAt(path_, file, damaged, &code);
  if (!why.empty() || sqlite3_db_readonly(file, "main") == 1) {
    sqlite3_close(file);
    if (!detached_) {  // back to reading, as before
      sqlite3* again = nullptr;
      sqlite3_open(path_.c_str(), &again);  // read-only where it cannot be written
      sqlite3_busy_timeout(again, kBusyMs);
      db_ = again;
    }
    return false;
  }
  if (detached_) {
    // The keys written while the file could not be opened go into it; the others are as the
    // file has them.
    std::vector<std::pair<std::string, std::string>> rows;
    std::vector<std::string> gone;
    for (const auto& key : dirty_) {
      Stmt q(db_, "SELECT value FROM kv WHERE key=?1");
      q.bind(1, key);
      if (q.step() == SQLITE_ROW)
        rows.emplace_back(key,
                          std::string(reinterpret_cast<const char*>(sqlite3_column_blob(q.s, 0)),
                                      static_cast<std::size_t>(sqlite3_column_bytes(q.s, 0))));
      else
        gone.push_back(key);
    }
    sqlite3* memory = db_.exchange(file);
    restoreRows(rows);
    for (const auto& key : gone) {
      Stmt q(db_, "DELETE FROM kv WHERE key=?1");
      q.bind(1, key);
      q.step();
    }
    sqlite3_close(memory);
    dirty_.clear();
    detached_ = false;
    std::lock_guard lock(statusMutex_);
    if (fileFd_ < 0) lockFile();
  } else {
    db_ = file;
  }
  readOnly_ = false;
  return true;
}

void KvStore::record(StoreStatus status) {
  std::lock_guard lock(statusMutex_);
  status_ = std::move(status);
  ++serial_;
}

StoreStatus KvStore::writeStatus() const {
  std::lock_guard lock(statusMutex_);
  return status_;
}

unsigned KvStore::writeSerial() const {
  std::lock_guard lock(statusMutex_);
  return serial_;
}

bool KvStore::exec(const std::string& sql) {
  if (!db_) return false;
  waitIdle();
  std::lock_guard db(dbMutex_);
  return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::vector<std::string> KvStore::keys() const {
  std::vector<std::string> out;
  if (!db_) return out;
  waitIdle();
  std::lock_guard db(dbMutex_);
  Stmt q(db_, "SELECT key FROM kv ORDER BY key");
  while (q.step() == SQLITE_ROW)
    out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0)));
  return out;
}

bool isDamageCode(int code) {
  code &= 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

std::string defaultStorePath() {
  namespace fs = std::filesystem;
  fs::path dir;
  if (const char* h = std::getenv("PIXELFORGE_HOME"); h && *h)
    dir = h;
  else if (const std::string data = xdgFolder("XDG_DATA_HOME", ".local/share"); !data.empty())
    dir = fs::path(data) / "pixelforge";
  else
    dir = "pixelforge";
  std::error_code ec;
  fs::create_directories(dir, ec);
  return (dir / "store.sqlite").string();
}

}  // namespace pf

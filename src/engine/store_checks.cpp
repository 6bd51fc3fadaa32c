// Looking at a store file before any connection may write it, and reading what a damaged one
// still holds.
//
// A connection that opens a file with a log beside it replays the log into the file: a log left
// by another database (a copy put over a crashed game's files) would be written into the copy.
// So a file with a log is checked on copies first, with and without its log, and a foreign log
// is moved aside unread. A file without one is checked on a read-only connection. Either way the
// file itself is written only once it is known to be ours.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "engine/kv_store.h"

namespace pf {

namespace fs = std::filesystem;

namespace {

struct Query {
  sqlite3_stmt* s = nullptr;
  Query(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
  ~Query() { sqlite3_finalize(s); }
  int step() { return s ? sqlite3_step(s) : SQLITE_ERROR; }
  std::string text(int i) const {
    const auto* p = static_cast<const char*>(sqlite3_column_blob(s, i));
    return std::string(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(s, i)));
  }
  bool isText(int i) const {
    const int t = sqlite3_column_type(s, i);
    return t == SQLITE_TEXT || t == SQLITE_BLOB;
  }
};

std::string uriOf(const std::string& path) {
  std::string out = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "?immutable=1";
}

// The keys of the kv table of a sound copy, or why it is not sound.
struct CopyCheck {
  bool sound = false, damaged = false;
  std::string why;
  std::set<std::string> keys;
};

CopyCheck checkCopy(const std::string& path) {
  CopyCheck c;
  sqlite3* db = nullptr;
  // A copy of our own: its log is replayed into it, which is the point.
  if (const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
      rc != SQLITE_OK) {
    c.why = db ? sqlite3_errmsg(db) : "cannot open the copy";
    c.damaged = isDamageCode(rc);
    sqlite3_close(db);
    return c;
  }
  c.why = checkStoreFile(db, c.damaged);
  if (c.why.empty()) {
    Query q(db, "SELECT key FROM kv");
    int rc;
    while ((rc = q.step()) == SQLITE_ROW) c.keys.insert(q.text(0));
    if (rc != SQLITE_DONE) {
      c.why = sqlite3_errmsg(db);
      c.damaged = isDamageCode(rc);
    }
  }
  c.sound = c.why.empty();
  sqlite3_close(db);
  return c;
}

// Another connection, of any program, has the store open: it holds the shared-memory file's
// "in use" byte. Its log is its own and live; nothing of it is touched.
bool logInUse(const std::string& path) {
  const int fd = ::open((path + "-shm").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = 128;  // the byte every connection of the database's own locking holds shared
  probe.l_len = 1;
  const bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

// Another program holds the database file itself for writing (its exclusive locking mode, or
// a write under way): the locks live on the bytes the database format sets apart for them.
bool fileHeld(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock probe {};
  probe.l_type = F_RDLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = 0x40000000;  // the pending byte, then the reserved byte and the shared range
  probe.l_len = 512;
  const bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

}  // namespace

std::string checkStoreFile(sqlite3* db, bool& damaged) {
  damaged = false;
  {
    Query check(db, "PRAGMA quick_check");
    const int rc = check.step();
    if (rc != SQLITE_ROW) {
      damaged = isDamageCode(rc) || isDamageCode(sqlite3_errcode(db));
      return sqlite3_errmsg(db);
    }
    const std::string verdict = check.text(0);
    if (verdict != "ok") {
      damaged = true;
      return "damaged: " + verdict;
    }
  }
  // The layout is ours exactly: two text columns, the key the primary key, rows with ids (the
  // trims go by them). A table of that name in any other form belongs to another program.
  Query info(db, "PRAGMA table_info(kv)");
  std::vector<std::string> columns;
  int rc;
  while ((rc = info.step()) == SQLITE_ROW) {
    std::string type = info.text(2);
    std::transform(type.begin(), type.end(), type.begin(), ::toupper);
    columns.push_back(info.text(1) + " " + type + " " +
                      std::to_string(sqlite3_column_int(info.s, 5)));
  }
  if (rc != SQLITE_DONE) {
    damaged = isDamageCode(rc);
    return sqlite3_errmsg(db);
  }
  if (columns.empty()) return {};  // no table yet: a new store
  const std::vector<std::string> ours = {"key TEXT 1", "value TEXT 0"};
  Query rowid(db, "SELECT rowid FROM kv LIMIT 0");
  if (columns != ours || !rowid.s) {
    damaged = true;
    std::string found;
    for (auto& c : columns) found += (found.empty() ? "" : ", ") + c;
    return "the table kv has another layout (" + found + ")";
  }
  return {};
}

std::vector<std::pair<std::string, std::string>> readEveryRow(
    const std::string& path, const std::vector<std::string>& hints) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(uriOf(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
      SQLITE_OK) {
    sqlite3_close(db);
    return {};
  }
  std::map<std::string, std::pair<sqlite3_int64, std::string>> got;
  std::set<std::string> names(hints.begin(), hints.end());
  // A scan stops at the first page it cannot read: from both ends it reaches the rows on
  // either side of it; the index names the keys, and each is then read by itself.
  for (const char* sql : {"SELECT rowid, key, value FROM kv",
                          "SELECT rowid, key, value FROM kv ORDER BY rowid DESC"}) {
    Query q(db, sql);
    while (q.step() == SQLITE_ROW)
      if (q.isText(1) && q.isText(2))
        got.emplace(q.text(1), std::make_pair(sqlite3_column_int64(q.s, 0), q.text(2)));
  }
  for (const char* sql :
       {"SELECT key FROM kv ORDER BY key", "SELECT key FROM kv ORDER BY key DESC"}) {
    Query q(db, sql);
    while (q.step() == SQLITE_ROW) names.insert(q.text(0));
  }
  for (const auto& name : names) {
    if (got.count(name)) continue;
    Query q(db, "SELECT rowid, value FROM kv WHERE key=?1");
    sqlite3_bind_text(q.s, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    if (q.step() == SQLITE_ROW && q.isText(1))
      got.emplace(name, std::make_pair(sqlite3_column_int64(q.s, 0), q.text(1)));
  }
  sqlite3_close(db);
  // In the order they were first written, which the trims of the fresh store go by.
  std::vector<std::pair<sqlite3_int64, std::pair<std::string, std::string>>> order;
  for (auto& [k, v] : got) order.push_back({v.first, {k, std::move(v.second)}});
  std::sort(order.begin(), order.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& o : order) out.push_back(std::move(o.second));
  return out;
}

std::string KvStore::copyForReading() {
  std::error_code ec;
  if (tempDir_.empty()) {
    std::string templ = (fs::temp_directory_path(ec) / "pixelforge-store-XXXXXX").string();
    if (::mkdtemp(templ.data())) tempDir_ = templ;
  }
  if (tempDir_.empty()) return {};
  const std::string to = tempDir_ + "/read.sqlite";
  const auto opts = fs::copy_options::overwrite_existing;
  if (!fs::copy_file(path_, to, opts, ec)) return {};
  for (const char* side : {"-wal", "-journal"})
    if (fs::exists(path_ + side, ec) && !fs::copy_file(path_ + side, to + side, opts, ec))
      return {};
  return to;
}

std::string KvStore::inspect(const std::string& stamp, bool& damaged, std::string& copy) {
  damaged = false;
  std::error_code ec;
  const bool log = fs::file_size(path_ + "-wal", ec) > 0 || fs::exists(path_ + "-journal", ec);
  // A log another program is using, or a file it holds, is its own: nothing of it is touched.
  const bool live = log && (logInUse(path_) || fileHeld(path_));
  if (!log || live) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string why;
    if (rc != SQLITE_OK) {
      why = db ? sqlite3_errmsg(db) : "cannot open the store";
      damaged = isDamageCode(rc);
    } else {
      sqlite3_busy_timeout(db, kBusyMs);
      why = checkStoreFile(db, damaged);
    }
    sqlite3_close(db);
    if (why.empty() || damaged) return why;
    // It cannot be read in place (held exclusively by another program, a folder that cannot
    // take the shared-memory file): a copy may still show the career.
  }
  if (tempDir_.empty()) {
    std::string templ = (fs::temp_directory_path(ec) / "pixelforge-store-XXXXXX").string();
    if (::mkdtemp(templ.data())) tempDir_ = templ;
  }
  if (tempDir_.empty()) return "no room for a copy of the store";
  const std::string a = tempDir_ + "/alone.sqlite", b = tempDir_ + "/with-log.sqlite";
  const auto opts = fs::copy_options::overwrite_existing;
  bool copied = fs::copy_file(path_, a, opts, ec) && fs::copy_file(path_, b, opts, ec);
  for (const char* side : {"-wal", "-journal"})
    if (copied && fs::exists(path_ + side))
      copied = fs::copy_file(path_ + side, b + side, opts, ec);
  if (!copied) return "the store could not be copied: " + ec.message();
  const CopyCheck alone = checkCopy(a), withLog = checkCopy(b);
  const bool aUnderB =
      std::includes(withLog.keys.begin(), withLog.keys.end(), alone.keys.begin(), alone.keys.end());
  if (!log || live) {
    // Read from a copy because the file itself cannot be: the copy with its log is the store
    // as the other program sees it.
    copy = withLog.sound ? b : alone.sound ? a : "";
    return "cannot be opened in place";
  }
  // A log is the store's own unless replaying it breaks the store, or the file was written
  // after the log (a copy put in its place) and the log lacks keys the file holds. A crash's
  // log is never older than its file, except just after a checkpoint, when it holds nothing
  // the file does not.
  std::error_code e1, e2;
  const bool fileNewer = fs::last_write_time(path_, e1) > fs::last_write_time(path_ + "-wal", e2);
  if (withLog.sound && (!alone.sound || aUnderB || !fileNewer)) return {};  // replayed
  if (alone.sound) {
    std::string target;
    for (const char* side : {"-wal", "-journal", "-shm"}) {
      if (!fs::exists(path_ + side, ec)) continue;
      const std::string to = path_ + side + ".foreign-" + stamp;
      fs::rename(path_ + side, to, ec);
      if (ec) return "a foreign log beside the store could not be moved aside: " + ec.message();
      if (target.empty()) target = to;
    }
    logAside_ =
        SetAsideLog{target, withLog.sound ? "it holds keys the store never had" : withLog.why};
    return {};
  }
  damaged = true;
  copy = a;
  return alone.why;
}

}  // namespace pf

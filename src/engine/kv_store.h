// The persistent key-value store of strings: one SQLite table, WAL and full sync, so that a
// write is either whole on disk or not there at all.
//
// A write that the frame cannot wait for (a full sync takes milliseconds) goes through
// setLater: the store's writer thread makes the value and stores it. Every other call first
// waits for the deferred writes, so the store always reads as if each write had been made at
// once; only a kill can come between a deferred write and the disk.
//
// Nothing fails quietly: every write records its outcome (writeStatus), a store that another
// program holds is waited for only briefly (kBusyMs; the writer thread tries a few times more
// in the background), and one game at a time writes a file store: the first holds an advisory
// lock on "<file>.lock" for as long as it lives, a second one reads but refuses every write.
// A file that is not a store of ours (damaged, or a table of another layout) is moved aside
// under a dated name and a fresh store takes its place; setAside() tells what happened.
//
// Making a new store file takes several full syncs. A store opened with Create::WhenAsked whose
// file does not exist yet (a first start) begins in memory instead, and its writer makes the
// file when asked (makeFileLater: the window, once its first frame is up), at the latest when
// it is flushed or closes; what was written until then moves into the file in one transaction.
// A file that cannot be made then refuses every later write, as an unusable folder does.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct sqlite3;

namespace pf {

// Why writes do not reach the disk, in the kinds a player is told about.
enum class StoreFault {
  None,
  ReadOnly,       // the file or its folder cannot be written
  Locked,         // another program holds the store
  Full,           // the disk, or the store's size limit, is full
  OpenElsewhere,  // another copy of the game has this store open
  Unusable,       // the folder cannot hold a store: the game keeps its store in memory
  SideFiles,      // the store's -wal or -shm file belongs to another user
  Other,          // any other failure; the detail says which
};

struct StoreStatus {
  StoreFault fault = StoreFault::None;
  std::string detail;  // the database's own words, for the log
};

// A row of a store file found by following its pages rather than through the database.
struct PagedRow {
  std::string key, value;
  bool whole = false;  // every byte of the value was found
};

// The one value a store's owner cannot do without, and how to find it in a damaged file when
// its row does not read whole: by the row's key on the file's pages, or as text in the file's
// bytes that begins with `head` (a JSON object's first key). The store itself knows no key of
// the game's; whoever opens it says which (nothing is searched for without a key).
struct StoreSalvage {
  std::string key;
  std::string head;  // how the value's text begins: "{\"first\":"
};

// A damaged or foreign store file that was moved aside when the store opened. Every row that
// still reads (through the database first, by its pages second) is copied into the fresh
// store as it was; what was found only in part stays out of it.
struct SetAsideFile {
  std::string path;                   // where the old file is now
  std::string reason;                 // why it could not be used
  std::string salvage;                // the owner's value (StoreSalvage), when not restored
  std::vector<std::string> restored;  // the keys copied whole into the fresh store
  std::vector<PagedRow> partial;      // rows found only in part (not in the fresh store)
};

// The files beside a store that the store itself did not leave: a write-ahead log that does
// not belong to it is moved aside unread, never replayed into it.
struct SetAsideLog {
  std::string path;    // where the log is now
  std::string reason;  // why it was not replayed
};

class KvStore {
 public:
  static constexpr int kBusyMs = 200;  // the longest a call waits for another program's lock

  // `path` is a file (created with its folder's permissions) or ":memory:". `stamp` names a
  // set-aside file (a local date and time, "20261225-130500"); empty: the current UTC time.
  // `create`: how a file that does not exist yet is made (see the top of this file).
  // `salvage`: what a damaged file is searched for besides its rows (setAside()->salvage).
  enum class Create { Now, WhenAsked };
  explicit KvStore(const std::string& path, const std::string& stamp = {},
                   Create create = Create::Now, StoreSalvage salvage = {});
  ~KvStore();
  KvStore(const KvStore&) = delete;
  KvStore& operator=(const KvStore&) = delete;

  bool ok() const { return db_ != nullptr; }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

  bool has(const std::string& key) const;
  // `base`, or `base-2`, `base-3`... the first not in the store: a copy under it overwrites none.
  std::string freeKey(const std::string& base) const;
  // The value, or nothing when the key is absent. `failed` (when given) tells an absent key
  // from a store that could not be read.
  std::optional<std::string> get(const std::string& key, bool* failed = nullptr) const;
  bool set(const std::string& key, const std::string& value);
  bool del(const std::string& key);
  std::vector<std::string> keys() const;  // sorted

  // Stores make()'s value under `key` on the writer thread. A pending write of the same key that
  // has not started yet is replaced: the newest value wins. make() runs on the writer and must
  // not call the store. done(ok), when given, runs on the writer with the write's outcome.
  void setLater(const std::string& key, std::function<std::string()> make,
                std::function<void(bool)> done = {});
  // On the writer thread, after the writes queued before it: deletes the keys that start with
  // `prefix` beyond the `keep` last of them in the order they were first written.
  void trimLater(const std::string& prefix, std::size_t keep);
  // Where the platform has no threads (a browser build without them) deferred writes wait in
  // the queue until the main loop makes them in slices with runDeferred(); any other call
  // makes the pending ones first, so the store reads the same either way. Tests switch the
  // writer off with useWriterThread(false) before the first deferred write.
  void useWriterThread(bool on);
  bool writerThread() const { return threaded_; }
  // Without a writer thread: makes and stores up to `max` pending deferred writes on the
  // caller. True while writes are still pending (with a writer thread: still being made).
  bool runDeferred(std::size_t max = 1);
  // Waits until every deferred write is stored (the file made first, when it waits to be);
  // false when one of them failed since the last flush.
  bool flush();

  // A store that waits for its file (Create::WhenAsked on a first start): the file is made on
  // the writer, after the deferred writes queued before; every call after this one that
  // waits for the writer waits for the file too. Nothing when there is no file to wait for.
  void makeFileLater();
  // True until the waiting file is made or found impossible to make (the rows then stay in
  // memory for this run, and refusal() says why).
  bool fileWaiting() const { return fileWaiting_; }

  // The outcome of the newest write, made now or deferred. A store that refuses every write
  // (open elsewhere, unusable folder) reports that from the start.
  StoreStatus writeStatus() const;
  // Raised with each write's outcome; who shows a warning compares it with the last one seen.
  unsigned writeSerial() const;
  // A fault that refuses every write from now on (open elsewhere, an unusable folder, a file
  // that could not be made), or None.
  StoreStatus refusal() const;
  const std::optional<SetAsideFile>& setAside() const { return setAside_; }
  const std::optional<SetAsideLog>& logAside() const { return logAside_; }
  // The store's file could not be opened for writing at the start (another program holds it,
  // the disk is full, the folder is read-only): its rows were read from a copy and are kept
  // in memory; every write tries the file again, and once it opens the keys written since
  // are carried into it.
  bool detached() const { return detached_; }
  // Another copy of the game holds this store by a means the file cannot show (a browser's
  // other tab, which holds the page's lock): from now on the store reads but refuses every
  // write, as when another copy holds the lock file. `why` is for the log.
  void heldElsewhere(const std::string& why);

  // A raw statement on the connection, for tests and tools (for example "PRAGMA
  // max_page_count=N", a store whose disk is full). False when it fails.
  bool exec(const std::string& sql);

 private:
  struct Deferred {
    std::string key;
    std::function<std::string()> make;
    std::function<void(bool)> done;
    std::size_t keep = 0;   // a trim of the keys starting with `key`, when make is empty
    bool makeFile = false;  // the waiting file is made (key, make and keep unused)
  };
  // Opens `path` into `db`: "" when it is a usable store, else why not (`damaged` when the file
  // is not a store of ours, as opposed to one that cannot be opened at all).
  static std::string openAt(const std::string& path, sqlite3*& db, bool& damaged,
                            int* code = nullptr);
  // Before a connection may write the file: its soundness checked without writing it (on a
  // read-only connection, or on copies where it has a log beside it), a foreign log moved
  // aside. "" when it may be opened; else why not, with `damaged` telling a file that is no
  // store of ours. `copy` is left holding a sound or salvageable copy when one was made.
  std::string inspect(const std::string& stamp, bool& damaged, std::string& copy);
  void lockFile();    // the lock on the store file's own identity (its device and inode)
  void unlockFile();  // before it is renamed aside
  bool reattach();    // a detached or read-only store tries its file again: true when it opened
  std::string copyForReading();  // the file and its log copied to tempDir_: the copy, or ""
  void restoreRows(const std::vector<std::pair<std::string, std::string>>& rows);
  void makeFile();  // on the writer: the file, the rows moved into it, the connection swapped
  // Salvages from `copy` (or the file itself when empty), then renames the file aside.
  void moveAside(const std::string& why, const std::string& stamp, const std::string& copy,
                 std::vector<std::pair<std::string, std::string>>& rows);
  void writerLoop();
  // Makes and stores the front job; `lock` holds queueMutex_ before and after.
  void runFront(std::unique_lock<std::mutex>& lock);
  void waitIdle() const;  // until no deferred write is pending or running
  bool write(const std::string& key, const std::string* value);  // nullptr: delete
  void trim(const std::string& prefix, std::size_t keep);
  void record(StoreStatus status);

  std::atomic<sqlite3*> db_ = nullptr;  // swapped once, from memory to the made file
  std::string path_;
  StoreSalvage salvage_;
  std::string error_;
  int lockFd_ = -1;
  int fileFd_ = -1;                                       // the store file, held open for its lock
  std::pair<unsigned long, unsigned long> fileId_{0, 0};  // its device and inode, while locked
  std::string tempDir_;                              // the copies made while opening, gone after
  std::atomic<bool> detached_ = false;               // rows from a copy, in memory (see detached())
  bool readOnly_ = false;                            // the file opened read-only (under dbMutex_)
  std::vector<std::string> dirty_;                   // keys written while detached (under dbMutex_)
  std::chrono::steady_clock::time_point lastTry_{};  // the last reattach (under dbMutex_)
  std::optional<SetAsideLog> logAside_;
  std::atomic<bool> fileWaiting_ = false;  // the rows are in memory until makeFile runs
  bool fileQueued_ = false;                // makeFile is queued or done (under queueMutex_)
  std::optional<SetAsideFile> setAside_;

  mutable std::mutex dbMutex_;      // one caller at a time on the connection
  mutable std::mutex statusMutex_;  // guards the three fields below
  StoreStatus refuse_;              // a fault that refuses every write, or None
  StoreStatus status_;
  unsigned serial_ = 0;
  mutable std::mutex queueMutex_;         // guards the fields below
  mutable std::condition_variable wake_;  // work for the writer, or the writer went idle
  std::deque<Deferred> queue_;
  bool writing_ = false;  // the writer holds a job
  bool stop_ = false;
  bool failed_ = false;      // a deferred write failed since the last flush
  mutable int waiting_ = 0;  // callers waiting for the writer: it stops retrying for them
  std::thread writer_;       // started by the first deferred write
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static constexpr bool kHaveThreads = false;
#else
  static constexpr bool kHaveThreads = true;
#endif
  bool threaded_ = kHaveThreads;  // deferred writes go to the writer thread, else runDeferred
};

// Where the player's store lives: $PIXELFORGE_HOME, else $XDG_DATA_HOME/pixelforge, else
// ~/.local/share/pixelforge. The folder is created when missing.
std::string defaultStorePath();

// An SQLite result code that says the file is damaged or is no database (its extended bits
// aside), as against one that says the file could not be reached.
bool isDamageCode(int code);

// A value's text in the bytes of a damaged store: the longest balanced JSON object that
// starts with `head` (its first key). Empty when there is none.
std::string salvageObject(const std::string& bytes, std::string_view head);
// A value found by following the store's pages: the row under `key` found on the table's leaf
// pages and its overflow chain as far as the file still has it (store_salvage.cpp). The text
// may be cut short where the pages end; empty when no such row is found.
std::string salvageValuePages(const std::string& bytes, std::string_view key);
// Every row of a kv table found on the leaf pages of a store's bytes, whole or in part, in the
// order of the file (an old value freed by a later write may be found beside the new one).
std::vector<PagedRow> salvageRowsPages(const std::string& bytes);
// Every row of the kv table that the database at `path` still reads (by a scan from either
// end and by key, for the keys its index and its pages still name), opened immutable: it is
// never written. Values byte for byte.
std::vector<std::pair<std::string, std::string>> readEveryRow(const std::string& path,
                                                              const std::vector<std::string>& keys);
// "" when the connection's file is a sound store of ours, else why not: a failed check, or a
// table kv of another layout than (key TEXT PRIMARY KEY, value TEXT).
std::string checkStoreFile(sqlite3* db, bool& damaged);

}  // namespace pf

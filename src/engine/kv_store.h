// The persistent key-value store of strings: one SQLite table, WAL and full sync, so that a
// write is either whole on disk or not there at all.
//
// A write that the frame cannot wait for (a full sync takes milliseconds) goes through
// setLater: the store's writer thread makes the value and stores it. Every other call first
// waits for the deferred writes, so the store always reads as if each write had been made at
// once; only a kill can come between a deferred write and the disk.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace pf {

class KvStore {
 public:
  // `path` is a file (created with its folder's permissions) or ":memory:".
  explicit KvStore(const std::string& path);
  ~KvStore();
  KvStore(const KvStore&) = delete;
  KvStore& operator=(const KvStore&) = delete;

  bool ok() const { return db_ != nullptr; }
  const std::string& error() const { return error_; }

  bool has(const std::string& key) const;
  std::optional<std::string> get(const std::string& key) const;
  bool set(const std::string& key, const std::string& value);
  bool del(const std::string& key);
  std::vector<std::string> keys() const;  // sorted

  // Stores make()'s value under `key` on the writer thread. A pending write of the same key that
  // has not started yet is replaced: the newest value wins. make() runs on the writer and must
  // not call the store.
  void setLater(const std::string& key, std::function<std::string()> make);
  // Waits until every deferred write is stored; false when one of them failed since the last
  // flush.
  bool flush();

 private:
  struct Deferred {
    std::string key;
    std::function<std::string()> make;
  };
  void writerLoop();
  void waitIdle() const;  // until no deferred write is pending or running
  bool write(const std::string& key, const std::string& value);

  sqlite3* db_ = nullptr;
  std::string error_;
  mutable std::mutex dbMutex_;            // one caller at a time on the connection
  mutable std::mutex queueMutex_;         // guards the fields below
  mutable std::condition_variable wake_;  // work for the writer, or the writer went idle
  std::deque<Deferred> queue_;
  bool writing_ = false;  // the writer holds a job
  bool stop_ = false;
  bool failed_ = false;  // a deferred write failed since the last flush
  std::thread writer_;   // started by the first deferred write
};

// Where the player's store lives: $PIXELFORGE_HOME, else $XDG_DATA_HOME/pixelforge, else
// ~/.local/share/pixelforge. The folder is created when missing.
std::string defaultStorePath();

}  // namespace pf

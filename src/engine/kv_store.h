// The persistent key-value store of strings: one SQLite table, WAL and full sync, so that a
// write is either whole on disk or not there at all.
#pragma once

#include <optional>
#include <string>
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

 private:
  sqlite3* db_ = nullptr;
  std::string error_;
};

// Where the player's store lives: $PIXELFORGE_HOME, else $XDG_DATA_HOME/pixelforge, else
// ~/.local/share/pixelforge. The folder is created when missing.
std::string defaultStorePath();

}  // namespace pf

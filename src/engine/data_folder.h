// The read-only data folder that ships with the game (language files).
#pragma once

#include <optional>
#include <string>

namespace pf {

class DataFolder {
 public:
  static constexpr std::size_t kMaxFile = 16u << 20;  // the longest data file read
  explicit DataFolder(std::string root = {}) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }
  // The whole file at `relative` ("Language/ru_RU.json"); nothing for a missing file or for a
  // path that would leave the folder.
  std::optional<std::string> read(const std::string& relative) const;

 private:
  std::string root_;
};

// The data folder of the running program, found from the program's own file (/proc/self/exe,
// never argv[0], which may be a bare name looked up in PATH): beside it (a build folder), then
// the installed one relative to it (so a moved prefix still works), then the prefix it was
// installed to, then the source tree's, else "data".
std::string findDataDir();

// The same search from a given program file; `exe` empty skips the first two places.
std::string findDataDirFrom(const std::string& exe);

}  // namespace pf

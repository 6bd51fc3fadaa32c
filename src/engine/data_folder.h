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

// The data folder next to the executable, else the source tree's, else "data".
std::string findDataDir(const char* argv0);

}  // namespace pf

// A folder of a test's own, made empty at the start and gone with the test.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace pf::test {

struct TempFolder {
  std::filesystem::path path;
  // Under `base`: the build tree by default; the system's temporary folder where the test runs
  // a program as another user, who may not enter the build tree.
  explicit TempFolder(const std::string& name,
                      const std::filesystem::path& base = std::filesystem::current_path())
      : path(base / (name + "_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string operator/(const std::string& f) const { return (path / f).string(); }
  std::string store() const { return *this / "store.sqlite"; }
};

}  // namespace pf::test

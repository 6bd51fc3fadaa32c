#include "engine/data_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/file_read.h"

#ifndef PF_SOURCE_DATA_DIR
#define PF_SOURCE_DATA_DIR "data"
#endif

namespace pf {

std::optional<std::string> DataFolder::read(const std::string& relative) const {
  namespace fs = std::filesystem;
  fs::path rel(relative);
  if (rel.is_absolute()) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  // A language file is about 160 KB: one a hundred times that is not ours (a link to a
  // device, say), and a FIFO is never waited on.
  return readRegularFile((fs::path(root_) / rel).string(), kMaxFile);
}

std::string findDataDir(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (argv0) {
    auto exe = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
    for (auto candidate : {exe / "data", exe.parent_path() / "share/pixelforge/data"})
      if (fs::exists(candidate / "Language", ec)) return candidate.string();
  }
  if (fs::exists(fs::path(PF_SOURCE_DATA_DIR) / "Language", ec)) return PF_SOURCE_DATA_DIR;
  return "data";
}

}  // namespace pf

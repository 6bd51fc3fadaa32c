/*
 * Reads whole files from below a root folder, and picks a data folder by looking for a Language
 * entry inside each candidate.
 */
#include "engine/data_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef PF_SOURCE_DATA_DIR
#define PF_SOURCE_DATA_DIR "data"
#endif

namespace pf {

std::optional<std::string> DataFolder::read(const std::string& relative) const {
  namespace fs = std::filesystem;
  fs::path rel(relative);
  // Joining an absolute path would drop root_ altogether.
  if (rel.is_absolute()) return std::nullopt;
  // Whole parts are compared, so "a/../b" is refused while "a..b" passes.
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  std::ifstream in(fs::path(root_) / rel, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string findDataDir(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (argv0) {
    auto exe = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
    // For /opt/bin/game these are /opt/bin/data and /opt/share/pixelforge/data.
    for (auto candidate : {exe / "data", exe.parent_path() / "share/pixelforge/data"})
      if (fs::exists(candidate / "Language", ec)) return candidate.string();
  }
  if (fs::exists(fs::path(PF_SOURCE_DATA_DIR) / "Language", ec)) return PF_SOURCE_DATA_DIR;
  return "data";
}

}  // namespace pf

#include "engine/data_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/file_read.h"

#ifndef PF_SOURCE_DATA_DIR
#define PF_SOURCE_DATA_DIR "data"
#endif
// The installed data folder, relative to the installed program's folder and as an absolute
// path under the install prefix (both set by the build).
#ifndef PF_DATA_FROM_BINDIR
#define PF_DATA_FROM_BINDIR "../share/pixelforge/data"
#endif
#ifndef PF_INSTALL_DATA_DIR
#define PF_INSTALL_DATA_DIR "/usr/local/share/pixelforge/data"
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

std::string findDataDirFrom(const std::string& exe) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> candidates;
  if (!exe.empty()) {
    const fs::path dir = fs::path(exe).parent_path();
    candidates.push_back(dir / "data");
    candidates.push_back((dir / PF_DATA_FROM_BINDIR).lexically_normal());
  }
  // A build folder's program reads the source tree's texts even where the game is installed too.
  candidates.emplace_back(PF_SOURCE_DATA_DIR);
  candidates.emplace_back(PF_INSTALL_DATA_DIR);
  for (const auto& c : candidates)
    if (fs::exists(c / "Language", ec)) return c.string();
  return "data";
}

std::string findDataDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return findDataDirFrom(ec ? std::string() : exe.string());
}

}  // namespace pf

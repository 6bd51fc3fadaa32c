/*
 * Turns environment values into a folder path without touching the disk, so the folder may not
 * exist and callers must handle an empty result.
 */
#include "engine/xdg.h"

#include <cstdlib>
#include <filesystem>

namespace pf {

std::string xdgFolder(const char* variable, const char* underHome) {
  namespace fs = std::filesystem;
  if (const char* v = std::getenv(variable); v && *v && fs::path(v).is_absolute()) return v;
  if (const char* home = std::getenv("HOME"); home && *home && fs::path(home).is_absolute())
    return (fs::path(home) / underHome).string();
  return {};
}

}  // namespace pf

/*
 * Sends a line to stderr and a file when these are set, and keeps the newest 500 for searching and
 * for a file attached later.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>

namespace pf {

void Log::line(std::string text) {
  if (echo_) std::fprintf(stderr, "%s\n", text.c_str());
  if (file_) std::fprintf(file_, "%s\n", text.c_str()), std::fflush(file_);
  // Moved last, since the prints above still need `text`.
  lines_.push_back(std::move(text));
  if (lines_.size() > 500) lines_.pop_front();
}

void Log::toFile(std::FILE* file) {
  file_ = file;
  if (!file_) return;
  for (const auto& l : lines_) std::fprintf(file_, "%s\n", l.c_str());
  std::fflush(file_);
}

bool Log::contains(const std::string& text) const {
  return std::find(lines_.begin(), lines_.end(), text) != lines_.end();
}

}  // namespace pf

// Diagnostic log: lines are kept (the last few hundred), optionally echoed to stderr, and
// written to a file when the window gives it one.
#pragma once

#include <cstdio>
#include <deque>
#include <string>

namespace pf {

class Log {
 public:
  void line(std::string text);
  const std::deque<std::string>& lines() const { return lines_; }
  bool contains(const std::string& text) const;
  void echo(bool on) { echo_ = on; }
  // From now on every line also goes to `file` (nullptr: none), brought to disk as it comes;
  // the lines kept so far are written first.
  void toFile(std::FILE* file);

 private:
  std::deque<std::string> lines_;
  bool echo_ = false;
  std::FILE* file_ = nullptr;
};

}  // namespace pf

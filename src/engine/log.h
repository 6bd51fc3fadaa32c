// Diagnostic log: lines are kept (the last few hundred) and optionally echoed to stderr.
#pragma once

#include <deque>
#include <string>

namespace pf {

class Log {
 public:
  void line(std::string text);
  const std::deque<std::string>& lines() const { return lines_; }
  bool contains(const std::string& text) const;
  void echo(bool on) { echo_ = on; }

 private:
  std::deque<std::string> lines_;
  bool echo_ = false;
};

}  // namespace pf

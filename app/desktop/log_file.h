// The window's log on disk: $XDG_STATE_HOME/pixelforge/pixelforge.log (or ~/.local/state/...),
// the last few sessions, each opened by a line "== session <date> pixelforge <version>". A crash
// signal adds a short note (the version, the signal and the session record's name) before the
// program ends, so that a bug report has more than an exit code.
#pragma once

#include <cstdio>
#include <string>

namespace pf {
class Log;
}

namespace pfapp {

// The log file's path; empty when there is no state folder.
std::string logFilePath();

// The player's state folder for the game ($XDG_STATE_HOME/pixelforge); empty when none.
std::string stateFolder();

class LogFile {
 public:
  static constexpr int kSessionsKept = 4;
  static constexpr std::size_t kMostBytes = 128 * 1024;

  ~LogFile();
  // Trims the file at `path` to the last sessions, opens it for this one and hands it to `log`;
  // false (the log stays in memory) when it cannot be written.
  bool open(const std::string& path, pf::Log& log);
  // A crash signal writes its note here; `record` is the session record's file.
  void noteCrashes(const std::string& record);

 private:
  std::FILE* file_ = nullptr;
  pf::Log* log_ = nullptr;
};

// The old sessions' text cut to what is kept: the last `sessions` sessions, at most `bytes`.
std::string keptSessions(const std::string& text, int sessions, std::size_t bytes);

// `--log`: the file to standard error; 0, or 1 when there is none.
int printLog();

}  // namespace pfapp

/*
 * Keeps a trimmed log file across runs and adds a last line to it when a crash signal arrives.
 * LogFile::open() reads the old text, cuts it with keptSessions(), rewrites the file and hands the
 * stream to the log. noteCrashes() belongs after open(), because it takes the descriptor from
 * file_; without one the note goes to standard error alone. The note and descriptor are globals,
 * as a signal handler is given no object to work on.
 */
#include "desktop/log_file.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "engine/log.h"
#include "engine/system.h"
#include "engine/xdg.h"

namespace pfapp {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSessionMark = "== session ";

// What the crash handler writes: made before any crash, since a signal handler may not
// allocate or format.
char g_crashNote[1024] = {};
std::size_t g_crashSignalAt = 0;  // where the signal's number goes in the note
int g_crashFd = -1;

extern "C" void onCrash(int sig) {
  char note[sizeof g_crashNote];
  std::memcpy(note, g_crashNote, sizeof note);
  // The signal's number in two digits, in place of "??".
  note[g_crashSignalAt] = static_cast<char>('0' + sig / 10 % 10);
  note[g_crashSignalAt + 1] = static_cast<char>('0' + sig % 10);
  const std::size_t n = std::strlen(note);
  if (g_crashFd >= 0) (void)!write(g_crashFd, note, n);
  (void)!write(STDERR_FILENO, note, n);
  // With the default action back, the raised signal ends the process as if there were no handler,
  // so the parent sees the real cause. It is blocked while its handler runs and strikes on return.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

}  // namespace

std::string stateFolder() {
  const std::string state = pf::xdgFolder("XDG_STATE_HOME", ".local/state");
  return state.empty() ? std::string() : (fs::path(state) / "pixelforge").string();
}

std::string logFilePath() {
  const std::string dir = stateFolder();
  return dir.empty() ? std::string() : (fs::path(dir) / "pixelforge.log").string();
}

std::string keptSessions(const std::string& text, int sessions, std::size_t bytes) {
  // The starts of the sessions, newest last.
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < text.size();) {
    // Here at is a line's start, so the mark inside a message does not count.
    if (text.compare(at, std::strlen(kSessionMark), kSessionMark) == 0) starts.push_back(at);
    const auto nl = text.find('\n', at);
    if (nl == std::string::npos) break;
    at = nl + 1;
  }
  std::size_t from = 0;
  // sessions has to be at least 1 for this index: five sessions with a limit of 3 begin at
  // starts[2].
  if (static_cast<int>(starts.size()) > sessions) from = starts[starts.size() - sessions];
  if (text.size() - from > bytes) {
    // A session too long on its own keeps its end, from a line's start.
    from = text.size() - bytes;
    // For 100 bytes with a limit of 40, from is 60, and a newline at 65 moves it to 66. Without a
    // newline nothing is kept.
    const auto nl = text.find('\n', from);
    from = nl == std::string::npos ? text.size() : nl + 1;
  }
  return text.substr(from);
}

LogFile::~LogFile() {
  // The log lets go of the stream before it is closed, and the handler, which stays installed,
  // loses the descriptor before its number can be reused. The log has to outlive this object.
  if (log_) log_->toFile(nullptr);
  g_crashFd = -1;
  if (file_) std::fclose(file_);
}

bool LogFile::open(const std::string& path, pf::Log& log) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  std::string old;
  {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    old = ss.str();
  }
  // Room for this session: the ones before keep one place less.
  old = keptSessions(old, kSessionsKept - 1, kMostBytes / 2);
  // This empties the file, so the old text has to be read before it. It also fails if the folder
  // could not be made, which is why ec goes unchecked.
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return false;
  std::fwrite(old.data(), 1, old.size(), file_);
  char when[32] = "";
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  if (localtime_r(&now, &tm)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &tm);
  std::fprintf(file_, "%s%s pixelforge %s\n", kSessionMark, when,
               pf::SystemInfo::version().c_str());
  std::fflush(file_);
  log_ = &log;
  log.toFile(file_);
  return true;
}

void LogFile::noteCrashes(const std::string& record) {
  g_crashFd = file_ ? fileno(file_) : -1;
  const std::string head =
      std::string("== crash: pixelforge ") + pf::SystemInfo::version() + " stopped on signal ";
  const std::string tail = "; the session record: " + (record.empty() ? "none" : record) +
                           " (attach it to a bug report)\n";
  // Made before the handlers are installed, so none finds a half-written note. An overlong record
  // name is cut to fit.
  std::snprintf(g_crashNote, sizeof g_crashNote, "%s??%s", head.c_str(), tail.c_str());
  g_crashSignalAt = head.size();
  struct sigaction sa {};
  sa.sa_handler = onCrash;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) sigaction(sig, &sa, nullptr);
}

int printLog() {
  const std::string path = logFilePath();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "pixelforge: no log yet" << (path.empty() ? "" : " (" + path + ")") << "\n";
    return 1;
  }
  std::cerr << in.rdbuf();
  return 0;
}

}  // namespace pfapp

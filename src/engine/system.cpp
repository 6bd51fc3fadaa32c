/*
 * Answers questions about the device from the environment and the clock unless an override is set,
 * hands web addresses to the platform's opener, and keeps string settings in a map. Settings come
 * in through loadFile, which passes its text to loadText, or through set, the one path that runs
 * the listeners. A load merges into what is already held, so keys the new text lacks keep their
 * values.
 */
#include "engine/system.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cstdio>
#include <cstdlib>

#include "engine/file_read.h"
#include "engine/json.h"

extern char** environ;

namespace pf {

std::string SystemInfo::language() const {
  if (!language_.empty()) return language_;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) {
      std::string s(v);
      // The first variable that is set and not empty decides: LC_ALL=C gives "en" even when LANG
      // names another language.
      if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) return "en";
      return s.substr(0, s.find_first_of("_.@"));
    }
  }
  return "en";
}

std::string LocalTime::stamp() const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", year, month, day, hour, minute,
                second);
  return buf;
}

LocalTime SystemInfo::now() const {
  if (timeFixed_) return fixedTime_;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

bool Browser::acceptable(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  // Read as unsigned, bytes from 0x80 up stay above 0x21, so UTF-8 letters pass while spaces and
  // control characters are refused.
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7f) return false;
  return true;
}

void Browser::open(const std::string& url) {
  if (!acceptable(url)) return;
  opened_.push_back(url);
  if (recordOnly_) return;
#ifdef __EMSCRIPTEN__
  // In a browser the page opens it in a new tab (the address travels as data, never as code).
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
#else
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) ==
      0) {
    // Reap it later without blocking the frame: xdg-open returns at once.
    int status;
    waitpid(pid, &status, WNOHANG);
  }
#endif
}

bool RemoteSettings::loadFile(const std::string& path) {
  // No settings file is longer; a FIFO or device in its place is refused, not waited on.
  const auto text = readRegularFile(path, kMaxFile);
  return text && loadText(*text);
}

bool RemoteSettings::loadText(const std::string& json) {
  auto doc = parseJson(json);
  if (!doc.ok) return false;
  simdjson::dom::object obj;
  if (doc.root.get_object().get(obj) != simdjson::SUCCESS) return false;
  for (auto kv : obj) {
    std::string v;
    if (readString(kv.value, v)) values_[std::string(kv.key)] = v;
  }
  return true;
}

std::string RemoteSettings::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string{} : it->second;
}

void RemoteSettings::set(const std::string& key, std::string value) {
  values_[key] = std::move(value);
  // The loop runs over a copy, so a listener may call onUpdate or clearListeners without
  // invalidating the iteration.
  auto listeners = listeners_;
  for (auto& l : listeners) l();
}

std::string SystemInfo::version() { return PF_VERSION; }

}  // namespace pf

// What the device tells about itself: its language, the application's version, the local time,
// a browser, and the optional remote settings.
#pragma once

#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pf {

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::string stamp() const;  // "20261225-130500": sorts as the times do, fits a file name
};

class SystemInfo {
 public:
  // Two-letter language of the device ("ru", "be", "de"), from LC_ALL, LC_MESSAGES or LANG.
  std::string language() const;
  void overrideLanguage(std::string lang) { language_ = std::move(lang); }
  static std::string version();  // the application's version (the build's PF_VERSION)
  LocalTime now() const;
  void overrideTime(LocalTime t) { fixedTime_ = t, timeFixed_ = true; }

 private:
  std::string language_;  // empty: read the environment
  LocalTime fixedTime_;
  bool timeFixed_ = false;
};

// Opens web pages. The address goes to the opener as one argument, never through a shell, and
// only http(s) addresses are opened. Runs without a window record instead of opening.
class Browser {
 public:
  void open(const std::string& url);
  void recordOnly(bool on) { recordOnly_ = on; }
  const std::vector<std::string>& opened() const { return opened_; }
  static bool acceptable(const std::string& url);

 private:
  bool recordOnly_ = false;
  std::vector<std::string> opened_;
};

// Remote settings, read from an optional local JSON object of string values.
class RemoteSettings {
 public:
  bool loadFile(const std::string& path);  // false when missing, too long or not a JSON object
  bool loadText(const std::string& json);  // false when not a JSON object
  static constexpr std::size_t kMaxFile = 64u << 10;
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  std::string get(const std::string& key) const;
  void set(const std::string& key, std::string value);  // and tells the listeners
  void onUpdate(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void clearListeners() { listeners_.clear(); }

 private:
  std::map<std::string, std::string> values_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace pf

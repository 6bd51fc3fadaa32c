// The message log: the last SMS and news items the player was sent, newest first, each with the
// in-game date it came on. It outlives the game screen in a store key of its own, so the player
// can look back at what was said after a restart; its panel is opened from the top bar and
// filters the list by kind.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "engine/inspect.h"
#include "engine/kv_store.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

struct News;
struct SMS;

// What a logged item is about; the panel's filter picks one of them, or all.
enum class LogKind { Money = 0, Message = 1, News = 2 };

struct LogEntry {
  int kind = 0;                      // LogKind
  int day = 0, month = 0, year = 0;  // the in-game date it came on
  std::string sender;                // an SMS's sender; a newspaper article's headline
  std::string text;                  // the body as the player read it (rich text)
  std::string amount;                // an SMS's amount line (money, skill points), may be empty
  std::string lang;                  // the language it came in ("ru_RU"); empty in older logs
};

class MessageLog {
 public:
  MessageLog();  // reads the stored log
  ~MessageLog();
  static MessageLog& instance();
  static MessageLog* get();

  // ---- the list ----
  static constexpr std::size_t kKept = 200;  // the oldest beyond this go
  void addSms(const SMS& s);                 // the bonus pop-up (no text) is not kept
  void addNews(const News& n);               // kinds with nothing to read are not kept
  void add(LogEntry e);                      // on top; dated by the caller
  const std::vector<LogEntry>& entries() const { return entries_; }  // newest first

  // ---- the filter ----
  static constexpr int kAll = 0;  // 0 all; 1 + LogKind shows that kind only
  static constexpr int kFilters = 4;
  void SetFilter(int filter);  // the panel's tabs
  int filter() const { return filter_; }
  std::vector<const LogEntry*> shown() const;  // the entries the filter lets through, newest first
  static bool passes(const LogEntry& e, int filter);

  // ---- the panel ----
  void Open(int state);  // 1 opens (the game pauses while it is open), 0 closes
  ui::Panel LogPanel;
  ui::Button openButton, closeButton;       // the top bar's button, the panel's close
  std::array<ui::Button, 4> filterButtons;  // All, money, messages, news
  ui::Text titleText, emptyText;
  std::array<ui::Text, 4> filterLabels;
  ui::Text noticeText;    // the stored log could not be read: where it was kept
  ui::Text languageNote;  // shown while some entries came in another language than the current
  static std::string dateText(const LogEntry& e);

  // ---- the store ----
  // Written with the career (day changes and application events): store() now, storeLater()
  // on the store's writer thread. A failed write leaves a warning until one succeeds.
  bool store();
  void storeLater();
  void checkStore();            // once per frame: the outcome of the newest deferred write
  std::string warning() const;  // while the log is not being saved, in the player's language
  bool saving() const { return fault_ == StoreFault::None; }
  std::string json() const;  // the stored form
  // Reads a stored text; false (and the list left empty) when it does not read as a log.
  static bool parse(const std::string& text, std::vector<LogEntry>& out);

 private:
  void load();
  void noteLanguages();  // shows languageNote when an entry's language is not the current one
  // The stored log could not be read at the start: before anything is written over it, it is
  // read again and kept under a dated key. False while that cannot be done (nothing is written).
  bool keepUnread();
  void adopt(StoreFault fault, const std::string& detail);

  std::vector<LogEntry> entries_;
  int filter_ = kAll;
  bool pausedByPanel_ = false;  // the panel paused the game, so its close resumes it
  StoreFault fault_ = StoreFault::None;
  bool unread_ = false;  // the stored log is still unread: never written over
  std::mutex laterMutex_;
  StoreFault laterFault_ = StoreFault::None;
  std::string laterDetail_;
  std::atomic<unsigned> laterSerial_{0};
  unsigned laterSeen_ = 0;

  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

namespace pf {
// The stored form under the log's key: an object, so that later fields can join it.
struct StoredLog {
  std::vector<LogEntry> entries;  // newest first
};
}  // namespace pf

// clang-format off
PF_RECORD(pf::LogEntry, PF_FIELD(pf::LogEntry, kind), PF_FIELD(pf::LogEntry, day),
          PF_FIELD_AS(pf::LogEntry, month, mouth), PF_FIELD(pf::LogEntry, year),
          PF_FIELD(pf::LogEntry, sender), PF_FIELD(pf::LogEntry, text),
          PF_FIELD(pf::LogEntry, amount), PF_FIELD(pf::LogEntry, lang));
PF_RECORD(pf::StoredLog, PF_FIELD(pf::StoredLog, entries));
// clang-format on

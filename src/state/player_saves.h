// Owner of the one career record and of its place in the store ("SavesGame").
//
// A career is never lost without a word: a write that fails leaves a lasting warning (saveFault,
// saveWarning) until a later one succeeds; a stored text that cannot be read whole is kept under
// a dated backup key before anything else is written, and the player is told (problem).
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/inspect.h"
#include "engine/kv_store.h"
#include "engine/system.h"
#include "engine/ui.h"
#include "state/save.h"

namespace pf {

class PlayerSaves {
 public:
  static PlayerSaves& instance();  // created on first use: reads or creates the stored record
  static void destroy();           // with the engine
  ~PlayerSaves();                  // waits for a write-back still on its way to the store

  Save sv;  // the current career, read and changed in place by every controller

  // Reads "SavesGame" again into a new record; writes a fresh one when nothing is stored.
  void ReloadSave();
  // Shuffles the research order of the themes (once, when a new career is set up).
  void sortThemes();
  // Writes the record as it is under "SavesGame" (callers copy the live balances first).
  // False when it could not be written; the warning then shows.
  bool store();
  // The same, without making the caller wait: the record is copied now, and its JSON is made
  // and stored on the store's writer thread. The store reads as if it had been written at once.
  void storeLater();
  // Writes a key that belongs to the career beside its record (the rating reviews): a failure
  // is told like one of the record's own. False when it could not be written.
  bool storeBeside(const std::string& key, const std::string& text);
  // The same on the store's writer: its outcome is told like the record's own deferred writes
  // (checkStore). done(ok), when given, runs on the writer; with writes held it runs at once
  // with false.
  void storeBesideLater(const std::string& key, std::string text,
                        std::function<void(bool)> done = {});

  // ---- what the player is told ----
  // Once per frame: takes in the outcome of the newest write of the career and logs a change.
  void checkStore();
  // A copy of the store that the platform keeps elsewhere could not be made (the browser's
  // storage, where the store itself lives in memory): said like a failed write, until the next
  // write of the career succeeds and the copy is tried again.
  void copyElsewhereFailed(const std::string& why) { adopt({StoreFault::Other, why}); }
  StoreFault saveFault() const { return fault_; }  // None while the career is being saved
  // The lasting warning while the career is not being saved (headline, reason, when the game
  // tries again), in the player's language; empty while it is saved.
  std::string saveWarning() const;
  // The autosave mark: "saved" for a moment once a deferred write of the career lands (the
  // day's write); never while the warning shows. Kept by checkStore.
  ui::Text savedMark;
  static constexpr double kSavedMarkSeconds = 1.5;
  // What the start menu tells once: the store was set aside, the record was read only in
  // part or not at all, the career is open elsewhere. Empty when all went well.
  std::string problem() const;
  // The fields of the stored record that could not be read as they were and took their fresh
  // or nearest values (the last load's), for the start menu's notice.
  const std::vector<std::string>& resetFields() const { return resetFields_; }

  static constexpr const char* kKey = "SavesGame";
  // What the store searches a damaged file for besides its rows: the career, by its row and by
  // how its text begins (a record opens with its first field, versionSave). Every program that
  // opens the game's store passes it (Engine::Options::salvage).
  static StoreSalvage storeSalvage() { return {kKey, "{\"versionSave\":"}; }
  // The career's message log (events/message_log.h): it goes when the career is removed.
  static constexpr const char* kLogKey = "MessageLog";
  // Copies of records that could not be read whole: kAsidePrefix + a local date and time.
  // They are never overwritten; beyond kAsideKept the oldest are dropped.
  static constexpr const char* kAsidePrefix = "SavesGame.aside.";
  static constexpr std::size_t kAsideKept = 20;
  // The career as each in-game month began: kMonthPrefix + a local date and time + the
  // in-game year and month; the last kMonthsKept stay.
  static constexpr const char* kMonthPrefix = "SavesGame.month.";
  static constexpr std::size_t kMonthsKept = 5;

  // ---- backups ----
  struct Backup {
    std::string key;
    bool monthStart = false;  // else a set-aside copy
    LocalTime saved;          // when it was kept
    bool readable = false;    // the rest is known only when it reads as a career
    std::string player;
    std::int64_t money = 0;
    int day = 0, month = 0, year = 0;
  };
  std::vector<Backup> backups() const;  // newest first
  // Makes the backup under `key` the career: the current one is kept aside first. False, with
  // nothing changed, when a step fails.
  bool restore(const std::string& key);
  // Keeps the stored career under a new backup key before another takes its place (the
  // cloud's). True when it is kept, or when there is none.
  bool keepCareerAside();

 private:
  PlayerSaves();
  // Makes the whole career with the latest in-game date among the career and its copies the
  // career (the one it replaces kept aside first, unless `unreadable`: kept already). True
  // when another one took its place.
  bool takeLatestCareer(bool unreadable);
  // Keeps `text` under a new dated key; false when it could not be written.
  bool keepAside(const std::string& text, std::string& key);
  void adopt(StoreStatus status);   // the career's newest write outcome
  std::string storeNotice() const;  // the set-aside file or the refusing store, for problem()

  // The record's own notice after the last load, with the key of its copy and the reason.
  enum class Notice { None, Partial, Unreadable, AsideFailed, ReadFailed };
  Notice notice_ = Notice::None;
  std::string noticeKey_, noticeWhy_;
  std::string salvageKey_;
  std::string fromBackupKey_;  // the copy the career was taken from at the start, or empty
  bool salvageWhole_ = false;  // the salvaged text reads as a career (else only part of one)
  int monthYear_ = -1, monthMouth_ = -1;  // the month whose start was last kept  // where the
                                          // career found in a set-aside store file was kept
  std::vector<std::string> resetFields_;
  bool holdWrites_ = false;  // the stored text is neither read nor kept: never overwrite it
  StoreFault fault_ = StoreFault::None;
  std::string faultDetail_;

  // Outcomes of deferred writes, handed from the writer thread to checkStore.
  std::mutex laterMutex_;
  StoreStatus laterStatus_;
  std::atomic<unsigned> laterSerial_{0};
  unsigned laterSeen_ = 0;
  unsigned storeSeen_ = 0;  // the store's write serial when its refusal was last looked at
  double savedAt_ = -1;     // running time when a deferred write last landed (-1: none yet)

  // storeLater's copies: the newest one waiting for the writer, and the one it serialises. They
  // trade places, so after the first day both keep their capacity and a copy rarely allocates.
  std::mutex snapshotMutex_;
  Save snapshot_;
  Save writing_;
  bool snapshotNew_ = false;  // snapshot_ is newer than writing_

  Inspector table_;
  CatalogToken catalogToken_;
};

inline Save& SV() { return PlayerSaves::instance().sv; }

}  // namespace pf

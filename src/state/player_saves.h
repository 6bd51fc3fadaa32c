// Owner of the one career record and of its place in the store ("SavesGame").
#pragma once

#include <mutex>
#include <string>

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
  void SortirovkaTematika();
  // Writes the record as it is under "SavesGame" (callers copy the live balances first).
  bool store();
  // The same, without making the caller wait: the record is copied now, and its JSON is made
  // and stored on the store's writer thread. The store reads as if it had been written at once.
  void storeLater();

  // When the stored text could not be read: what the player is told. Empty otherwise.
  const std::string& problem() const { return problem_; }
  static constexpr const char* kKey = "SavesGame";
  static constexpr const char* kBackupKey = "SavesGame.unreadable";

 private:
  PlayerSaves() { ReloadSave(); }
  std::string problem_;
  // storeLater's copies: the newest one waiting for the writer, and the one it serialises. They
  // trade places, so after the first day both keep their capacity and a copy rarely allocates.
  std::mutex snapshotMutex_;
  Save snapshot_;
  Save writing_;
  bool snapshotNew_ = false;  // snapshot_ is newer than writing_
};

inline Save& SV() { return PlayerSaves::instance().sv; }

}  // namespace pf

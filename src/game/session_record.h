// The window's session record, always on: every session is written as a runner script so that a
// player's bug report can carry the script that replays it. It goes to `last-session.txt` beside
// the store (the one before is kept as `last-session.1.txt`), or to the file `--record` names.
// The file is brought to disk at each in-game day and at every application event (exit among
// them); a file that cannot be written is told in the window, and the game goes on.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "game/recorder.h"
#include "game/session.h"

namespace pf {

class SessionRecord {
 public:
  static constexpr const char* kFile = "last-session.txt";
  static constexpr const char* kPrevious = "last-session.1.txt";

  // Beside a file store; empty for a store in memory, which has no folder to hold it.
  static std::string besideStore(const std::string& storePath);

  // Opens `path` and writes the script's header (seed and the store's keys). With
  // `keepPrevious`, a record already there is first renamed to kPrevious in its folder.
  SessionRecord(Engine& engine, const std::string& path, std::uint64_t seed, bool keepPrevious);
  ~SessionRecord();
  SessionRecord(const SessionRecord&) = delete;
  SessionRecord& operator=(const SessionRecord&) = delete;

  void menu();                        // the start menu was opened
  void frame(float dt);               // before the session runs the frame
  void afterFrame(Session& session);  // a new in-game day brings the file to disk
  void lifecycle(Lifecycle event);    // recorded and brought to disk
  bool write();                       // brings the file to disk; false when it fails

  bool ok() const { return error_.empty(); }
  const std::string& path() const { return path_; }
  const std::string& error() const { return error_; }  // why the file cannot be written
  // The warning for the window while the file cannot be written, in the player's language
  // (headline, then what it means); empty while all is well.
  std::string problem() const;

 private:
  void failed(const std::string& why);

  Engine& engine_;
  std::string path_;
  std::ofstream file_;
  std::unique_ptr<Recorder> recorder_;
  std::string error_;
  int day_ = -1, month_ = -1, year_ = -1;  // the in-game date last seen
};

}  // namespace pf

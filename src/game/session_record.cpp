/*
 * Keeps a replayable script of the session on disk by passing events to a Recorder that writes
 * into this object's file stream. The Recorder exists only if the file opened, so after a failed
 * start the event methods do nothing and the stored error feeds the window's warning.
 */
#include "game/session_record.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace fs = std::filesystem;

std::string SessionRecord::besideStore(const std::string& storePath) {
  // A store at "saves/a.txt" gives "saves/last-session.txt"; a bare file name gives a path in the
  // working directory.
  if (storePath.empty() || storePath == ":memory:") return {};
  return (fs::path(storePath).parent_path() / kFile).string();
}

SessionRecord::SessionRecord(Engine& engine, const std::string& path, std::uint64_t seed,
                             bool keepPrevious)
    : engine_(engine), path_(path) {
  if (keepPrevious) {
    std::error_code ec;
    if (fs::exists(path_, ec)) {
      const fs::path previous = fs::path(path_).parent_path() / kPrevious;
      // This must come before the open below, which empties the file. Renaming replaces an older
      // kPrevious, so only one earlier session is kept.
      fs::rename(path_, previous, ec);
      // The new session still gets its record: it is the one a report needs most.
      if (ec)
        engine_.log.line("SessionRecord: the record before could not be kept as " +
                         previous.string() + " (" + ec.message() + ")");
    }
  }
  file_.open(path_, std::ios::out | std::ios::trunc);
  if (!file_) {
    failed(std::strerror(errno));
    return;
  }
  recorder_ = std::make_unique<Recorder>(engine_, file_, seed);
  // Flushed at once, so the seed and starting store are on disk even if the program stops before
  // the first day change.
  write();
}

SessionRecord::~SessionRecord() {
  if (recorder_) recorder_->flush();
  // The Recorder flushes into file_ as it is destroyed, so it has to go while the stream is still
  // open.
  recorder_.reset();
}

void SessionRecord::menu() {
  if (recorder_) recorder_->menu();
}

void SessionRecord::frame(float dt) {
  if (recorder_) recorder_->frame(dt);
}

void SessionRecord::afterFrame(Session& session) {
  if (!recorder_ || !session.game() || !ToolBox::GameActive) return;
  const Save& sv = PlayerSaves::instance().sv;
  if (sv.day == day_ && sv.month == month_ && sv.year == year_) return;
  // The first date seen only sets the baseline: from -1 to day 5 writes nothing, then day 5 to day
  // 6 writes.
  const bool first = day_ < 0;
  day_ = sv.day, month_ = sv.month, year_ = sv.year;
  if (!first) write();
}

void SessionRecord::lifecycle(Lifecycle event) {
  if (!recorder_) return;
  recorder_->lifecycle(event);
  write();
}

bool SessionRecord::write() {
  if (!recorder_) return false;
  recorder_->flush();
  if (!file_) {
    // A stream that failed once stays failed; the game goes on without a record.
    if (ok()) failed(errno ? std::strerror(errno) : "write failed");
    return false;
  }
  return true;
}

void SessionRecord::failed(const std::string& why) {
  // ok() tests for an empty error_, so a failure without a reason still needs some text here.
  error_ = why.empty() ? "write failed" : why;
  engine_.log.line("SessionRecord: " + path_ + " cannot be written (" + error_ + ")");
}

std::string SessionRecord::problem() const {
  if (ok()) return {};
  const auto& t = L().LogTexts;
  return t.RecordFailed + "\n" + fillIn(t.RecordFailedWhy, {{"path", path_}, {"why", error_}});
}

}  // namespace pf

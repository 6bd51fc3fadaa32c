// The game services of this build: a local platform kept in its own SQLite file beside the store
// (services.sqlite), or in memory. It holds what a phone platform would keep for the player: the
// achievements unlocked on it, with their times, and the player's best score on each leaderboard.
//
// It answers like a platform does: every request gets its answer on a later frame, through the
// callback given with it (on the main thread). A platform that is "off", or whose file cannot be
// opened, read or written, fails every request; the game then plays on without it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/platform.h"

struct sqlite3;

namespace pf {

class LocalPlatform final : public Platform {
 public:
  // `where`: a file, ":memory:", or "off" (no platform at all).
  explicit LocalPlatform(const std::string& where);
  ~LocalPlatform() override;
  LocalPlatform(const LocalPlatform&) = delete;
  LocalPlatform& operator=(const LocalPlatform&) = delete;

  // ---- what it is ----
  bool present() const override { return db_ != nullptr; }
  const std::string& problem() const override {
    return problem_;
  }  // why it is absent or failed last
  const std::string& where() const override { return where_; }

  // ---- requests, answered on a later frame ----
  void signIn(std::function<void(bool ok)> done) override;
  void loadAchievements(
      std::function<void(bool ok, std::vector<PlatformAchievement>)> done) override;
  void unlock(const std::string& id, std::function<void(bool ok)> done) override;
  void loadScore(const std::string& board,
                 std::function<void(bool ok, std::optional<std::int64_t> score)> done) override;
  void reportScore(const std::string& board, std::int64_t score,
                   std::function<void(bool)> done) override;

  // ---- the player's state on it ----
  bool signedIn() const override { return signedIn_; }
  // The answer sign-in requests get from now on (a player who declines answers false).
  void answerSignIn(bool ok) override { answerOk_ = ok; }
  // Read at once, for the platform's own screens and the runner.
  std::vector<PlatformAchievement> achievements() override;  // every one it knows, by id
  std::optional<PlatformScore> score(const std::string& board) override;
  // Marks an achievement unlocked, as an earlier installation did; false when it cannot.
  bool complete(const std::string& id) override;

 private:
  void later(std::function<void()> answer);  // delivers an answer on the next frame
  bool exec(const char* sql);
  void failed(const std::string& what);  // logs a failed query and keeps its reason
  void settle();  // before a write: a new file's syncs are done (and a failure of them logged)

  std::string where_;
  sqlite3* db_ = nullptr;
  std::string problem_;
  bool signedIn_ = false;
  bool answerOk_ = true;
  std::thread syncer_;       // a new file's syncs, beside the first frame
  std::string syncProblem_;  // ...and why they failed (read once syncer_ is joined)
};

}  // namespace pf

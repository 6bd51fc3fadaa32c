// What the game asks of a game-services platform, whichever answers: the local platform of
// services.sqlite (local_platform.h) or the services server (remote_platform.h). Every request
// gets its answer on a later frame, through the callback given with it, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pf {

struct PlatformAchievement {
  std::string id;
  bool completed = false;
  std::string unlockedAt;  // local time of the unlock, empty while locked
};

struct PlatformScore {
  std::int64_t score = 0;
  std::string at;  // local time it was reached
};

class Platform {
 public:
  virtual ~Platform() = default;

  // ---- what it is ----
  virtual bool present() const = 0;
  virtual const std::string& problem() const = 0;  // why it is absent or failed last
  virtual const std::string& where() const = 0;

  // ---- requests, answered on a later frame ----
  virtual void signIn(std::function<void(bool ok)> done) = 0;
  virtual void loadAchievements(
      std::function<void(bool ok, std::vector<PlatformAchievement>)> done) = 0;
  virtual void unlock(const std::string& id, std::function<void(bool ok)> done) = 0;
  virtual void loadScore(const std::string& board,
                         std::function<void(bool ok, std::optional<std::int64_t> score)> done) = 0;
  virtual void reportScore(const std::string& board, std::int64_t score,
                           std::function<void(bool)> done) = 0;

  // ---- the player's state on it ----
  virtual bool signedIn() const = 0;
  // The answer sign-in requests get from now on (a player who declines answers false).
  virtual void answerSignIn(bool ok) = 0;
  // Read at once, for the platform's own screens and the runner.
  virtual std::vector<PlatformAchievement> achievements() = 0;
  virtual std::optional<PlatformScore> score(const std::string& board) = 0;
  // Marks an achievement unlocked, as an earlier installation did; false when it cannot.
  virtual bool complete(const std::string& id) = 0;
};

}  // namespace pf

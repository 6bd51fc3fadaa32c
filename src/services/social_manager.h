// Achievements and leaderboards. Progress is counted and completed locally in the record; the
// phone platform's game services are not present here, so the player is never signed in and
// nothing is sent anywhere (the adapter keeps the place where a platform would plug in).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

struct AchievementData {
  std::string id;      // identifier at the game services
  std::int64_t steps;  // progress that completes it
};

enum class LeaderBoardType { Default = 0, Money = 1, Fans = 2 };

class SocialManager {
 public:
  static SocialManager& instance();  // created on first use
  static void destroy();

  // The only way to advance an achievement: `plus` adds, otherwise replaces the progress.
  void SetAchievment(int id, std::int64_t value, bool plus);
  void CheckAchievement();  // completes what reached its target
  void ReportLeaderboardScore(std::int64_t score, LeaderBoardType type);
  bool signedIn() const { return signedIn_; }

  std::array<AchievementData, 21> ArrayAchievement;
  std::string LaederBordMoneyGoogle = "leaderboard_rich_gamedev";
  std::string LaederBordFansGoogle = "leaderboard_famous_gamedev";

 private:
  SocialManager();
  void HandPriseFromAchievement(int id);
  bool signedIn_ = false;
};

}  // namespace pf

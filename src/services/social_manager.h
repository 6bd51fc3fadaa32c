// The game-services adapter: sign-in, achievements and leaderboards on the platform, and the
// saved-game slot. Progress is counted and completed locally in the record; the platform (here the
// local platform of services.sqlite) mirrors it while the player is signed in, and hands over what
// an earlier installation completed. The game plays in full without it.
//
// Outlives the screens: created on first use with the set-up given to configure(), destroyed with
// the session. Every platform answer arrives on a later frame, on the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "services/cloud_slot.h"
#include "services/local_platform.h"
#include "services/remote_platform.h"

namespace pf {

struct AchievementData {
  std::string id;      // identifier at the game services
  std::int64_t steps;  // progress that completes it
};

enum class LeaderBoardType { Default = 0, Money = 1, Fans = 2 };
enum class CloudSaveState { Error = 0, SaveError = 1, Success = 2 };

// Where the services live; the programs fill it from their options (services_setup.cpp).
struct ServicesSetup {
  std::string platform = ":memory:";  // services file, ":memory:", or "off"
  std::string cloudDir;               // the slot's folder; empty keeps it in memory
  bool cloudDirChosen = false;        // given on the command line: the player's choice waits
  std::string server;                 // a services server's URL: it replaces the local platform
  std::string accountFile;            // the player's account on that server (empty: in memory)
};

class SocialManager {
 public:
  static SocialManager& instance();  // created on first use
  static void destroy();
  static void configure(ServicesSetup setup);  // for the next instance

  // ---- sign-in and the platform's achievements ----
  void Auth();                 // asks the platform to sign the player in
  void AchievementLoad();      // asks for the player's achievements
  void SetAchievementCloud();  // takes over what the platform reports completed
  // The game screen opened: a player already signed in gets what the platform holds now.
  void GameScreenOpened();
  bool signedIn() const { return platform_->signedIn(); }
  // The services server, when the game plays against one (null with the local platform).
  RemotePlatform* remote() { return remote_; }
  // Plays against the server at `url` from now on (empty: the local platform again), and
  // keeps the choice in the store; false (and logged) when the store refuses it.
  bool useServer(const std::string& url);
  static constexpr const char* kServerKey = "ServicesServer";
  Platform& platform() { return *platform_; }

  // ---- achievements ----
  // The only way to advance an achievement: `plus` adds, otherwise replaces the progress.
  void SetAchievment(int id, std::int64_t value, bool plus);
  // The same progress without the check, for a caller that sets several and checks once.
  void SetAchievmentProgress(int id, std::int64_t value, bool plus);
  void CheckAchievement();  // completes what reached its target, unlocks it on the platform
  void ReportAchievemenProgress(const std::string& id);  // unlock on the platform, if signed in
  const PlatformAchievement* getAchievement(const std::string& id) const;
  const AchievementData* getAchievementData(const std::string& id) const;

  // ---- leaderboards ----
  std::string GetLeaderboardID(LeaderBoardType type) const;
  // Reported only while signed in, and only when above the player's entry on the board.
  void ReportLeaderboardScore(std::int64_t score, LeaderBoardType type);
  void ShowAchievement();  // the platform's own screens
  void ShowLeadeboard();

  // ---- the saved-game slot (social_cloud.cpp) ----
  void OpenSave(bool writing);  // read: the start menu's cloud side follows; write: upload
  std::string GetLocalPlayerSave() const;  // the text under "SavesGame"
  bool CanOpenCloudSave() const { return true; }
  CloudSlot& slot() { return slot_; }
  // The player's choice, kept in the store; false (and logged) when the store refuses it: the
  // folder then holds for this session only.
  bool setCloudFolder(const std::string& folder);
  static constexpr const char* kCloudFolderKey = "CloudFolder";

  std::array<AchievementData, 21> ArrayAchievement;
  std::map<std::string, PlatformAchievement> _achievementDict;  // by id, after a load
  std::string LaederBordMoneyGoogle = "leaderboard_rich_gamedev";
  std::string LaederBordFansGoogle = "leaderboard_famous_gamedev";
  std::string LaederBordMoneyAppStore = LaederBordMoneyGoogle;  // the same boards, not read
  std::string LaederBordFansAppStore = LaederBordFansGoogle;
  bool isWriting = false;  // the slot is opened to write (true) or to read

 private:
  // The services server at `url`, or this computer's platform when it is empty.
  void makePlatform(const std::string& url);
  SocialManager();
  void HandPriseFromAchievement(int id);
  void onAchievementsLoaded(const std::vector<PlatformAchievement>& list);
  void signInAnswered(bool ok);
  void SavedGameOpened();
  void remoteSlotOpened();  // the same on the services server
  void SaveRead(bool ok, const std::string& data);
  void onLoadPlayerSave(const std::string& save);
  void SaveUpdate(bool ok);

  std::unique_ptr<Platform> platform_;
  RemotePlatform* remote_ = nullptr;  // platform_, when it is the server
  CloudSlot slot_;
  std::set<std::string> unlocking_;  // unlocks on their way to the platform
};

}  // namespace pf

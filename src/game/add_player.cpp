/*
 * Creates the player's stats and rooms and joins them by callbacks to the clock steps, the ads,
 * the social services and the news. AdManager is fetched rather than made here, so addServices has
 * to run first; the later areas fetch PlayerStats in the same way and so depend on this function.
 */
#include "engine/engine.h"
#include "events/push_sent.h"
#include "game/game.h"
#include "game/parts.h"
#include "player/clock_steps.h"
#include "player/player_stats.h"
#include "player/room_manager.h"
#include "services/ad_manager.h"
#include "services/social_manager.h"

namespace pf {

void addPlayer(Game& g) {
  auto& stats = g.make<PlayerStats>();
  auto& room = g.make<RoomManager>();
  auto& s = g.steps();
  s.utilityBill = [&room] { room.KomunalMOney(); };
  // energy, rest, debt and the cat's prizes
  s.energyDisplay = [&stats] { stats.updateEnergy(); };
  s.restDayCharge = [&stats] { stats.MinusReloadHealth(); };
  s.bankDemand = [&stats] { stats.CreditDemand(); };
  // the rewarded video: the cat's gift and the avatar change wait for one to be ready
  auto& ad = AdManager::instance();
  s.videoReady = [&ad] { return ad.CheckReadyVideo(); };
  stats.hooks.rewardedVideoReady = [&ad] { return ad.CheckReadyVideo(); };
  stats.hooks.showRewardedVideo = [&ad](int reward) {
    // The reward id is set before the video is shown, so that it is already in place when the
    // video starts.
    ad.idReklama = reward;
    ad.ShowVideo();
  };
  stats.hooks.achievementProgress = [](int id, std::int64_t value) {
    SocialManager::instance().SetAchievmentProgress(id, value, false);
  };
  stats.hooks.achievementsCheck = [] { SocialManager::instance().CheckAchievement(); };
  stats.hooks.incomeScore = [](std::int64_t income) {
    SocialManager::instance().ReportLeaderboardScore(income, LeaderBoardType::Money);
  };
  // Opening screen 1 again destroys this Game with its PlayerStats and builds new ones, so the
  // live balances must reach the record first.
  stats.settings.hooks.reopenScreen = [&g] {
    g.writeBack();
    Engine::instance().loadScreen(1);
  };
  PushSent::instance().hooks.prize = [&stats] { stats.ReklamaPriz(); };
  PushSent::instance().hooks.showCat = [&room] { room.ActiveCat(); };
}

}  // namespace pf

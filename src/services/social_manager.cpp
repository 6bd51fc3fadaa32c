#include "services/social_manager.h"

#include <memory>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {
std::unique_ptr<SocialManager> g_social;
}

SocialManager& SocialManager::instance() {
  if (!g_social) g_social.reset(new SocialManager());
  return *g_social;
}

void SocialManager::destroy() { g_social.reset(); }

SocialManager::SocialManager() {
  const std::int64_t targets[21] = {30000,    100000,   250000, 500000,  1000000, 5000000, 1,
                                    5,        3,        1,      1000000, 100,     1000,    50000,
                                    10000000, 58000000, 1,      1,       1,       1,       1};
  for (int i = 0; i < 21; ++i)
    ArrayAchievement[static_cast<std::size_t>(i)] = {
        i == 0 ? "achievement" : "achievement_" + std::to_string(i + 1), targets[i]};
}

void SocialManager::SetAchievment(int id, std::int64_t value, bool plus) {
  auto& list = SV().unlockAchivment;
  if (id < 0 || static_cast<std::size_t>(id) >= list.size()) return;
  auto& a = list[static_cast<std::size_t>(id)];
  if (!a.Comleted) {
    if (plus) {
      if (__builtin_add_overflow(a.Vaule, value, &a.Vaule)) a.Vaule = INT64_MAX;
    } else {
      a.Vaule = value;
    }
  }
  CheckAchievement();
}

void SocialManager::CheckAchievement() {
  auto& list = SV().unlockAchivment;
  for (std::size_t i = 0; i < ArrayAchievement.size() && i < list.size(); ++i) {
    auto& a = list[i];
    if (!a.Comleted && a.Vaule >= ArrayAchievement[i].steps) {
      a.Comleted = true;
      HandPriseFromAchievement(static_cast<int>(i));
      if (auto* p = PushSent::get())
        p->SetSMS("Leader.TOP", L().Messages.Events.NewAchievement, "", 0, 5.0f);
    }
    // Unlocking on the platform needs a signed-in player; there is no platform here.
  }
}

void SocialManager::HandPriseFromAchievement(int id) {
  if (id != 17) return;
  Save& sv = SV();
  sv.songDT = true;
  if (auto* p = PushSent::get())
    p->SetNews(2, "", fillIn(L().Messages.Events.RadioPrize, {{"name", sv.namePlayer}}), 0, 1, 2,
               0);
}

void SocialManager::ReportLeaderboardScore(std::int64_t score, LeaderBoardType type) {
  if (!signedIn_) return;
  Engine::instance().log.line("Leaderboard " + std::to_string(static_cast<int>(type)) + ": " +
                              std::to_string(score));
}

}  // namespace pf

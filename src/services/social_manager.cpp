/*
 * Tracks achievement progress in the save record and mirrors it, along with leaderboard scores, to
 * the platform in use. A successful sign-in starts a load, whose answer rebuilds _achievementDict;
 * completions found there are carried into the record, and CheckAchievement then completes what
 * reached its target and sends the unlocks the platform still lacks. Completing works without a
 * sign-in, while sending needs one. configure() must come before the first instance(), because the
 * constructor reads the set-up.
 */
#include "services/social_manager.h"

#include <memory>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "services/platform_screen.h"
#include "services/start_menu.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {
std::unique_ptr<SocialManager> g_social;
ServicesSetup g_setup;

void log(const std::string& line) { Engine::instance().log.line("SocialManager: " + line); }
}  // namespace

SocialManager& SocialManager::instance() {
  if (!g_social) g_social.reset(new SocialManager());
  return *g_social;
}

void SocialManager::destroy() {
  // OpenSave queues a loop callback that captures the manager, so its pending work is cancelled
  // before the object goes.
  if (g_social && Engine::exists()) Engine::instance().loop.cancelOwner(g_social.get());
  g_social.reset();
}

void SocialManager::configure(ServicesSetup setup) { g_setup = std::move(setup); }

SocialManager::SocialManager() {
  const std::int64_t targets[21] = {30000,    100000,   250000, 500000,  1000000, 5000000, 1,
                                    5,        3,        1,      1000000, 100,     1000,    50000,
                                    10000000, 58000000, 1,      1,       1,       1,       1};
  // The index ties a target to the record's achievementUnlocked entry, so the order must stay.
  // Index 0 is "achievement", index 1 is "achievement_2" with target 100000, and index 20 is
  // "achievement_21".
  for (int i = 0; i < 21; ++i)
    ArrayAchievement[static_cast<std::size_t>(i)] = {
        i == 0 ? "achievement" : "achievement_" + std::to_string(i + 1), targets[i]};
  // The server given on the command line, or the one the player chose on the settings panel.
  std::string server = g_setup.server;
  if (server.empty())
    if (auto chosen = Engine::instance().store.get(kServerKey); chosen) server = *chosen;
  makePlatform(server);
  std::string folder = g_setup.cloudDir;
  // A folder the player chose on the settings panel, unless this run was given one.
  if (!g_setup.cloudDirChosen)
    if (auto chosen = Engine::instance().store.get(kCloudFolderKey); chosen && !chosen->empty())
      folder = *chosen;
  slot_.setFolder(folder);
}

void SocialManager::makePlatform(const std::string& url) {
  if (url.empty()) {
    remote_ = nullptr;
    platform_ = std::make_unique<LocalPlatform>(g_setup.platform);
    return;
  }
  auto remote = std::make_unique<RemotePlatform>(url, g_setup.accountFile);
  // The plain pointer stays valid after the move, since only ownership passes to platform_; both
  // must change together.
  remote_ = remote.get();
  platform_ = std::move(remote);
}

bool SocialManager::useServer(const std::string& url) {
  auto& st = Engine::instance().store;
  const bool kept = url.empty() ? st.del(kServerKey) : st.set(kServerKey, url);
  if (!kept) log("the server choice could not be stored (" + st.writeStatus().detail + ")");
  // Must precede makePlatform, which destroys the old platform: work queued under its address
  // would otherwise outlive it.
  Engine::instance().loop.cancelOwner(platform_.get());
  makePlatform(url);
  _achievementDict.clear();
  // An id left here from the old platform would block later unlocks of that achievement, as only
  // an answer or a new load removes it.
  unlocking_.clear();
  return kept;
}

// ---- sign-in and loading ----

void SocialManager::Auth() {
  platform_->signIn([this](bool ok) { signInAnswered(ok); });
}

void SocialManager::signInAnswered(bool ok) {
  log(ok ? "signed in" : "sign-in failed: " + platform_->problem());
  if (ok)
    AchievementLoad();
  else
    onAchievementsLoaded({});
  // Whoever shows the connection shows the answer now, not the state before the request.
  if (auto* ps = PlayerStats::get()) ps->UpdateSettingPanel();
  if (auto* pscreen = PlatformScreen::get()) pscreen->Refresh();
  if (auto* menu = StartMenu::get()) menu->SignInAnswered();
}

void SocialManager::AchievementLoad() {
  platform_->loadAchievements([this](bool ok, std::vector<PlatformAchievement> list) {
    if (!ok) log("achievements not loaded: " + platform_->problem());
    onAchievementsLoaded(list);
  });
}

void SocialManager::onAchievementsLoaded(const std::vector<PlatformAchievement>& list) {
  _achievementDict.clear();
  unlocking_.clear();
  for (const auto& a : list) _achievementDict[a.id] = a;
  // Ids the platform did not list get an uncompleted entry, so after a load, even an empty one
  // from a failed sign-in, each id in ArrayAchievement can be found.
  for (const auto& d : ArrayAchievement)
    if (!_achievementDict.count(d.id))
      _achievementDict[d.id] = PlatformAchievement{d.id, false, {}};
  if (signedIn()) SetAchievementCloud();
}

void SocialManager::SetAchievementCloud() {
  // On the start menu there is no career screen to receive them; the game screen asks again.
  if (StartMenu::get()) return;
  Save& sv = SV();
  if (sv.tutors.empty() || !sv.tutors[0]) return;  // a career first
  auto& list = sv.achievementUnlocked;
  for (std::size_t i = 0; i < ArrayAchievement.size() && i < list.size(); ++i) {
    const auto* p = getAchievement(ArrayAchievement[i].id);
    // Only the progress is raised, not the completed flag, so that CheckAchievement still gives
    // the prize and the message. For achievement_2 the value becomes 100000, which meets its
    // target.
    if (p && p->completed && !list[i].completed) list[i].value = ArrayAchievement[i].steps;
  }
  CheckAchievement();
}

void SocialManager::GameScreenOpened() {
  if (signedIn()) AchievementLoad();
}

// ---- achievements ----

void SocialManager::SetAchievment(int id, std::int64_t value, bool plus) {
  SetAchievmentProgress(id, value, plus);
  CheckAchievement();
}

void SocialManager::SetAchievmentProgress(int id, std::int64_t value, bool plus) {
  auto& list = SV().achievementUnlocked;
  if (id < 0 || static_cast<std::size_t>(id) >= list.size()) return;
  auto& a = list[static_cast<std::size_t>(id)];
  if (!a.completed) {
    if (plus) {
      // The builtin stores the wrapped sum even when it reports overflow, so the value has to be
      // replaced here.
      if (__builtin_add_overflow(a.value, value, &a.value)) a.value = INT64_MAX;
    } else {
      a.value = value;
    }
  }
}

void SocialManager::CheckAchievement() {
  auto& list = SV().achievementUnlocked;
  for (std::size_t i = 0; i < ArrayAchievement.size() && i < list.size(); ++i) {
    auto& a = list[i];
    if (!a.completed && a.value >= ArrayAchievement[i].steps) {
      a.completed = true;
      HandPriseFromAchievement(static_cast<int>(i));
      if (auto* p = PushSent::get())
        p->SetSMS("Leader.TOP", L().Messages.Events.NewAchievement, "", 0, 5.0f);
    }
    // An entry completed just above continues to the unlock in the same pass, and one completed
    // earlier is tried again at each check. An empty dictionary means there is no loaded state to
    // compare with.
    if (!a.completed || !signedIn() || _achievementDict.empty()) continue;
    const auto* p = getAchievement(ArrayAchievement[i].id);
    if (p && !p->completed) ReportAchievemenProgress(ArrayAchievement[i].id);
  }
}

void SocialManager::ReportAchievemenProgress(const std::string& id) {
  // The sign-in test comes first so that no id is inserted without a request whose answer would
  // erase it.
  if (!signedIn() || !unlocking_.insert(id).second) return;  // one request at a time per id
  platform_->unlock(id, [this, id](bool ok) {
    unlocking_.erase(id);
    log("unlock " + id + (ok ? ": done" : ": failed"));
    if (!ok) return;  // the next check asks again
    auto& entry = _achievementDict[id];
    entry.id = id;
    entry.completed = true;
    if (auto* pscreen = PlatformScreen::get()) pscreen->Refresh();
  });
}

// The pointer leads into the map, so it must not be kept across a load or a change of server,
// which clear it.
const PlatformAchievement* SocialManager::getAchievement(const std::string& id) const {
  auto it = _achievementDict.find(id);
  return it == _achievementDict.end() ? nullptr : &it->second;
}

const AchievementData* SocialManager::getAchievementData(const std::string& id) const {
  for (const auto& d : ArrayAchievement)
    if (d.id == id) return &d;
  return nullptr;
}

void SocialManager::HandPriseFromAchievement(int id) {
  // The id is the zero-based index, so 17 is "achievement_18", the one achievement with a prize of
  // its own.
  if (id != 17) return;
  Save& sv = SV();
  sv.songDT = true;
  if (auto* p = PushSent::get())
    p->SetNews(NewsKind::Message, "",
               fillIn(L().Messages.Events.RadioPrize, {{"name", sv.namePlayer}}), 0, 1, 2, 0);
}

// ---- leaderboards ----

std::string SocialManager::GetLeaderboardID(LeaderBoardType type) const {
  switch (type) {
    case LeaderBoardType::Money:
      return LaederBordMoneyGoogle;
    case LeaderBoardType::Fans:
      return LaederBordFansGoogle;
    default:
      // An empty id tells ReportLeaderboardScore that there is no board to report to.
      return {};
  }
}

void SocialManager::ReportLeaderboardScore(std::int64_t score, LeaderBoardType type) {
  if (!signedIn()) return;
  const std::string board = GetLeaderboardID(type);
  if (board.empty()) return;
  // The present entry is read first, and the score is sent only if the board has none or a lower
  // one: against 500, a score of 500 stops here and 501 goes out. A failed read sends nothing.
  platform_->loadScore(board, [this, board, score](bool ok, std::optional<std::int64_t> loaded) {
    if (!ok || (loaded && score <= *loaded)) return;
    platform_->reportScore(board, score, [board, score](bool done) {
      if (!done) log("score " + std::to_string(score) + " to " + board + ": failed");
    });
  });
}

void SocialManager::ShowAchievement() {
  if (!signedIn()) return;
  if (auto* p = PlatformScreen::get()) p->Show(PlatformScreen::Page::Achievements);
}

void SocialManager::ShowLeadeboard() {
  if (!signedIn()) return;
  if (auto* p = PlatformScreen::get()) p->Show(PlatformScreen::Page::Leaderboards);
}

}  // namespace pf

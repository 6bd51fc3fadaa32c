/*
 * Drives the sponsor card from start to reward. ShowVideo opens the card, the per-frame callback
 * advances elapsed and redraws it, and HandleAdResult closes it, called by the timer at kLength or
 * by the skip operation from kSkipAfter on. The card's active flag is the state they share:
 * showing() reads it, so clearing it ends the run. idReklama is read when the card closes, so it
 * must hold the right reward until then.
 */
#include "services/ad_manager.h"

#include <cassert>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "player/player_stats.h"
#include "services/local_video.h"
#include "state/lang_manager.h"
#include "state/toolbox.h"

namespace pf {

namespace {
AdManager* g_ad = nullptr;
}

AdManager& AdManager::instance() {
  assert(g_ad);
  return *g_ad;
}
AdManager* AdManager::get() { return g_ad; }

AdManager::AdManager() {
  g_ad = this;
  auto& e = Engine::instance();
  for (ui::Widget* w :
       {static_cast<ui::Widget*>(&adLabel), static_cast<ui::Widget*>(&sponsorName),
        static_cast<ui::Widget*>(&sponsorSlogan), static_cast<ui::Widget*>(&countdown),
        static_cast<ui::Widget*>(&progress), static_cast<ui::Widget*>(&skipButton)})
    w->parent = &SponsorCard;
  skipButton.op = "AdManager.Skip";
  skipButton.active = false;
  table_.widget("SponsorCard", SponsorCard)
      .widget("adLabel", adLabel)
      .widget("sponsorName", sponsorName)
      .widget("sponsorSlogan", sponsorSlogan)
      .widget("countdown", countdown)
      .widget("progress", progress)
      .widget("skipButton", skipButton)
      .field("idReklama", idReklama)
      .field("sponsor", sponsor)
      .field("elapsed", elapsed);
  table_.computed("ready", [this] { return std::string(CheckReadyVideo() ? "true" : "false"); });
  opsToken_ = OpsScope(e.ops)
                  .add("AdManager.Skip",
                       [this] {
                         // The operation checks the time itself instead of relying on the button
                         // being inactive.
                         if (showing() && elapsed >= kSkipAfter)
                           HandleAdResult(ShowResult::Skipped);
                       })
                  .done();
  catalogToken_ = e.catalog.add("AdManager", &table_);
  frameToken_ = e.loop.onFrame(FrameSlot::Screen, [this](const Frame& f) { frame(f.dt); });
  // Seeded here so that the first frame does not take the starting state for a change.
  lastReady_ = CheckReadyVideo();
}

AdManager::~AdManager() {
  // A newer manager may already have replaced this one in g_ad; its pointer must survive this
  // destructor.
  if (g_ad == this) g_ad = nullptr;
}

bool AdManager::CheckReadyVideo() const {
  return !showing() && LocalVideo::instance().ready(Engine::instance().loop.now());
}

void AdManager::ShowVideo() {
  if (!CheckReadyVideo()) return;
  const auto& sponsors = L().ServicesTexts.Sponsors;
  // With three sponsors, successive videos show 0, 1, 2, 0. The empty case avoids a modulo by zero
  // and leaves shown_ as it is.
  sponsor = sponsors.empty() ? 0 : shown_++ % static_cast<int>(sponsors.size());
  elapsed = 0;
  SponsorCard.active = true;
  skipButton.active = false;
  // The card takes the screen as a phone's video does: the game waits behind it.
  pausedByCard_ = !ToolBox::pauseBool;
  // If the game was already paused, pausedByCard_ stays false and closing the card leaves that
  // pause in place.
  if (pausedByCard_) ToolBox::PauseAllGame(true);
  updateCard();
  Engine::instance().log.line("AdManager: video shown for reward " + std::to_string(idReklama));
}

void AdManager::frame(float dt) {
  if (showing()) {
    elapsed += dt;
    if (elapsed >= kLength) {
      HandleAdResult(ShowResult::Finished);
    } else {
      updateCard();
    }
  }
  const bool ready = CheckReadyVideo();
  // Acts only on the frame where readiness flips, in either direction.
  if (ready != lastReady_) {
    lastReady_ = ready;
    // The avatar change waits on a video: its confirm button follows readiness.
    if (auto* ps = PlayerStats::get(); ps && ps->changeAvatarPanel.active) ps->checkAvatarButton();
  }
}

void AdManager::updateCard() {
  const auto& t = L().ServicesTexts;
  const stringShop& s = itemAt(t.Sponsors, sponsor);
  adLabel.text = t.AdLabel;
  sponsorName.text = s.name;
  sponsorSlogan.text = s.inf;
  // Rounded up, so 14.2 seconds left reads 15 and the last part-second reads 1, not 0.
  const int left = static_cast<int>(std::ceil(std::max(0.0f, kLength - elapsed)));
  // Works on a copy, which keeps the placeholder in the language text for the next frame. The 9
  // below is the length of "{seconds}"; a text without it is shown unchanged.
  std::string line = t.AdCountdown;
  if (auto at = line.find("{seconds}"); at != std::string::npos)
    line.replace(at, 9, std::to_string(left));
  countdown.text = line;
  progress.fill = std::min(1.0f, elapsed / kLength);
  skipButton.active = elapsed >= kSkipAfter;
  skipButton.label = t.AdSkip;
}

void AdManager::HandleAdResult(ShowResult result) {
  if (!showing()) return;  // one result per shown video
  // Cleared before the reward handler runs, so showing() is already false there and a repeated
  // result returns at the guard above.
  SponsorCard.active = false;
  skipButton.active = false;
  auto& e = Engine::instance();
  if (pausedByCard_ && ToolBox::pauseBool) ToolBox::PauseAllGame(false);
  pausedByCard_ = false;
  const char* names[] = {"finished", "skipped", "failed"};
  // The order of the names must follow ShowResult, whose value is the index.
  e.log.line(std::string("AdManager: video ") + names[static_cast<int>(result)]);
  if (result == ShowResult::Failed) return;  // nothing was watched: nothing is granted
  LocalVideo::instance().ended(e.loop.now());
  if (idReklama == 1)
    if (auto* ps = PlayerStats::get()) ps->ChangeAvatarSucces();  // reward 1: the new avatar
}

}  // namespace pf

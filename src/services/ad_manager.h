// The rewarded-video adapter. A caller stores the reward number, then asks for a video; when the
// video ends finished or skipped, the reward's handler runs (a failed one runs nothing). The
// video is a sponsor card drawn in the game: an invented sponsor, a countdown to the reward, and
// a skip control that appears after a few seconds. The game is paused while it shows.
#pragma once

#include <functional>

#include "engine/frame_loop.h"
#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

enum class ShowResult { Finished, Skipped, Failed };

class AdManager {
 public:
  AdManager();  // set when the game screen is created
  ~AdManager();
  static AdManager& instance();
  static AdManager* get();

  // ---- the adapter ----
  bool CheckReadyVideo() const;  // a video can be shown now
  void ShowVideo();              // shows one when ready; otherwise nothing at all
  void HandleAdResult(ShowResult result);
  bool showing() const { return SponsorCard.active; }
  int idReklama = 0;  // the reward of the next or current video

  static constexpr float kLength = 15;    // seconds the sponsor card runs
  static constexpr float kSkipAfter = 5;  // seconds before it can be skipped

  // ---- the sponsor card ----
  ui::Panel SponsorCard;
  ui::Text adLabel, sponsorName, sponsorSlogan, countdown;
  ui::Image progress;  // fill: how much of the card has run
  ui::Button skipButton;
  int sponsor = 0;    // which of the language file's sponsors shows
  float elapsed = 0;  // seconds the card has shown

 private:
  void frame(float dt);
  void updateCard();

  bool pausedByCard_ = false;  // the card paused the game and resumes it
  bool lastReady_ = false;
  int shown_ = 0;  // videos shown on this screen: the sponsors take turns
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
  HandlerToken frameToken_;
};

}  // namespace pf

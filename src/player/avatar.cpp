// The avatar: its pictures and figures, their reactions, and the change panel (paid by a video).
#include <string>

#include "engine/engine.h"
#include "player/player_stats.h"
#include "state/player_saves.h"

namespace pf {

namespace {
// The range in which an id may index the figure, animator and highlight arrays.
bool validAvatar(int id) { return id >= 0 && id < PlayerStats::kAvatarCount; }
}  // namespace

// Shows the saved avatar everywhere and resets the pending choice idAvatar to it. An id outside
// the range leaves all figures hidden.
void PlayerStats::VieweSpritePalyer() {
  const int id = SV().avatarId;
  for (auto& pic : avatarPictures) pic.sprite = id;
  for (int i = 0; i < kAvatarCount; ++i)
    playerFigures[static_cast<std::size_t>(i)].active = i == id;
  idAvatar = id;
}

void PlayerStats::AnimPlayer() {
  const int id = SV().avatarId;
  const int pick = Engine::instance().rng.Int(1, 3);
  if (validAvatar(id))
    figureAnimators[static_cast<std::size_t>(id)].trigger("Anim" + std::to_string(pick));
}

// Opening refreshes the highlights and the confirm button for the current idAvatar; closing leaves
// that choice as it was.
void PlayerStats::OpenChangeAvatar(bool value) {
  changeAvatarPanel.active = value;
  if (!value) return;
  UpdateAvatarChange();
  checkAvatarButton();
}

// Changes just the pending choice; the save is written in ChangeAvatarSucces.
void PlayerStats::SelectAvatar(int id) {
  if (!validAvatar(id)) return;
  idAvatar = id;
  UpdateAvatarChange();
  checkAvatarButton();
}

void PlayerStats::UpdateAvatarChange() {
  for (int i = 0; i < kAvatarCount; ++i)
    avatarHighlights[static_cast<std::size_t>(i)].color = highlightColor[i == idAvatar ? 1 : 0];
}

void PlayerStats::checkAvatarButton() {
  const bool videoReady = hooks.rewardedVideoReady();
  // Worked out only when this runs, so a video that becomes ready later does not enable the button
  // by itself.
  confirmAvatar.interactable = idAvatar != SV().avatarId && videoReady;
}

void PlayerStats::ReklamaChangeAvatar() {
  // The change is paid for by watching a video: without one ready nothing happens.
  if (idAvatar == SV().avatarId || !hooks.rewardedVideoReady()) return;
  hooks.showRewardedVideo(1);
}

void PlayerStats::ChangeAvatarSucces() {
  if (!validAvatar(idAvatar)) return;
  // The save comes first, because VieweSpritePalyer reads the id from there and would otherwise
  // restore the old avatar.
  SV().avatarId = idAvatar;
  VieweSpritePalyer();
  changeAvatarPanel.active = false;
}

}  // namespace pf

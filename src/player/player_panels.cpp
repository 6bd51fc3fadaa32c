// The operations and named widgets of the energy, debt and avatar displays of PlayerStats.
#include <string>

#include "engine/engine.h"
#include "player/player_stats.h"

namespace pf {

// Puts the widgets into their starting state, then registers the operations and the names. The
// values set here are placeholders until updateEnergy and VieweSpritePalyer bring in the saved
// ones.
void PlayerStats::addPlayerPanels() {
  energyBar.fill = 0;
  restButton.op = "PlayerStats.ReklamaHealth";
  // updateEnergy enables the button once energy is at 50 or below.
  restButton.interactable = false;
  // The same constant that ReklamaHealth charges, so the price on the button and the amount paid
  // agree.
  restButton.price = kRestPrice;
  restIndicator.active = false;
  for (auto& pic : avatarPictures) pic.set = "avatar";
  for (int i = 0; i < kAvatarCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Each figure keeps its own sprite for good; changing the avatar only switches which figure is
    // active. Figure 0 stands in at first.
    playerFigures[k].set = "figure", playerFigures[k].sprite = i, playerFigures[k].active = i == 0;
    avatarHighlights[k].parent = avatarChoices[k].parent = &changeAvatarPanel;
    avatarChoices[k].op = "PlayerStats.SelectAvatar";
    // The button sends its own index, which therefore always passes the range check in
    // SelectAvatar.
    avatarChoices[k].args = {std::to_string(i)};
  }
  confirmAvatar.parent = &changeAvatarPanel;
  confirmAvatar.op = "PlayerStats.ReklamaChangeAvatar";
  // Stays off until checkAvatarButton finds a choice that differs from the saved avatar and a
  // video that is ready.
  confirmAvatar.interactable = false;
  // The panel opens from the player's picture on the main screen and has its own close control.
  changeAvatarOpen.op = changeAvatarClose.op = "PlayerStats.OpenChangeAvatar";
  // The two controls share one operation, and its handler takes the text as a bool: "true" opens,
  // "false" closes.
  changeAvatarOpen.args = {"true"};
  changeAvatarClose.args = {"false"};
  changeAvatarClose.parent = &changeAvatarPanel;

  // Operations are called by name and not just from an enabled button, which is why handlers such
  // as ReklamaHealth, ReklamaDie and ReklamaChangeAvatar test their conditions again. The lambdas
  // capture this, so the object must outlive their registration.
  opsToken_ = OpsScope(Engine::instance().ops)
                  .add("PlayerStats.ReklamaHealth", [this] { ReklamaHealth(); })
                  .add("PlayerStats.ReklamaDie", [this] { ReklamaDie(); })
                  .add("PlayerStats.WaitTimeEnergi", [this] { waitForEnergy(); })
                  .add("PlayerStats.ReklamaCredit", [this] { ReklamaCredit(); })
                  .add("PlayerStats.OpenChangeAvatar", [this](bool v) { OpenChangeAvatar(v); })
                  .add("PlayerStats.SelectAvatar", [this](int id) { SelectAvatar(id); })
                  .add("PlayerStats.ReklamaChangeAvatar", [this] { ReklamaChangeAvatar(); })
                  .done();

  table_.widget("energyText", energyText)
      .widget("energyBar", energyBar)
      .widget("energyArrow", energyArrow)
      .widget("restButton", restButton)
      .widget("restIndicator", restIndicator)
      .widget("changeAvatarPanel", changeAvatarPanel)
      .widget("confirmAvatar", confirmAvatar)
      .widget("changeAvatarOpen", changeAvatarOpen)
      .widget("changeAvatarClose", changeAvatarClose)
      .field("CatBool", CatBool)
      .field("idAvatar", idAvatar)
      .field("energyArrowLeft", energyArrowLeft);
  // The pictures have a loop of their own because their number is independent of the number of
  // avatars.
  for (std::size_t i = 0; i < avatarPictures.size(); ++i)
    table_.widget("avatarPictures[" + std::to_string(i) + "]", avatarPictures[i]);
  // One loop names four arrays, so the animators, highlights and choices must be at least as long
  // as playerFigures.
  for (std::size_t i = 0; i < playerFigures.size(); ++i) {
    const std::string n = "[" + std::to_string(i) + "]";
    table_.widget("playerFigures" + n, playerFigures[i])
        .widget("figureAnimators" + n, figureAnimators[i])
        .widget("avatarHighlights" + n, avatarHighlights[i])
        .widget("avatarChoices" + n, avatarChoices[i]);
  }
}

}  // namespace pf

#include "game/game.h"
#include "game/parts.h"
#include "player/clock_steps.h"
#include "production/work_panel.h"
#include "shop/shop_script.h"
#include "studio/studio_script.h"
#include "studio/studio_tabs.h"
#include "ui/menu_manager.h"

namespace pf {

void addStudio(Game& g) {
  auto& menu = MenuManager::instance();
  g.make<StudioTabs>(&menu.barPanels[MenuManager::Studio]);
  auto& studio = g.make<StudioScript>(&menu.studioScreen);

  auto& s = g.steps();
  s.studioDaily = [&studio] {
    studio.UpdateGG();
    studio.updateWorkerEnergy();
  };
  s.studioPayDay = [&studio] { studio.workerCost(); };

  // The player's balls, mirrored over the player's figure in the studio view.
  WorkPanel::instance().hooks.studioMirrorBall = [&studio](int kind, int slot,
                                                           const std::string& text) {
    studio.mirrorBall(kind, slot, text);
  };

  // A worker's card is the card view of the hiring agency, showing the place pressed.
  auto& shop = ShopScript::instance();
  studio.hooks.closeWorkerCard = [&shop] { shop.OpenCardWorkerinStudio(false); };
}

}  // namespace pf

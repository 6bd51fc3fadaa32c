#include "events/push_sent.h"
#include "game/game.h"
#include "game/parts.h"
#include "player/clock_steps.h"
#include "shop/shop_script.h"
#include "studio/studio_script.h"
#include "ui/menu_manager.h"

namespace pf {

void addStudio(Game& g) {
  auto& studio = g.make<StudioScript>();
  auto& engines = studio.engines;
  auto& menu = MenuManager::instance();
  auto& push = PushSent::instance();

  auto& s = g.steps();
  s.studioDaily = [&studio] {
    studio.UpdateGG();
    studio.UpdateEnergiWorker();
  };
  s.studioPayDay = [&studio] { studio.CoastWorker(); };

  // Yes to the offer: the studio view opens as if the studio were there, and its tutorial (which
  // opens the studio for good) starts behind the overlay.
  push.hooks.acceptStudio = [&menu] {
    if (!menu.isStudio) menu.switchPlace();
  };
  menu.hooks.refreshStudio = [&studio] { studio.UpdateStudio(); };
  // The work panel's parameters and the information column follow the view they sit over.
  menu.hooks.viewChanged = [&menu, &push](bool studioView) {
    menu.PanelStatsSharAnim.bools["Studio"] = studioView;
    push.PanelInfAnim.bools["Studio"] = studioView;
  };
  // The shell opens the studio panel on its building tab; the parts shop goes back to its
  // category list with it.
  menu.hooks.onOpen[MenuManager::Studio] = [&menu] { menu.SelectVkladkaAvito(0); };
  menu.hooks.showStudio = [&studio] { studio.ViewStudioPanel(); };
  menu.hooks.studioMirrorBall = [&studio](int kind, int slot, const std::string& text) {
    studio.mirrorBall(kind, slot, text);
  };

  // A worker's card is the card view of the hiring agency, showing the place pressed.
  auto& shop = ShopScript::instance();
  studio.hooks.closeWorkerCard = [&shop] { shop.OpenCardWorkerinStudio(false); };

  menu.hooks.showEngines = [&engines] { engines.ViewPanelEngien(); };
  menu.hooks.closeEngineBuilding = [&engines] { engines.ClosePanelEngien(); };
}

}  // namespace pf

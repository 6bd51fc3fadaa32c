#include "game/game.h"
#include "game/parts.h"
#include "player/clock_steps.h"
#include "ui/menu_manager.h"

namespace pf {

void addShell(Game& g) {
  auto& menu = g.make<MenuManager>();
  g.steps().mainScreenSetup = [&menu] { menu.Setup(); };
}

}  // namespace pf

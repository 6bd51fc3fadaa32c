#include "game/game.h"
#include "game/parts.h"
#include "player/clock_steps.h"
#include "services/achivment.h"
#include "ui/menu_manager.h"

namespace pf {

void addServices(Game& g) {
  auto& ach = g.make<Achivment>();
  g.steps().achievementsRefresh = [&ach] { ach.UpdateAchivment(); };
  MenuManager::instance().hooks.onOpen[MenuManager::Achivment] = [&ach] { ach.OpenPanel(); };
}

}  // namespace pf

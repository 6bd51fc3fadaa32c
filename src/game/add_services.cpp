/*
 * Sets up achievements, the platform screen and ads; it needs MenuManager for the panel and must
 * precede addPlayer, which fetches AdManager. SocialManager outlives the Game, so it is looked up
 * when the step runs.
 */
#include "game/game.h"
#include "game/parts.h"
#include "player/clock_steps.h"
#include "services/achievements.h"
#include "services/ad_manager.h"
#include "services/platform_screen.h"
#include "services/social_manager.h"
#include "ui/menu_manager.h"

namespace pf {

void addServices(Game& g) {
  auto& ach = g.make<Achivment>(&MenuManager::instance().barPanels[MenuManager::Achivment]);
  g.make<PlatformScreen>();
  g.make<AdManager>();
  g.steps().achievementsRefresh = [&ach] { ach.updateAchievements(); };
  g.steps().servicesStart = [] { SocialManager::instance().GameScreenOpened(); };
}

}  // namespace pf

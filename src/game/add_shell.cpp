/*
 * Creates the main screen first because later areas hang their panels on MenuManager; its setup
 * and tutorial wait for clock steps.
 */
#include "game/game.h"
#include "game/parts.h"
#include "player/clock_steps.h"
#include "ui/celebration.h"
#include "ui/epilogue.h"
#include "ui/menu_manager.h"

namespace pf {

void addShell(Game& g) {
  auto& menu = g.make<MenuManager>();
  g.make<Celebration>();
  g.make<Epilogue>();
  auto& s = g.steps();
  s.mainScreenSetup = [&menu] { menu.Setup(); };
  s.startTutorial = [&menu] { menu.StartTutorial(0); };
}

}  // namespace pf

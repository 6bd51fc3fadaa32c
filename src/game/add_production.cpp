/*
 * Builds the controllers for work, freelance, concept, development stages, mini-game and
 * knowledge, then routes clock steps, news and change broadcasts to them. Control comes in from
 * the clock or from PushSent, and WorkPanel reaches the main screen through hooks that call
 * MenuManager. MenuManager, PlayerStats and PushSent must exist beforehand, while addMarket and
 * addStudio later fetch MiniIndi and WorkPanel made here.
 */
#include "events/push_sent.h"
#include "game/game.h"
#include "game/parts.h"
#include "player/clock_steps.h"
#include "player/player_stats.h"
#include "production/concept_game.h"
#include "production/frilance.h"
#include "production/knowledge_tabs.h"
#include "production/mini_game.h"
#include "production/mini_indi.h"
#include "production/work_panel.h"
#include "production/znania.h"
#include "ui/menu_manager.h"

namespace pf {

void addProduction(Game& g) {
  auto& menu = MenuManager::instance();
  auto& stats = PlayerStats::instance();
  auto& push = PushSent::instance();
  auto& work = g.make<WorkPanel>(&menu.root);
  stats.bindWork();
  g.make<KnowledgeTabs>(&menu.barPanels[MenuManager::Znanie]);
  auto& freelance = g.make<Frilance>(&menu.barPanels[MenuManager::Jobs]);
  auto& cg = g.make<ConceptGame>();
  auto& indi = g.make<MiniIndi>();
  auto& mini = g.make<MiniGame>();
  auto& knowledge = g.make<ZnaniaScript>();

  auto& s = g.steps();
  s.resumeContract = [&work] { work.StartWork(); };
  s.resumeDevelopment = [&indi] { indi.StartGameCreatOnStart(); };
  // Contracts and development share one progress update; the flag tells them apart, true for a
  // contract and false for development.
  s.contractFrame = [&work] { work.updateProgressBar(true); };
  s.developmentFrame = [&work] { work.updateProgressBar(false); };
  // This step only posts the offer as news; the mini-game itself is started through the
  // startMiniGame hook set below.
  s.miniGameOffer = [&push] { push.SetNews(NewsKind::MiniGame, "", "", 0, 0, 2, 0); };
  s.stageEnd = [&indi] { indi.EndStage(); };
  s.phaseCheck = [&indi] { indi.checkPhaseTime(); };
  s.firstBallsStep = [&indi] { indi.CreatFirstBalls(); };
  s.freelanceDaily = [&freelance] { freelance.freelanceDay(); };
  s.drawPlatformShares = [&cg] { cg.UpdateProcPlatform(); };

  push.hooks.startMiniGame = [&mini] { mini.Start_minigame(0); };
  // A dated console release opens a platform while the concept's platform page may be showing.
  onChange(g, Change::PlatformOpened, [&cg] { cg.ViewPlatforms(); });

  // What the work asks of the main screen's bar and development button above it.
  work.hooks.jobsPanelOpen = [&menu] { return menu.JobsB; };
  work.hooks.closeJobsPanel = [&menu] { menu.closeJobsPanel(); };
  work.hooks.closeEndPanel = [&menu] { menu.closeEndPanel(); };
  work.hooks.checkCreatButton = [&menu] { menu.refreshDevelopButton(); };
  // The flag is read through the reference at each call, so the work sees the view as it is then,
  // not as it was during setup.
  work.hooks.studioViewShown = [&menu] { return menu.isStudio; };

  // The listener is owned by the Game and made after the controller it calls, so reverse-order
  // destruction removes it first and no broadcast reaches a dead controller.
  onChange(g, Change::Skills, [&knowledge] { knowledge.ViewSkill(); });
  onChange(g, Change::EnergyPenalty, [&knowledge] { knowledge.UpdateShtrav(); });
}

}  // namespace pf

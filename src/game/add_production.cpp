#include "events/push_sent.h"
#include "game/game.h"
#include "game/parts.h"
#include "player/clock_steps.h"
#include "player/player_stats.h"
#include "production/concept_game.h"
#include "production/frilance.h"
#include "production/mini_game.h"
#include "production/mini_indi.h"
#include "production/znania.h"
#include "ui/menu_manager.h"

namespace pf {

void addProduction(Game& g) {
  auto& menu = MenuManager::instance();
  auto& stats = PlayerStats::instance();
  auto& push = PushSent::instance();
  menu.bindWorkBalls();
  stats.bindWork();
  auto& frilance = g.make<Frilance>();
  auto& cg = g.make<ConceptGame>();
  auto& indi = g.make<MiniIndi>();
  auto& mini = g.make<MiniGame>();
  auto& znania = g.make<ZnaniaScript>();

  auto& s = g.steps();
  s.resumeContract = [&menu] { menu.StartWork(); };
  s.resumeDevelopment = [&indi] { indi.StartGameCreatOnStart(); };
  s.contractFrame = [&menu] { menu.UpdateParametrPanelShar(true); };
  s.developmentFrame = [&menu] { menu.UpdateParametrPanelShar(false); };
  s.miniGameOffer = [&push] { push.SetNews(NewsKind::MiniGame, "", "", 0, 0, 2, 0); };
  s.stageEnd = [&indi] { indi.EndStage(); };
  s.phaseCheck = [&indi] { indi.ChekTimeStage(); };
  s.firstBallsStep = [&indi] { indi.CreatFirstBalls(); };
  s.freelanceDaily = [&frilance] { frilance.UpdateFrilance(); };
  s.drawPlatformShares = [&cg] { cg.UpdateProcPlatform(); };

  push.hooks.startMiniGame = [&mini] { mini.Start_minigame(0); };
  // A dated console release opens a platform while the concept's platform page may be showing.
  onChange(g, Change::PlatformOpened, [&cg] { cg.ViewPlatforms(); });

  menu.hooks.onOpen[MenuManager::Jobs] = [&frilance] { frilance.ViewFrilance(); };
  menu.hooks.onOpen[MenuManager::Znanie] = [&znania] { znania.OpenPanel(); };
  menu.hooks.openConcept = [&cg] { cg.OpenConceptPanel(true); };
  menu.hooks.showSkills = [&znania] { znania.ViewSkill(); };
  menu.hooks.showThemes = [&znania] { znania.ViewTematikcs(); };
  menu.hooks.showFunctions = [&znania](int k) { znania.showEngTab(k); };
  menu.hooks.firstOffers = [&frilance] { frilance.UpdateFrilance(); };
  menu.hooks.platformShares = [&cg] { cg.UpdateProcPlatform(); };

  onChange(g, Change::Skills, [&znania] { znania.ViewSkill(); });
  onChange(g, Change::EnergyPenalty, [&znania] { znania.UpdateShtrav(); });
}

}  // namespace pf

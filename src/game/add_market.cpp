#include "game/game.h"
#include "game/parts.h"
#include "market/reliz_game_script.h"
#include "market/statistics_panel.h"
#include "player/clock_steps.h"
#include "player/player_stats.h"
#include "production/mini_indi.h"
#include "ui/menu_manager.h"

namespace pf {

void addMarket(Game& g) {
  auto& menu = MenuManager::instance();
  auto& releaseScript = g.make<RelizGameScript>(&menu.root, &menu.barPanels[MenuManager::Creat]);
  auto& s = g.steps();
  s.salesFrame = [&releaseScript] { releaseScript.UpdateStatPanels(); };
  s.resumeSales = [&releaseScript] { releaseScript.showReleaseInfo(); };
  auto& indi = MiniIndi::instance();
  // Debugging takes bugs out one by one: the end-of-development panel shows the count as it falls.
  onChange(g, Change::DevelopmentCounts, [&releaseScript] { releaseScript.OpenEndCreatGame(); });
  indi.hooks.stageFit = [&releaseScript](int stage, float fit) {
    releaseScript.noteStage(stage, fit);
  };
  auto& panel = g.make<StatisticsPanel>(&menu.root, &menu.flatScreen, &menu.studioScreen);
  auto& stats = PlayerStats::instance();
  stats.bindStatsViews();
  for (ui::Text* t : {&stats.gameCount, &stats.AvageRate, &stats.AvageMoney, &stats.MaxMoneyGame,
                      &stats.AllMoney, &stats.AllMoneyFrill, &stats.maxDownloadsText})
    t->parent = &panel.statsPages[0];
  stats.Parent.parent = &panel.statsPages[1];
  // The settings are the panel's third tab: they show whenever that tab does.
  stats.settings.panel.parent = &panel.statsPages[2];
  stats.settings.panel.active = true;
}

}  // namespace pf

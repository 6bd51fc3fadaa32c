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
  auto& reliz = g.make<RelizGameScript>(&menu.root, &menu.barPanels[MenuManager::Creat]);
  auto& s = g.steps();
  s.salesFrame = [&reliz] { reliz.UpdateStatPanels(); };
  s.resumeSales = [&reliz] { reliz.Startifonreliz(); };
  auto& indi = MiniIndi::instance();
  // Debugging takes bugs out one by one: the end-of-development panel shows the count as it falls.
  onChange(g, Change::DevelopmentCounts, [&reliz] { reliz.OpenEndCreatGame(); });
  indi.hooks.stageFit = [&reliz](int stage, float fit) { reliz.noteStage(stage, fit); };
  auto& panel = g.make<StatisticsPanel>(&menu.root, &menu.flatScreen, &menu.studioScreen);
  auto& stats = PlayerStats::instance();
  stats.bindStatsViews();
  for (ui::Text* t : {&stats.KolGame, &stats.AvageRate, &stats.AvageMoney, &stats.MaxMoneyGame,
                      &stats.AllMoney, &stats.AllMoneyFrill, &stats.MaxDowln})
    t->parent = &panel.StatsVkladki[0];
  stats.Parent.parent = &panel.StatsVkladki[1];
  // The settings are the panel's third tab: they show whenever that tab does.
  stats.settings.panel.parent = &panel.StatsVkladki[2];
  stats.settings.panel.active = true;
}

}  // namespace pf

// The statistics panel: opened over the flat or the studio (which hide while it shows), and its
// four tabs (totals, histories, settings, career chart). What the tabs show is PlayerStats'. Its
// names are the main screen's ("MenuManager.StatsPanelOpen").
#pragma once

#include <array>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

class StatisticsPanel {
 public:
  // root: the main screen; flat and studio: its two views, hidden while the panel shows.
  StatisticsPanel(const ui::Panel* root, ui::Panel* flat, ui::Panel* studio);
  ~StatisticsPanel();
  static StatisticsPanel& instance();
  static StatisticsPanel* get();

  void StatsPanelOpen(int State);       // 1 opens (the game pauses, flat and studio hide), 0 closes
  void selectStatsTab(int k);           // tab k: 0 totals, 1 histories, 2 settings, 3 career chart
  ui::Panel StatsPanel;                 // the panel's canvas
  std::array<ui::Panel, 4> statsPages;  // the tabs' contents
  std::array<ui::Image, 4> StatsShapki;          // the tabs' headers ("stats_tab" set: SpriteStats)
  std::array<int, 2> SpriteStats{0, 1};          // header sprites: not selected, selected
  int openStatsTab = 0;                          // the tab shown last
  bool TempStudio = false, TempRoom = false;     // the studio and flat screens were on at opening
  ui::Button statsOpenButton, statsCloseButton;  // StatsPanelOpen(1) / (0)
  std::array<ui::Button, 4> statsTabButtons;     // selectStatsTab(k)

 private:
  ui::Panel* flatScreen_;
  ui::Panel* studioScreen_;
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

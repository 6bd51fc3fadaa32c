// The statistics panel: opening and closing it over the flat or the studio, and its four tabs.
#include <algorithm>
#include <cassert>

#include "engine/engine.h"
#include "market/statistics_panel.h"
#include "player/player_stats.h"
#include "player/room_manager.h"
#include "state/toolbox.h"

namespace pf {

namespace {
// Set by the constructor and cleared by the destructor; it does not own the panel.
StatisticsPanel* g_stats = nullptr;
}

// Requires a living panel. Code that may run without one should call get() and test for null.
StatisticsPanel& StatisticsPanel::instance() {
  assert(g_stats);
  return *g_stats;
}
StatisticsPanel* StatisticsPanel::get() { return g_stats; }

// If a newer panel has already registered itself, its pointer is left in place.
StatisticsPanel::~StatisticsPanel() {
  if (g_stats == this) g_stats = nullptr;
}

// Starts hidden with tab 0 selected, matching the initial openStatsTab. The flat and studio
// pointers are kept and later used without a null test, so both must be real panels that outlive
// this one.
StatisticsPanel::StatisticsPanel(const ui::Panel* root, ui::Panel* flat, ui::Panel* studio)
    : flatScreen_(flat), studioScreen_(studio) {
  g_stats = this;
  StatsPanel.parent = root;
  StatsPanel.active = false;
  statsOpenButton.parent = root;
  // Both buttons call the same operation; the argument "1" or "0" decides between opening and
  // closing.
  statsOpenButton.op = statsCloseButton.op = "MenuManager.StatsPanelOpen";
  statsOpenButton.args = {"1"};
  statsCloseButton.args = {"0"};
  statsCloseButton.parent = &StatsPanel;
  for (std::size_t k = 0; k < statsPages.size(); ++k) {
    statsPages[k].parent = &StatsPanel;
    statsPages[k].active = k == 0;
    StatsShapki[k].parent = &StatsPanel;
    StatsShapki[k].set = "stats_tab";
    StatsShapki[k].sprite = SpriteStats[k == 0 ? 1 : 0];
    statsTabButtons[k].parent = &StatsPanel;
    statsTabButtons[k].op = "MenuManager.SelectVkladkaStats";
    statsTabButtons[k].args = {std::to_string(k)};
    // The index suffix gives each tab its own names, such as "StatsVkladki[2]" and
    // "statsTabButtons[2]".
    const std::string i = "[" + std::to_string(k) + "]";
    table_.widget("StatsVkladki" + i, statsPages[k])
        .widget("StatsShapki" + i, StatsShapki[k])
        .widget("statsTabButtons" + i, statsTabButtons[k]);
  }
  table_.widget("StatsPanel", StatsPanel)
      .widget("statsOpenButton", statsOpenButton)
      .widget("statsCloseButton", statsCloseButton)
      .field("CloseVkladkaStats", openStatsTab)
      .field("TempStudio", TempStudio)
      .field("TempRoom", TempRoom);
  auto& e = Engine::instance();
  // The handlers capture this, so they may run only while the panel exists.
  opsToken_ = OpsScope(e.ops)
                  .add("MenuManager.StatsPanelOpen", [this](int s) { StatsPanelOpen(s); })
                  .add("MenuManager.SelectVkladkaStats", [this](int k) { selectStatsTab(k); })
                  .done();
  catalogToken_ = e.catalog.add("MenuManager", &table_);
}

// Any non-zero State opens. The flat and studio flags have to be read before the two views are
// hidden, since closing restores the views from those flags.
void StatisticsPanel::StatsPanelOpen(int State) {
  const bool open = State != 0;
  ToolBox::PauseAllGame(open);  // 1
  Engine::instance().audio.typingMuted = open;
  if (open) {  // 2
    // Opened twice, the screens are already hidden: what they were stays remembered.
    if (!StatsPanel.active) {
      TempStudio = studioScreen_->active;
      TempRoom = flatScreen_->active;
    }
    studioScreen_->active = false;
    flatScreen_->active = false;
  } else {
    studioScreen_->active = TempStudio;
    flatScreen_->active = TempRoom;
  }
  StatsPanel.active = open;  // 3
  // Runs on closing too, so the panel goes back to the totals tab each time, and with PlayerStats
  // present the avatar change panel is shut as well.
  selectStatsTab(0);         // 4
  if (auto* r = RoomManager::get()) r->ChangePosCat();
}

// Moves the selection from the last tab to tab k, then has PlayerStats refresh what that tab
// shows. A k outside the four tabs is ignored.
void StatisticsPanel::selectStatsTab(int k) {
  if (k < 0 || k >= static_cast<int>(statsPages.size())) return;
  // openStatsTab is a public field, so it is clamped before it serves as an index.
  const auto last = static_cast<std::size_t>(std::clamp(openStatsTab, 0, 3));
  const auto next = static_cast<std::size_t>(k);
  // The old tab is switched off before the new one is switched on. When both are the same tab, as
  // at the first opening, the reverse order would leave it hidden.
  statsPages[last].active = false;
  statsPages[next].active = true;
  StatsShapki[last].sprite = SpriteStats[0];
  StatsShapki[next].sprite = SpriteStats[1];
  openStatsTab = k;
  auto* stats = PlayerStats::get();
  // Without PlayerStats the tab still changes; its contents are just not refreshed.
  if (!stats) return;
  switch (k) {
    case 0:
      stats->StatsPlayer();
      stats->OpenChangeAvatar(false);
      break;
    case 1:
      stats->ViewGameStats();
      break;
    case 2:
      stats->UpdateSettingPanel();
      break;
    default:
      stats->ViewCareerChart();
      break;  // our own tab: the career chart needs its data
  }
}

}  // namespace pf

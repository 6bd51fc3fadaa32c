// Filing a game whose sales ended in the history of its size.
#include "market/history.h"

#include <utility>

#include "events/push_sent.h"
#include "market/reliz_game_script.h"
#include "market/statistics_panel.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf::market {

void fileInHistory(std::vector<RelizGame>& L, int& c, const RelizGame& G) {
  if (L.size() < kChartRows) L.resize(kChartRows);
  if (c <= 0) {
    L[0] = G;
    c = 1;
  } else if (c <= 8) {
    int j = c;
    while (j >= 1 && G.rate < L[static_cast<std::size_t>(j - 1)].rate) {
      L[static_cast<std::size_t>(j)] = L[static_cast<std::size_t>(j - 1)];
      j -= 1;
    }
    L[static_cast<std::size_t>(j)] = G;
    c += 1;
  } else if (L[9].rate < L[0].rate) {
    // Nine filed: slot 9 is empty. Ten filed: the newest game takes the lowest-rated place.
    L[9] = G;
    c = 9;
  }
  // Neighbour swaps on a strict difference only: equal ratings keep the order they were filed in.
  for (int i = 9; i >= 1; --i)
    for (int j = 0; j < i; ++j)
      if (L[static_cast<std::size_t>(j)].rate < L[static_cast<std::size_t>(j + 1)].rate)
        std::swap(L[static_cast<std::size_t>(j)], L[static_cast<std::size_t>(j + 1)]);
}

}  // namespace pf::market

namespace pf {

void RelizGameScript::SetGameHistory() { fileGame(0); }

void RelizGameScript::fileGame(std::size_t index) {
  Save& sv = SV();
  if (index >= sv.releasedGames.size()) return;
  const int n = sv.statsPlayer.gamesReleased;
  if (n == 3)  // 1
    PushSent::instance().SetNews(NewsKind::Review, "",
                                 fillIn(L().Messages.Market.Review, {{"name", sv.namePlayer}}), 0,
                                 2, 2.0f, 0);
  if (n == 5)  // 2
    if (auto* panel = StatisticsPanel::get()) {
      panel->StatsPanelOpen(1);
      panel->selectStatsTab(3);
    }
  auto& st = sv.statsPlayer;  // 3, 4
  const RelizGame& g = sv.releasedGames[index];
  switch (g.idGamesize) {
    case 1:
      market::fileInHistory(st.IndiList, st.indieCount, g);
      break;
    case 2:
      market::fileInHistory(st.MediumList, st.mediumCount, g);
      break;
    case 3:
      market::fileInHistory(st.AAAList, st.aaaCount, g);
      break;
    default:
      break;  // a game without a size has no history to enter
  }
  removeGame(index);  // 5
}

}  // namespace pf

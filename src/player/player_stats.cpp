#include "player/player_stats.h"

#include <cassert>

#include "engine/engine.h"
#include "state/player_saves.h"

namespace pf {

namespace {
PlayerStats* g_stats = nullptr;
}

PlayerStats& PlayerStats::instance() {
  assert(g_stats);
  return *g_stats;
}
PlayerStats* PlayerStats::get() { return g_stats; }

PlayerStats::PlayerStats() {
  g_stats = this;
  table_.widget("moneyText", moneyText).widget("fansText", fansText).widget("nameText", nameText);
  table_.computed("Data.Money", [this] { return std::to_string(Data.Money.value()); });
  table_.computed("Data.Fans", [this] { return std::to_string(Data.Fans.value()); });
  catalogToken_ = Engine::instance().catalog.add("PlayerStats", &table_);
}

PlayerStats::~PlayerStats() {
  if (g_stats == this) g_stats = nullptr;
}

void PlayerStats::UpdateStatsPlayer() {
  moneyText.text = Data.Money.text();
  fansText.text = Data.Fans.text();
}

void PlayerStats::copyToSave() {
  Save& sv = SV();
  sv.money = Data.Money.value();
  sv.fans = Data.Fans.value();
}

void PlayerStats::PlayerStart() {
  const Save& sv = SV();
  Data.Money = sv.money;
  Data.Fans = sv.fans;
  UpdateStatsPlayer();
  nameText.text = sv.namePlayer;
}

}  // namespace pf

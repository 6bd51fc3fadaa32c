#include "game/game.h"
#include "game/parts.h"
#include "player/clock_steps.h"
#include "player/player_stats.h"

namespace pf {

void addPlayer(Game& g) {
  auto& stats = g.make<PlayerStats>();
  auto& s = g.steps();
  s.playerStart = [&stats] { stats.PlayerStart(); };
  s.liveMoney = [&stats] { return static_cast<long long>(stats.Data.Money.value()); };
}

}  // namespace pf

#include "game/game.h"
#include "game/parts.h"
#include "player/clock_steps.h"
#include "player/player_stats.h"
#include "player/room_manager.h"
#include "state/player_saves.h"

namespace pf {

void addPlayer(Game& g) {
  auto& stats = g.make<PlayerStats>();
  auto& room = g.make<RoomManager>();
  auto& s = g.steps();
  s.playerStart = [&stats] { stats.PlayerStart(); };
  s.liveMoney = [&stats] { return static_cast<long long>(stats.Data.Money.value()); };
  s.utilityBill = [&room] { room.KomunalMOney(); };
  stats.hooks.roomForLevel = [&room] { room.ChekRoomId(); };
  stats.hooks.startExtras = [&room] {
    const Save& sv = SV();
    room.UpdateKompHar();
    if (sv.tutors[0]) {
      room.RoomsUpdate();
      if (sv.year > 7) room.ActiveCat();
    }
  };
}

}  // namespace pf

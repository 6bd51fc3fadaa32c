// A career with its studio open, workers placed by hand, and the player's own work held back so
// that only the staff produce.
#pragma once

#include "player/player_stats.h"
#include "state/toolbox.h"
#include "studio/studio_script.h"
#include "test_game.h"

namespace pf::test {

inline WorkerParametr worker(int skill = 500, int money = 6000) {
  WorkerParametr w;
  w.inPlace = true;
  w.isMan = true;
  w.FirstName = 1;
  w.Class = 1;
  w.AvatarID = 2;
  w.Money = money;
  w.energy = w.maxEnergy = 100;
  w.tech = w.design = w.Speed = skill;
  return w;
}

struct StudioGame : TestGame {
  explicit StudioGame(int building = 0, int level = 0, std::uint64_t seed = 1) : TestGame(seed) {
    newCareer();
    Save& s = sv();
    s.isStudio = true;
    s.tutors[2] = true;
    s.Studio.Number = building;
    s.Studio.Stage = level;
    s.Studio.daysToBills = 30;
    autoclose = true;
  }
  StudioScript& studio() { return StudioScript::instance(); }
  PlayerStats& stats() { return PlayerStats::instance(); }
  void setBalances(std::int64_t money, std::int64_t fans) {
    stats().Data.Money = money;
    stats().Data.Fans = fans;
  }
  // The player's own scheduler never comes due.
  void holdPlayer() {
    auto& p = stats();
    p.freelanceTechDelta = p.freelanceDesignDelta = p.gameTechDelta = p.gameDesignDelta =
        p.gameBugDelta = 1e12;
  }
};

}  // namespace pf::test

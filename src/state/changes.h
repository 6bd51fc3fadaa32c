// What changed that screens above the changing area show: the one "changed" broadcast. The
// area that changes it tells `changes()`; the game screen (game/add_*.cpp) connects the panels
// that draw it.
#pragma once

#include "engine/broadcast.h"

namespace pf {

enum class Change {
  PlatformOpened,     // a dated release opened a platform (the concept's platform list)
  GoodsOnSale,        // a dated release put goods on sale (the device store)
  Skills,             // the player's skills moved (the knowledge panel's skill view)
  EnergyPenalty,      // the energy crossed the low-energy line (the knowledge panel's label)
  DevelopmentCounts,  // the development's counts moved (the finished-game panel)
};

inline Broadcast<Change>& changes() {
  static Broadcast<Change> broadcast;
  return broadcast;
}

}  // namespace pf

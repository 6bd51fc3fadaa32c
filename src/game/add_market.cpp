#include "game/game.h"
#include "game/parts.h"

namespace pf {

void addMarket(Game&) {}

}  // namespace pf

#include "game/game.h"
#include "game/parts.h"

namespace pf {

void addProduction(Game&) {}

}  // namespace pf

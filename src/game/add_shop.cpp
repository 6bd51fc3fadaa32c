#include "game/game.h"
#include "game/parts.h"

namespace pf {

void addShop(Game&) {}

}  // namespace pf

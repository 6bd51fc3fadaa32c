#include "game/game.h"
#include "game/parts.h"

namespace pf {

void addServices(Game&) {}

}  // namespace pf

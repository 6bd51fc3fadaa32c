#include "game/game.h"
#include "game/parts.h"

namespace pf {

void addStudio(Game&) {}

}  // namespace pf

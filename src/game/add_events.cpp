#include "events/push_sent.h"
#include "game/game.h"
#include "game/parts.h"

namespace pf {

void addEvents(Game& g) { g.make<PushSent>(); }

}  // namespace pf

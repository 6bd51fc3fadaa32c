// The player's own panels: zero energy, rest, avatar change, settings, bonus pop-up.
#include "views.h"

namespace pfapp {

void drawPlayerPanels() {}

}  // namespace pfapp

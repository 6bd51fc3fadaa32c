// The work in progress: the balls flying out of the player, and the work panel.
#include "views.h"

namespace pfapp {

void drawWorkBalls(Rect figure) { (void)figure; }

void drawWorkPanel(Rect strip) { (void)strip; }

}  // namespace pfapp

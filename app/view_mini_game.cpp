// The debugging mini-game: the console, the word buttons and the timer.
#include "views.h"

namespace pfapp {

void drawMiniGame() {}

}  // namespace pfapp

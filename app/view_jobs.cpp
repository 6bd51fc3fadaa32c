// The jobs panel: the freelance offers and taking one.
#include "views.h"

namespace pfapp {

void drawJobsPanel(Rect sheet) { (void)sheet; }

}  // namespace pfapp

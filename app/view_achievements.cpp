// The achievements panel.
#include "views.h"

namespace pfapp {

void drawAchievementsPanel(Rect sheet) { (void)sheet; }

}  // namespace pfapp

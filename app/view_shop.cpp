// The shop panel: the in-game browser with its tabs.
#include "views.h"

namespace pfapp {

void drawShopPanel(Rect sheet) { (void)sheet; }

}  // namespace pfapp

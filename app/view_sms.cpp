// The SMS column: the items on screen, newest first, under the sales panels.
#include "views.h"

namespace pfapp {

void drawSms(Rect column) { (void)column; }

}  // namespace pfapp

// The end-of-development panel: naming, releasing and the rating.
#include "views.h"

namespace pfapp {

void drawReleasePanel(Rect sheet) { (void)sheet; }

}  // namespace pfapp

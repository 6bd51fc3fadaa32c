// A development stage's setup screen: sliders, hints, functions and workers.
#include "views.h"

namespace pfapp {

void drawStageSetup() {}

}  // namespace pfapp

// The statistics panel and its four tabs.
#include "views.h"

namespace pfapp {

void drawStatsPanel() {}

}  // namespace pfapp

// The knowledge panel: skills, themes and engine functions.
#include "views.h"

namespace pfapp {

void drawKnowledgePanel(Rect sheet) { (void)sheet; }

}  // namespace pfapp

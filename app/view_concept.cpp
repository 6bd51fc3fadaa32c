// The game concept: size, name, genre, theme, platform, engine and year.
#include "views.h"

namespace pfapp {

void drawConcept() {}

}  // namespace pfapp

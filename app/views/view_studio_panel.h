// The studio panel's pages, drawn by view_studio_panel.cpp inside its sheet.
#pragma once

#include "views/views.h"

namespace pfapp {

// view_engines.cpp: the engines tab, the list of engines or the engine builder.
void drawEnginesTab(Rect page);

// A bar under a caption, filled from the model's image (the building tab's and others').
void fillBar(Rect bar, float fill, std::uint32_t color);

}  // namespace pfapp

// The main screen's own layers, split over a few files; drawGame (view_game.cpp) lays them out.
#pragma once

#include "views/views.h"

namespace pfapp {

// view_flat.cpp: the flat (or the studio's floor) filling `middle`; returns where the player's
// figure was drawn, so that work balls rise from it.
Rect drawFlat(Rect middle);
// view_top_bar.cpp: date, money, fans, the player, level, energy, rest and pause.
void drawTopBar(Rect r);
// view_game.cpp draws the panel bar itself; this is the height the top bar needs at the
// current scale.
float topBarHeight();

// Seconds since the window started, for decoration that moves (never for a rule).
inline double uiTime() { return ImGui::GetTime(); }

}  // namespace pfapp

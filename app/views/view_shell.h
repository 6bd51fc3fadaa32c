// The main screen's own layers, split over a few files; drawGame (view_game.cpp) lays them out.
#pragma once

#include "views/views.h"

namespace pfapp {

// view_flat.cpp: the flat (or the studio's floor) filling `middle`; returns where the player's
// figure was drawn, so that work balls rise from it.
Rect drawFlat(Rect middle);
// view_studio.cpp: the studio view in place of the flat while the studio is shown; returns the
// player's figure. The figures it drew this frame are kept for the balls that rise from them.
Rect drawStudio(Rect middle);
struct StudioFigures {
  Rect place[8];       // each work place's worker (its face), where its balls rise
  bool shown[8] = {};  // the place's worker was drawn
  Rect player;         // the player's figure
};
const StudioFigures& studioFigures();
// view_top_bar.cpp: date, money, fans, the player, level, energy, rest and pause.
void drawTopBar(Rect r);
// view_game.cpp draws the panel bar itself; this is the height the top bar needs at the
// current scale.
float topBarHeight();

// Seconds since the window started, for decoration that moves (never for a rule).
inline double uiTime() { return ImGui::GetTime(); }

}  // namespace pfapp

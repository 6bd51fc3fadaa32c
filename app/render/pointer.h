// Who plays: a finger (the latest press came from a touch screen) or a mouse. With a finger,
// keyboard hints are left out of tooltips and a finger that lifts leaves nothing hovered. The
// window sets it from its events; the widgets read it.
#pragma once

namespace pfapp {

void setTouchPlayer(bool touch);
bool touchPlayer();

}  // namespace pfapp

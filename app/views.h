// The screens and panels of the window, one file each. A view reads its controller's widgets
// and draws them with widgets.h; it decides layout and looks, never what happens.
//
// A new panel: app/view_<panel>.cpp with `void draw<Panel>(Rect area)` declared here, reading
// its controller through `X::get()` (nullptr while the screen has none), and one call from the
// screen that hosts it (drawGame for the main screen's panels). Lay out with Rect's cut*/column
// helpers in dp() units; draw with text/button/image/inputField/slider; while a modal card is
// up, draw what lies under it after blockInput(true).
#pragma once

#include "widgets.h"

namespace pf {
class StartMenu;
}  // namespace pf

namespace pfapp {

void drawStartMenu(pf::StartMenu& menu);  // view_start_menu.cpp
void drawGame();                          // view_game.cpp: the main screen's controllers
void drawTutorial();  // view_tutorial.cpp: the running tutorial, over the screen
void drawNews();      // view_news.cpp: the open news card, over the screen

// ---- shared decoration (view_common.cpp) ----
void backdrop(Rect r, std::uint32_t top,
              std::uint32_t bottom);  // vertical gradient with a pixel pattern
void spinner(ImVec2 center, float radius, double time, std::uint32_t color);
// A small rounded pill with an emoji and a rich text, sized to fit; returns its width.
float pill(float x, float y, float h, const char* emoji, std::string_view text, std::uint32_t fill,
           std::uint32_t ink, float textDp = 15);

}  // namespace pfapp

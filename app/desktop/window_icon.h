// The window's icon, the same picture the desktop entry shows: the 64 px PNG made from the SVG
// icon at build time, read from the build folder or the installed icon theme.
#pragma once

#include <string>

struct SDL_Window;

namespace pfapp {

// Sets the icon of `window`; false with `error` set when no icon file could be read.
bool setWindowIcon(SDL_Window* window, std::string& error);

}  // namespace pfapp

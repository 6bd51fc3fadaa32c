/*
 * Looks for the icon's PNG relative to the running executable, not the working directory, and
 * gives it to SDL. The first file that decodes decides: if no surface can be made from it, the
 * second place is not tried.
 */
#include "desktop/window_icon.h"

#include <SDL.h>

#ifndef __EMSCRIPTEN__
#include <stb_image.h>
#endif

#include <filesystem>
#include <system_error>
#include <vector>

namespace pfapp {

bool setWindowIcon(SDL_Window* window, std::string& error) {
#ifdef __EMSCRIPTEN__
  (void)window, (void)error;
  return true;  // the page's icon is the page's own
#else
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) {
    error = "the program's own file is unknown: " + ec.message();
    return false;
  }
  const fs::path dir = exe.parent_path();
  const fs::path icon = "hicolor/64x64/apps/pixelforge.png";
  // For /usr/bin/pixelforge these lie under /usr/bin/icons and /usr/share/icons.
  for (const fs::path& candidate : {dir / "icons" / icon, dir / "../share/icons" / icon}) {
    int w = 0, h = 0, channels = 0;
    // The 4 forces RGBA whatever the file holds, which the pitch of w * 4 relies on.
    unsigned char* px = stbi_load(candidate.c_str(), &w, &h, &channels, 4);
    if (!px) continue;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(px, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (s) {
      SDL_SetWindowIcon(window, s);  // SDL copies the pixels
      // The surface borrows px, so it goes first.
      SDL_FreeSurface(s);
    }
    stbi_image_free(px);
    if (s) return true;
    error = std::string("cannot make the window's icon: ") + SDL_GetError();
    return false;
  }
  error = "no window icon (" + icon.string() + ") beside " + dir.string();
  return false;
#endif
}

}  // namespace pfapp

#include "desktop/window_state.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/xdg.h"

namespace pfapp {

namespace fs = std::filesystem;

std::string windowPlaceFile() {
  const std::string config = pf::xdgFolder("XDG_CONFIG_HOME", ".config");
  return config.empty() ? std::string() : (fs::path(config) / "pixelforge/window.ini").string();
}

std::optional<WindowPlace> readWindowPlace(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  WindowPlace p;
  bool sized = false;
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    std::istringstream value(line.substr(eq + 1));
    int v = 0;
    if (!(value >> v)) continue;
    if (key == "x") p.x = v;
    if (key == "y") p.y = v;
    if (key == "width") p.w = v, sized = true;
    if (key == "height") p.h = v;
    if (key == "fullscreen") p.fullscreen = v != 0;
  }
  // A size no screen has is a damaged file, not a wish.
  if (!sized || p.w < 200 || p.h < 200 || p.w > 16384 || p.h > 16384) return std::nullopt;
  return p;
}

bool writeWindowPlace(const std::string& path, const WindowPlace& p) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  const std::string fresh = path + ".new";
  {
    std::ofstream out(fresh, std::ios::trunc);
    out << "x=" << p.x << "\ny=" << p.y << "\nwidth=" << p.w << "\nheight=" << p.h
        << "\nfullscreen=" << (p.fullscreen ? 1 : 0) << "\n";
    if (!out.flush()) return false;
  }
  fs::rename(fresh, path, ec);  // whole or not at all
  return !ec;
}

DesktopKey desktopKey(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN || e.key.repeat) return DesktopKey::None;
  const SDL_Keycode k = e.key.keysym.sym;
  const Uint16 mod = e.key.keysym.mod;
  if (k == SDLK_F11) return DesktopKey::Fullscreen;
  if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (mod & KMOD_ALT)) return DesktopKey::Fullscreen;
  if (k == SDLK_q && (mod & KMOD_CTRL)) return DesktopKey::Quit;
  return DesktopKey::None;
}

void WindowKeeper::restore(SDL_Window* window, const WindowPlace& place) {
  // The place only when a display still shows most of the window there (a screen unplugged
  // since leaves it where SDL put it).
  const SDL_Rect r{place.x, place.y, place.w, place.h};
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect bounds{}, seen{};
    if (SDL_GetDisplayUsableBounds(d, &bounds) == 0 && SDL_IntersectRect(&r, &bounds, &seen) &&
        seen.w * 2 >= r.w && seen.h * 2 >= r.h) {
      SDL_SetWindowPosition(window, place.x, place.y);
      break;
    }
  }
  if (place.fullscreen) toggleFullscreen(window);
}

void WindowKeeper::toggleFullscreen(SDL_Window* window) {
  const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
  if (!full) beforeFullscreen_ = current(window);
  // chosen: the desktop's own resolution, no mode change: the layout follows any size.
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (full && beforeFullscreen_) {
    SDL_SetWindowSize(window, beforeFullscreen_->w, beforeFullscreen_->h);
    SDL_SetWindowPosition(window, beforeFullscreen_->x, beforeFullscreen_->y);
  }
}

WindowPlace WindowKeeper::current(SDL_Window* window) const {
  const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
  WindowPlace p;
  if (full && beforeFullscreen_) {
    p = *beforeFullscreen_;
  } else {
    SDL_GetWindowPosition(window, &p.x, &p.y);
    SDL_GetWindowSize(window, &p.w, &p.h);
  }
  p.fullscreen = full;
  return p;
}

float displayScale() {
  // The desktop's own scale setting first (GTK's, which HiDPI desktop sessions set), then the
  // display's density as SDL reads it from the screen.
  if (const char* gdk = std::getenv("GDK_SCALE"); gdk && *gdk) {
    char* end = nullptr;
    const float v = std::strtof(gdk, &end);
    if (!*end && v >= 1) return std::min(v, 3.0f);
  }
  float dpi = 0;
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || !(dpi > 0)) return 1;
  // Steps of a quarter: a screen of 100 dpi is not worth blurring text for.
  return std::clamp(std::round(dpi / 96.0f * 4) / 4, 1.0f, 3.0f);
}

}  // namespace pfapp

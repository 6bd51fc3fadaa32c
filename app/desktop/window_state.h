// The desktop window's conventions: F11 and Alt+Enter for fullscreen, Ctrl+Q to quit, the
// window's size, place and fullscreen state kept between runs (window.ini in the player's
// config folder), and the display's own scale for a HiDPI screen.
#pragma once

#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace pfapp {

struct WindowPlace {
  int x = 0, y = 0, w = 0, h = 0;  // the window's size and place when it is not fullscreen
  bool fullscreen = false;
};

// $XDG_CONFIG_HOME/pixelforge/window.ini (or ~/.config/...); empty when there is no such folder.
std::string windowPlaceFile();
// What `path` holds; nothing for a missing or unreadable file, or one with a size out of reason.
std::optional<WindowPlace> readWindowPlace(const std::string& path);
// Writes `place` to `path` (its folder made first); false when that fails.
bool writeWindowPlace(const std::string& path, const WindowPlace& place);

enum class DesktopKey { None, Fullscreen, Quit };
// F11 or Alt+Enter toggles fullscreen, Ctrl+Q quits; any other event is none of them.
DesktopKey desktopKey(const SDL_Event& e);

// Follows the window: its place before it went fullscreen is the one kept.
class WindowKeeper {
 public:
  // Puts an open window where `place` says, as far as a display shows it.
  void restore(SDL_Window* window, const WindowPlace& place);
  void toggleFullscreen(SDL_Window* window);
  // The window as it is now, with the place it had before fullscreen.
  WindowPlace current(SDL_Window* window) const;

 private:
  std::optional<WindowPlace> beforeFullscreen_;
};

// The display's scale: GDK_SCALE when the desktop sets it, else the display's density over 96
// dpi (1, 1.25, 1.5, ... up to 3); 1 when it cannot be told. Needs the video system started.
float displayScale();

}  // namespace pfapp

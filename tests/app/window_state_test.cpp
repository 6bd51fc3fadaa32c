// The window's own keys and the size and place it keeps between runs.
#include "../../app/desktop/window_state.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace pfapp {
namespace {

namespace fs = std::filesystem;

// The event starts zeroed and gets just the fields set here, so a test row controls everything
// that can sway the answer.
SDL_Event keyDown(SDL_Keycode k, Uint16 mod, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST(WindowKeys, FullscreenAndQuitKeys) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    bool repeat;
    DesktopKey want;
  };
  // Enter and Q are listed both with and without their modifier, since the plain press must stay
  // free for the interface.
  for (const Case& c : {
           Case{SDLK_F11, KMOD_NONE, false, DesktopKey::Fullscreen},
           Case{SDLK_RETURN, KMOD_LALT, false, DesktopKey::Fullscreen},
           Case{SDLK_KP_ENTER, KMOD_RALT, false, DesktopKey::Fullscreen},
           Case{SDLK_RETURN, KMOD_NONE, false, DesktopKey::None},  // Enter presses a button
           Case{SDLK_q, KMOD_LCTRL, false, DesktopKey::Quit},
           Case{SDLK_q, KMOD_NONE, false, DesktopKey::None},   // a q typed into a field
           Case{SDLK_F11, KMOD_NONE, true, DesktopKey::None},  // a held key toggles once
       })
    EXPECT_EQ(desktopKey(keyDown(c.key, c.mod, c.repeat)), c.want) << c.key << " " << c.mod;
  // Differs from the first row in its type alone. If releases counted too, one stroke of F11 would
  // switch fullscreen on and straight off again.
  SDL_Event up = keyDown(SDLK_F11, KMOD_NONE);
  up.type = SDL_KEYUP;
  EXPECT_EQ(desktopKey(up), DesktopKey::None);
}

TEST(WindowPlaceFile, KeptWholeAndADamagedOneIsNotTrusted) {
  // The process id keeps test programs running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("pf_place_" + std::to_string(getpid()));
  const std::string file = (dir / "pixelforge/window.ini").string();
  EXPECT_FALSE(readWindowPlace(file));                               // a first run
  ASSERT_TRUE(writeWindowPlace(file, {120, -40, 675, 1200, true}));  // the folder is made
  const auto back = readWindowPlace(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x, 120);
  EXPECT_EQ(back->y, -40);
  EXPECT_EQ(back->w, 675);
  EXPECT_EQ(back->h, 1200);
  EXPECT_TRUE(back->fullscreen);
  // A zero width, a place without a size, a width of 90000 and an empty file: each must make the
  // whole read fail, not return a partly filled place.
  for (const char* damaged :
       {"width=0\nheight=800\n", "x=1\ny=2\n", "width=90000\nheight=800\n", ""}) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // next line reads it.
    std::ofstream(file, std::ios::trunc) << damaged;
    EXPECT_FALSE(readWindowPlace(file)) << damaged;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace pfapp

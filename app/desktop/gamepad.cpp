/*
 * Translates SDL controller events into keyboard events and pushes them back on SDL's queue, so
 * that the event loop meets them later as ordinary keys. gamepadToKeys() maps buttons through
 * keyOf() and the left stick through a small held state, and both end in pushKey(). ScriptedPad
 * works from the other end: it attaches a virtual joystick whose events SDL delivers like a real
 * device's, so they take the same path. startGamepads() has to run first, as SDL reports no
 * controllers until that subsystem is up.
 */
#include "desktop/gamepad.h"

#include <SDL.h>

#include <iostream>
#include <map>

namespace pfapp {

namespace {

const std::map<std::string, SDL_GameControllerButton>& buttonNames() {
  static const std::map<std::string, SDL_GameControllerButton> names{
      {"a", SDL_CONTROLLER_BUTTON_A},
      {"b", SDL_CONTROLLER_BUTTON_B},
      {"x", SDL_CONTROLLER_BUTTON_X},
      {"y", SDL_CONTROLLER_BUTTON_Y},
      {"start", SDL_CONTROLLER_BUTTON_START},
      {"back", SDL_CONTROLLER_BUTTON_BACK},
      {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
      {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
      {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
      {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
  };
  return names;
}

}  // namespace

void startGamepads() {
  // Controllers already plugged in are also announced as device-added events, so no scan is needed
  // here.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::cerr << "pixelforge: no gamepads: " << SDL_GetError() << "\n";
}

namespace {

void pushKey(SDL_Keycode key, bool down, unsigned window) {
  // Zeroed, so repeat and the modifiers stay 0: a held button gives one key-down, not a stream of
  // repeats.
  SDL_Event k{};
  k.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  k.key.windowID = window;
  k.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  k.key.keysym.sym = key;
  k.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  SDL_PushEvent(&k);
}

SDL_Keycode keyOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return SDLK_RETURN;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
      return SDLK_ESCAPE;
    case SDL_CONTROLLER_BUTTON_START:
      return SDLK_SPACE;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return SDLK_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return SDLK_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return SDLK_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return SDLK_RIGHT;
    default:
      // The caller pushes no key for this, but still reports the event as a controller's.
      return SDLK_UNKNOWN;
  }
}

}  // namespace

bool gamepadToKeys(const SDL_Event& e, unsigned window) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      SDL_GameControllerOpen(e.cdevice.which);  // its events come once it is open
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const SDL_Keycode k = keyOf(e.cbutton.button); k != SDLK_UNKNOWN)
        pushKey(k, e.type == SDL_CONTROLLERBUTTONDOWN, window);
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      // The left stick as the pad: a push past a third of the way is an arrow held down, and it
      // is let go when the stick is back near the middle.
      static int held[2] = {0, 0};  // -1, 0, +1 for the x and y axes
      const int axis = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX   ? 0
                       : e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY ? 1
                                                                   : -1;
      if (axis < 0) return true;
      const int v = e.caxis.value;
      // Between the two thresholds the last state stands, so a trembling stick does not flicker:
      // 13000 presses Right, 8000 keeps it, 5000 lets it go. From rest, 8000 presses nothing.
      const int now = v > 12000 ? 1 : v < -12000 ? -1 : (v > -6000 && v < 6000) ? 0 : held[axis];
      if (now == held[axis]) return true;
      const SDL_Keycode keys[2][2] = {{SDLK_LEFT, SDLK_RIGHT}, {SDLK_UP, SDLK_DOWN}};
      // Release comes before press: a jump from 13000 to -13000 sends Right up, then Left down, so
      // the two are never held together.
      if (held[axis]) pushKey(keys[axis][held[axis] > 0], false, window);
      if (now) pushKey(keys[axis][now > 0], true, window);
      held[axis] = now;
      return true;
    }
    default:
      return false;
  }
}

ScriptedPad::~ScriptedPad() {
  if (joystick_) SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
}

bool ScriptedPad::known(const std::string& name) { return buttonNames().count(name) > 0; }

void ScriptedPad::set(const std::string& name, bool down) {
  if (!joystick_) {
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    joystick_ = index < 0 ? nullptr : SDL_JoystickOpen(index);
    if (!joystick_) {
      std::cerr << "pixelforge: --pad: no virtual gamepad: " << SDL_GetError() << "\n";
      return;
    }
  }
  // at() throws for a name outside the table, so names have to pass known() first.
  SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(joystick_), buttonNames().at(name),
                               down ? 1 : 0);
}

}  // namespace pfapp

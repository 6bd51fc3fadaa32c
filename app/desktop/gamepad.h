// Gamepad play through SDL's game controller: a controller's buttons are the keyboard play's
// keys, so the pad or the left stick moves the yellow ring over the buttons as the arrows do, A
// presses (and holds) as Enter does, B and Back go back as Esc does, Start pauses as Space does.
#pragma once

#include <string>

union SDL_Event;

namespace pfapp {

// Starts the game controller system; controllers plugged in later are opened as they come.
void startGamepads();

// A controller's event becomes the keys it stands for, queued for `window` (its SDL id); true
// when the event was a controller's.
bool gamepadToKeys(const SDL_Event& e, unsigned window);

// A scripted gamepad for screenshots and tests, as a real one is seen: a virtual controller
// whose buttons are held down and let go.
class ScriptedPad {
 public:
  ~ScriptedPad();
  // `name`: a, b, x, y, start, back, up, down, left, right; false for another name.
  static bool known(const std::string& name);
  void set(const std::string& name, bool down);  // the controller is attached on first use

 private:
  void* joystick_ = nullptr;
};

}  // namespace pfapp

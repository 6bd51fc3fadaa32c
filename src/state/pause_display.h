// How the pause switch reaches the main screen without the state layer knowing the screen:
// the main screen registers a listener while it exists; without one the switch shows nowhere.
#pragma once

#include "engine/hook_list.h"

namespace pf {

struct PauseDisplay {
  static inline Hook<void(bool)> listener{"PauseDisplay.listener"};
  static void show(bool paused) {
    if (listener) listener(paused);
  }
};

}  // namespace pf

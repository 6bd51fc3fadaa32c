// How the pause switch reaches the main screen without the state layer knowing the screen:
// the main screen registers a listener while it exists.
#pragma once

#include <functional>

namespace pf {

struct PauseDisplay {
  static inline std::function<void(bool)> listener;
  static void show(bool paused) {
    if (listener) listener(paused);
  }
};

}  // namespace pf

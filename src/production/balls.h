// A work ball: a small animated token that rises from the player (or a worker) with its value.
// Balls live in fixed pools and are reused in cyclic order, so making a ball allocates nothing.
#pragma once

#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/ui.h"

namespace pf {

struct Balls {
  std::string clip;       // the default clip: "TexnolBall", "DisainBall" or "BagBall"
  ui::Animator anim;      // its trigger restarts the clip; `triggers` counts the plays
  ui::Text text;          // the value written on the ball ("+1", "+2", "-1")
  double startedAt = -1;  // running time of the last PlayAnim (-1: never thrown): the screen
                          // times the flight from it, so it lands when the counter refreshes

  void PlayAnim() {
    anim.trigger(clip);
    startedAt = Engine::exists() ? Engine::instance().loop.now() : 0;
  }
  float GetAnimLength(const std::string& name) const {
    return Engine::instance().clips.length(name);
  }
  void SetText(std::string s) { text.text = std::move(s); }
};

// A key for routines that must not outlive the object holding it: pending ones are cancelled
// when it goes.
struct RoutineOwner {
  RoutineOwner() = default;
  RoutineOwner(const RoutineOwner&) = delete;
  RoutineOwner& operator=(const RoutineOwner&) = delete;
  ~RoutineOwner() {
    if (Engine::exists()) Engine::instance().loop.cancelOwner(this);
  }
};

}  // namespace pf

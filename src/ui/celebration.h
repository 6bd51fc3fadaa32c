// A short celebration: a release rated 8 or more, and a level-up. It watches the career rather
// than being told, so neither the release nor the level rule knows about it.
#pragma once

#include "engine/frame_loop.h"
#include "engine/inspect.h"
#include "engine/ui.h"

namespace pf {

class Celebration {
 public:
  Celebration();
  ~Celebration();
  static Celebration* get();

  static constexpr float kGoodRating = 8;  // a release rated at least this is cheered
  static constexpr double kSeconds = 3.0;  // how long a cheer stays, in running time
  enum Kind { None = 0, Release = 1, Level = 2 };

  void frame();  // once a frame: a new release or level starts a cheer, an old one ends

  // ---- screen ----
  ui::Panel panel;        // shown while a cheer lasts
  ui::Text text;          // what is cheered, in the player's language
  ui::Animator animator;  // trigger "Cheer" at each start (the window's confetti)
  int kind = None;        // the cheer on screen
  double startedAt = -1;  // running time it started

 private:
  void cheer(int what, std::string words);
  int seenGames_ = -1;  // releases counted when last looked (-1: not looked yet)
  int seenLevel_ = -1;
  Inspector table_;
  CatalogToken catalogToken_;
  HandlerToken frameToken_;
};

}  // namespace pf

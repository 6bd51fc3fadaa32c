// The rewarded videos of this build: no advertising network, but an in-game sponsor card
// (AdManager draws it). This service says when a video is ready: at start, and again a cool-down
// after the last one ended. Outlives the screens; the runner and tests may force it on or off.
#pragma once

namespace pf {

class LocalVideo {
 public:
  enum class Mode { Auto, On, Off };
  static constexpr double kCoolDown = 90;  // running seconds between two rewarded videos

  static LocalVideo& instance();  // created on first use
  static void destroy();

  bool ready(double now) const;  // a video can be shown now
  void ended(double now);        // one was watched: the next waits for the cool-down
  void setMode(Mode m) { mode_ = m; }
  Mode mode() const { return mode_; }

 private:
  Mode mode_ = Mode::Auto;
  double readyAt_ = 0;  // running time from which the next is ready (in Auto)
};

}  // namespace pf

// A held button that keeps pressing: the first press at once, then, after a short wait,
// repeats that speed up the longer it is held. The window feeds it the hold of a mouse button
// or a key; tests feed it frames.
#pragma once

namespace pf {

class HoldRepeat {
 public:
  static constexpr float kFirstDelay = 0.40f;  // from the first press to the first repeat
  static constexpr float kSlowEvery = 0.10f;   // then a repeat this often...
  static constexpr float kFastAfter = 2.0f;    // ...until the hold is this long
  static constexpr float kFastEvery = 0.04f;   // then this often (a book's hundreds in seconds)

  // One frame: `down` while the button is held, `dt` the frame's seconds. Returns how many
  // presses are due in this frame (0 when released).
  int update(bool down, float dt) {
    if (!down) {
      held_ = -1;
      return 0;
    }
    if (held_ < 0) {  // the press that starts the hold
      held_ = 0, repeats_ = 0;
      return 1;
    }
    held_ += dt;
    int due = 0;
    while (held_ >= at(repeats_) && due < kMaxPerFrame) ++due, ++repeats_;
    while (held_ >= at(repeats_)) ++repeats_;  // a stalled frame leaves no backlog
    return due;
  }
  bool holding() const { return held_ >= 0; }

 private:
  static constexpr int kMaxPerFrame = 8;  // a stalled frame does not fire a burst
  static constexpr int kSlowRepeats =
      static_cast<int>((kFastAfter - kFirstDelay) / kSlowEvery + 0.5f);
  // The hold time of repeat n, counted from 0 (from the count, so no rounding piles up).
  static float at(int n) {
    return n < kSlowRepeats ? kFirstDelay + kSlowEvery * static_cast<float>(n)
                            : kFastAfter + kFastEvery * static_cast<float>(n - kSlowRepeats);
  }
  float held_ = -1;  // seconds held, -1 while released
  int repeats_ = 0;  // repeats made in this hold
};

}  // namespace pf

// No advertising service is part of this build; this local stand-in answers the two questions the
// game asks of one. The cat's gift waits for a video only where a video could be offered with it,
// so here that gate is always open. A rewarded video can never actually be shown, so nothing
// that is paid for by watching one (the avatar change) is offered: its confirm stays disabled
// until a real service answers these instead.
#pragma once

namespace pf {

struct LocalVideo {
  static bool CheckReadyVideo() { return true; }  // the cat's daily gate
  static bool rewardedReady() { return false; }   // no video can be played here
};

}  // namespace pf

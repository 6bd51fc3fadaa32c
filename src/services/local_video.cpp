/*
 * A forced mode answers readiness outright; Auto compares the caller's time with a ready time that
 * ended() sets anew.
 */
#include "services/local_video.h"

#include <memory>

namespace pf {

namespace {
std::unique_ptr<LocalVideo> g_video;
}

LocalVideo& LocalVideo::instance() {
  if (!g_video) g_video = std::make_unique<LocalVideo>();
  return *g_video;
}

void LocalVideo::destroy() { g_video.reset(); }

bool LocalVideo::ready(double now) const {
  switch (mode_) {
    case Mode::On:
      return true;
    case Mode::Off:
      return false;
    default:
      return now >= readyAt_;
  }
}

// Ending at 100 gives 190, the first time at which ready() is true again in Auto.
void LocalVideo::ended(double now) { readyAt_ = now + kCoolDown; }

}  // namespace pf

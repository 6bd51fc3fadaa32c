/*
 * Holds one process-wide flag, which reads as mouse until set.
 */
#include "render/pointer.h"

namespace pfapp {

namespace {
bool g_touchPlayer = false;
}

void setTouchPlayer(bool touch) { g_touchPlayer = touch; }
bool touchPlayer() { return g_touchPlayer; }

}  // namespace pfapp

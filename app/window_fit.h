// Where the window goes when the player's interface scale changes: its size at scale 1 times the
// new scale, shrunk (keeping its shape) to the display's usable area, and moved back onto that
// area when it would reach past an edge. Plain arithmetic, so that a test can walk it.
#pragma once

#include <algorithm>
#include <cmath>

namespace pfapp {

struct WindowBox {
  int x = 0, y = 0, w = 0, h = 0;  // the client area, in screen coordinates
};
struct WindowBorders {
  int top = 0, left = 0, bottom = 0, right = 0;  // the frame the window manager draws around it
};

// `baseW` x `baseH`: the window's size at scale 1, kept apart from the size on screen so that a
// shrink to fit never feeds the next change (1.0 -> 2.0 -> 1.0 ends where it began). `usable`
// with no width or height means the display's area is unknown: the size is not fitted.
inline WindowBox fitWindow(float baseW, float baseH, float scale, WindowBox now, WindowBox usable,
                           WindowBorders frame = {}) {
  float w = baseW * scale, h = baseH * scale;
  if (usable.w <= 0 || usable.h <= 0 || w <= 0 || h <= 0)
    return {now.x, now.y, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
  const float roomW = static_cast<float>(std::max(1, usable.w - frame.left - frame.right));
  const float roomH = static_cast<float>(std::max(1, usable.h - frame.top - frame.bottom));
  const float fit = std::min({1.0f, roomW / w, roomH / h});
  WindowBox out;
  out.w = std::max(1, static_cast<int>(std::floor(w * fit + 0.5f)));
  out.h = std::max(1, static_cast<int>(std::floor(h * fit + 0.5f)));
  out.w = std::min(out.w, static_cast<int>(roomW)),
  out.h = std::min(out.h, static_cast<int>(roomH));
  // The frame included, the window stays inside the usable area; it moves only when it must.
  const int minX = usable.x + frame.left, maxX = usable.x + usable.w - frame.right - out.w;
  const int minY = usable.y + frame.top, maxY = usable.y + usable.h - frame.bottom - out.h;
  out.x = std::clamp(now.x, minX, std::max(minX, maxX));
  out.y = std::clamp(now.y, minY, std::max(minY, maxY));
  return out;
}

}  // namespace pfapp

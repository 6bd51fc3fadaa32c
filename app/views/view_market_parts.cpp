/*
 * Draws a row of vertical bars, each rising from the foot of its slot over a pale track.
 */
#include "views/view_market_parts.h"

#include <algorithm>

namespace pfapp {

void weekBars(const pf::ui::Image* bars, int count, Rect r, std::uint32_t color,
              std::uint32_t track) {
  if (count <= 0 || r.empty()) return;
  ImDrawList* dl = drawList();
  // Takes a quarter of a slot, at most dp(2) and at least 1 px: 12 bars across 60 px give 1.25.
  const float gap = std::max(1.0f, std::min(dp(2), r.w / static_cast<float>(count) * 0.25f));
  for (int w = 0; w < count; ++w) {
    const pf::ui::Image& b = bars[w];
    if (!b.visible()) continue;
    const Rect c = r.column(w, count, gap);
    dl->AddRectFilled(c.min(), c.max(), rgba(track), dp(1.5f));
    const float f = std::clamp(b.fill, 0.0f, 1.0f);
    if (f <= 0) continue;
    const float h = std::max(dp(1.5f), c.h * f);
    dl->AddRectFilled(ImVec2(c.x, c.bottom() - h), c.max(), rgba(color), dp(1.5f));
  }
}

}  // namespace pfapp

// What the market's views share: weekly sales bars.
#pragma once

#include <cstdint>

#include "render/widgets.h"

namespace pfapp {

// Vertical bars, one per weekly image, each filled to its image's share; weeks with nothing sold
// show a short stub so the twelve slots read as a timeline.
void weekBars(const pf::ui::Image* bars, int count, Rect r, std::uint32_t color,
              std::uint32_t track = 0xFFFFFF1A);

}  // namespace pfapp

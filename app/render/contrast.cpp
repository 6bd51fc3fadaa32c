/*
 * Measures colour contrast and mends colours that fall short of it. Channels are linearised and
 * weighted into a luminance, and two luminances give a ratio. readableOn blends a colour toward
 * black or white until that ratio is met, and paintedOver uses the same blend for a translucent
 * fill.
 */
#include "render/contrast.h"

#include <algorithm>
#include <cmath>

#include "render/theme.h"

namespace pfapp {

namespace {

double channel(std::uint32_t c, int shift) {
  const double v = static_cast<double>((c >> shift) & 0xFF) / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t c) {
  return 0.2126 * channel(c, 24) + 0.7152 * channel(c, 16) + 0.0722 * channel(c, 8);
}

// `a` moved a share `t` of the way to `b`, channel by channel (alpha left out).
std::uint32_t toward(std::uint32_t a, std::uint32_t b, double t) {
  std::uint32_t out = a & 0xFF;
  for (int sh = 24; sh >= 8; sh -= 8) {
    const double ca = (a >> sh) & 0xFF, cb = (b >> sh) & 0xFF;
    out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << sh;
  }
  return out;
}

}  // namespace

double contrastRatio(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t readableOn(std::uint32_t color, std::uint32_t background, double ratio) {
  if (contrastRatio(color, background) >= ratio) return color;
  // Toward white on a dark background, toward black on a light one.
  const std::uint32_t target = luminance(background) < 0.18 ? 0xFFFFFFFFu : 0x000000FFu;
  // The first passing step wins, so the colour moves at most 1/32 of the way further than needed.
  for (int step = 1; step <= 32; ++step) {
    const std::uint32_t c = toward(color, target, step / 32.0);
    if (contrastRatio(c, background) >= ratio) return c;
  }
  // Reached when even pure black or white misses `ratio`, as with 21 on a mid grey.
  return (target & 0xFFFFFF00u) | (color & 0xFF);
}

std::uint32_t paintedOver(std::uint32_t fill, std::uint32_t under) {
  // White at alpha 0x80 over black gives 0x808080FF.
  return toward(under, fill, static_cast<double>(fill & 0xFF) / 255.0) | 0xFF;
}

std::uint32_t backgroundUnder(std::uint32_t text) {
  return luminance(text) > 0.18 ? palette::kNight : palette::kPaper;
}

}  // namespace pfapp

// Contrast of colours as the web's accessibility guidelines measure it (relative luminance), and
// the mending of a colour that does not stand out enough from what it is drawn on.
#pragma once

#include <cstdint>

namespace pfapp {

// The keyboard's and gamepad's focus ring (drawn with a dark ink edge outside it).
inline constexpr std::uint32_t kFocusRing = 0xFFE08AFF;

// Colours are 0xRRGGBBAA; alpha is left out of the measure.
double contrastRatio(std::uint32_t a, std::uint32_t b);

// Body text needs 4.5:1 against its background, a focus ring or a chart's mark 3:1.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kMarkContrast = 3.0;

// `color` moved toward black or white (away from `background`) just far enough to reach
// `ratio`, its hue kept as far as that allows; a colour that reaches it already is returned as it
// is. Alpha is kept.
std::uint32_t readableOn(std::uint32_t color, std::uint32_t background,
                         double ratio = kTextContrast);

// The background a text of default colour `text` sits on: the dark screens for light text, the
// paper cards for dark text. A colour tag in a text is mended against it.
std::uint32_t backgroundUnder(std::uint32_t text);

}  // namespace pfapp

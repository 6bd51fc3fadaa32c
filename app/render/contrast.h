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

// Below this against a surface, a text is not drawn on it but on a shape over it (white on a
// paper card lies on a pill of its own).
inline constexpr double kPlausibleContrast = 2.0;
// Whether a text of colour `text` found over `surface` is read against it.
inline bool readAgainst(std::uint32_t text, std::uint32_t surface) {
  return surface != 0 && contrastRatio(text, surface) >= kPlausibleContrast;
}

// `fill` painted with its alpha over the opaque `under`: the opaque colour the eye sees.
std::uint32_t paintedOver(std::uint32_t fill, std::uint32_t under);

}  // namespace pfapp

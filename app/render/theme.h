// What every screen of the window shares: the layout scale, the fonts and the palette.
// Screens are laid out in "dp", the units of a 450x800 portrait phone screen; dp(v) turns them
// into pixels of the current window.
#pragma once

#include <imgui.h>

#include <cstdint>

namespace pfapp {

struct Fonts {
  static constexpr int kCount = 3;
  static constexpr float kDp[kCount] = {12, 16, 28};  // small, body, headline sizes in dp
  ImFont* regular[kCount] = {};
  ImFont* bold[kCount] = {};
  float px[kCount] = {};  // their pixel sizes as built
};

struct Theme {
  float s = 1;  // pixels per dp
  Fonts fonts;
};

Theme& theme();
inline float dp(float v) { return v * theme().s; }
inline constexpr float kBodyDp = 16;  // body text (<size=36>) in dp

// The loaded font that draws `px` best: the smallest at least that big, else the largest.
ImFont* fontFor(float px, bool bold = false);

// 0xRRGGBBAA (how the game writes colours) to ImGui's packed colour.
inline ImU32 rgba(std::uint32_t c) {
  return IM_COL32((c >> 24) & 0xFF, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}
// The same colour with its alpha multiplied by `a` (0..1).
inline std::uint32_t fade(std::uint32_t c, float a) {
  auto al = static_cast<std::uint32_t>(static_cast<float>(c & 0xFF) * (a < 0 ? 0 : a > 1 ? 1 : a));
  return (c & 0xFFFFFF00u) | al;
}
// Mixes two colours: t = 0 gives `a`, 1 gives `b`.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, float t);

namespace palette {
inline constexpr std::uint32_t kInk = 0x1E2233FF;  // dark text on light cards
inline constexpr std::uint32_t kInkSoft = 0x5A6275FF;
inline constexpr std::uint32_t kPaper = 0xF7F4EEFF;  // cards
inline constexpr std::uint32_t kWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t kNight = 0x232845FF;  // screen backgrounds
inline constexpr std::uint32_t kNightDeep = 0x151931FF;
// The fills below carry white text: each is dark enough for 4.5:1 against it.
inline constexpr std::uint32_t kAccent = 0x22804FFF;  // the main action (green, like income)
inline constexpr std::uint32_t kAccentBlue = 0x2A6FA8FF;
inline constexpr std::uint32_t kWarn = 0xB05E18FF;
inline constexpr std::uint32_t kDanger = 0xC93131FF;
inline constexpr std::uint32_t kGrey = 0x8A90A0FF;
inline constexpr std::uint32_t kBar = 0x2B3154F0;  // top and bottom bars
}  // namespace palette

}  // namespace pfapp

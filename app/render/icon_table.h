// Which picture every set and index of the game shows: a colour emoji (with an optional badge
// behind it) or a shape drawn with ImGui. Kept apart from the drawing so tests can walk it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pfapp {

// Drawn with lines and rectangles, in the icon's tint.
enum class Shape {
  None,
  Chip,
  Board,
  GpuCard,
  Ram,
  Tower,
  Desk,
  Wardrobe,
  Window,
  Monitor,
  Lamp,
  Pause,
  Unknown,
  Plate,     // a flat rounded plate, the background of a button or a tab
  Backdrop,  // a panel's background: a gradient with a few scattered pixels
};

struct Icon {
  const char* glyph = nullptr;  // UTF-8 emoji (sequences allowed); nullptr: draw `shape`
  Shape shape = Shape::None;
  std::uint32_t tint = 0;  // 0xRRGGBBAA: a shape's colour, or the badge behind an emoji; 0: none
};

const Icon* iconFor(std::string_view set, int sprite);  // nullptr: no such picture
int iconCount(std::string_view set);                    // 0 for an unknown set
std::vector<std::string_view> iconSets();

}  // namespace pfapp

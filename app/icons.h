// Pictures: colour emoji from the system's emoji font, rendered through FreeType into GL
// textures on first use and kept; and simple shapes drawn with ImGui where no emoji fits.
// The table in icon_table.cpp says which picture every set and index of the game shows.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui.h"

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
  Unknown
};

struct Icon {
  const char* glyph = nullptr;  // UTF-8 emoji (sequences allowed); nullptr: draw `shape`
  Shape shape = Shape::None;
  std::uint32_t tint = 0;  // 0xRRGGBBAA: a shape's colour, or the badge behind an emoji; 0: none
};

// ---- the table (icon_table.cpp) ----
const Icon* iconFor(std::string_view set, int sprite);  // nullptr: no such picture
int iconCount(std::string_view set);                    // 0 for an unknown set
std::vector<std::string_view> iconSets();

class Icons {
 public:
  static Icons& instance();
  ~Icons();

  // Opens the emoji font; false (with `error`) when it cannot: shapes and placeholders are
  // drawn instead of emoji.
  bool init(const std::string& fontPath, std::string& error);
  void shutdown();  // frees the textures (before the GL context goes)

  // One emoji fitted into the box (keeping its aspect), multiplied by `tint`.
  void drawGlyph(ImDrawList* dl, std::string_view utf8, ImVec2 p0, ImVec2 p1,
                 ImU32 tint = IM_COL32_WHITE);
  // A table entry: its badge, then the emoji or the shape. `tint` is 0xRRGGBBAA.
  void drawIcon(ImDrawList* dl, const Icon& icon, ImVec2 p0, ImVec2 p1,
                std::uint32_t tint = 0xFFFFFFFF);
  // The widget model's picture: set + sprite + tint + fill (a horizontal fill from the left).
  // An image with no set is a plain bar in its tint.
  void drawImage(ImDrawList* dl, const pf::ui::Image& img, ImVec2 p0, ImVec2 p1);
  // A shape alone.
  static void drawShape(ImDrawList* dl, Shape shape, ImVec2 p0, ImVec2 p1, std::uint32_t tint);

  bool hasFont() const { return face_ != nullptr; }
  // Glyph id for a code-point sequence after the font's ligatures (0: none). For tests/debug.
  unsigned glyphFor(const std::u32string& seq) const;

 private:
  Icons() = default;
  struct Tex {
    unsigned id = 0;
    int w = 0, h = 0;
  };
  struct Ligature {
    std::vector<std::uint16_t> rest;  // components after the first
    std::uint16_t glyph = 0;
  };
  using LigatureTable = std::unordered_map<std::uint16_t, std::vector<Ligature>>;

  const Tex* texture(std::string_view utf8);
  void loadLigatures();

  void* library_ = nullptr;                          // FT_Library
  void* face_ = nullptr;                             // FT_Face
  std::vector<std::vector<LigatureTable>> lookups_;  // ligature lookups in order, their subtables
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Tex, KeyHash, std::equal_to<>> cache_;  // by the emoji's text
};

}  // namespace pfapp

// Pictures: colour emoji from the system's emoji font, rendered through FreeType into GL
// textures on first use and kept; and simple shapes drawn with ImGui where no emoji fits.
// The table (icon_table.h) says which picture every set and index of the game shows.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui.h"
#include "render/emoji_font.h"
#include "render/icon_table.h"

namespace pfapp {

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

  bool hasFont() const { return font_.isOpen(); }
  // Glyph id for a code-point sequence after the font's ligatures (0: none). For tests/debug.
  unsigned glyphFor(const std::u32string& seq) const;

 private:
  Icons() = default;
  struct Tex {
    unsigned id = 0;
    int w = 0, h = 0;
  };

  const Tex* texture(std::string_view utf8);

  EmojiFont font_;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Tex, KeyHash, std::equal_to<>> cache_;  // by the emoji's text
};

}  // namespace pfapp

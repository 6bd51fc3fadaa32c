// The colour emoji font, read with FreeType: which glyph a code-point sequence becomes after the
// font's ligatures (skin tones, "person + laptop", keycaps), and that glyph's pixels. No GL and no
// ImGui here, so the icon table can be checked against the font without a window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pfapp {

class EmojiFont {
 public:
  EmojiFont() = default;
  ~EmojiFont();
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;

  bool open(const std::string& path, std::string& error);
  bool isOpen() const { return face_ != nullptr; }

  // The single glyph the whole sequence forms (a missing or extra variation selector is
  // forgiven); 0 when the font would draw it as several pictures or not at all.
  unsigned sequenceGlyph(const std::u32string& seq) const;
  // What to draw: the sequence's glyph, or failing that its first picture; 0 for nothing.
  unsigned glyphFor(const std::u32string& seq) const;

  struct Bitmap {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;  // straight (not premultiplied) alpha, rows top down
  };
  bool render(unsigned glyph, Bitmap& out) const;
  // The next smaller level of a mipmap chain: half the size (rounded down, at least 1), each
  // pixel the mean of the 2x2 it covers, as GL makes its levels. An odd last row or column is
  // left out, as GL's box filter does.
  static Bitmap halved(const Bitmap& in);

  static std::u32string decodeUtf8(std::string_view s);

 private:
  struct Ligature {
    std::vector<std::uint16_t> rest;  // components after the first
    std::uint16_t glyph = 0;
  };
  using LigatureTable = std::unordered_map<std::uint16_t, std::vector<Ligature>>;

  void loadLigatures();
  std::vector<std::uint16_t> shape(const std::u32string& seq, bool dropSelectors) const;

  void* library_ = nullptr;                          // FT_Library
  void* face_ = nullptr;                             // FT_Face
  std::vector<std::vector<LigatureTable>> lookups_;  // ligature lookups in order, their subtables
};

}  // namespace pfapp

/*
 * Turns code-point sequences into glyphs of an emoji font and glyphs into RGBA pixels. Opening the
 * font copies the ligature rules of its substitution table into lookups_, and shaping replays
 * those rules over the glyphs that the character map gives. The glyph queries shape a sequence
 * with and without its variation selectors, and rendering takes the glyph number they return. The
 * font must be opened first: until then the queries answer 0 and rendering fails.
 */
#include "render/emoji_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>

namespace pfapp {

namespace {

// Big-endian reads from a font table, 0 past its end.
struct TableReader {
  // Borrowed, not copied, so the bytes must outlive the reader.
  const std::vector<unsigned char>& d;
  std::uint16_t u16(std::size_t at) const {
    return at + 2 <= d.size() ? static_cast<std::uint16_t>(d[at] << 8 | d[at + 1]) : 0;
  }
  std::uint32_t u32(std::size_t at) const {
    return at + 4 <= d.size() ? static_cast<std::uint32_t>(u16(at)) << 16 | u16(at + 2) : 0;
  }
  bool has(std::size_t at, std::size_t bytes) const { return at + bytes <= d.size(); }
};

// Coverage table: glyph -> coverage index.
std::vector<std::pair<std::uint16_t, std::uint16_t>> readCoverage(const TableReader& r,
                                                                  std::size_t at) {
  std::vector<std::pair<std::uint16_t, std::uint16_t>> out;
  // An unknown format leaves the list empty, so the subtable ends up with no ligatures.
  const auto format = r.u16(at);
  if (format == 1) {
    const auto n = r.u16(at + 2);
    for (std::uint16_t i = 0; i < n && r.has(at + 4 + 2u * i, 2); ++i)
      out.push_back({r.u16(at + 4 + 2u * i), i});
  } else if (format == 2) {
    const auto n = r.u16(at + 2);
    for (std::uint16_t i = 0; i < n && r.has(at + 4 + 6u * i, 6); ++i) {
      const std::size_t rec = at + 4 + 6u * i;
      const unsigned first = r.u16(rec), last = r.u16(rec + 2), start = r.u16(rec + 4);
      // Each record maps a run of glyphs to consecutive indices: first 10, last 12, start 4 gives
      // 10→4, 11→5, 12→6. The counter is wider than 16 bits, so a run ending at 65535 still
      // terminates.
      for (unsigned g = first; g <= last && g - first < 65536; ++g)
        out.push_back(
            {static_cast<std::uint16_t>(g), static_cast<std::uint16_t>(start + g - first)});
    }
  }
  return out;
}

}  // namespace

std::u32string EmojiFont::decodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    char32_t cp = 0;
    // The lead byte's high bits give the length. F0 9F 98 80 takes four bytes, and their payload
    // bits 0, 1F, 18, 0 join to 1F600. A byte that fits no pattern passes through as a code point
    // of its own.
    std::size_t n = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 1;
    // A sequence cut off by the end of the string is dropped, which keeps the loop below inside
    // it.
    if (i + n > s.size()) break;
    cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k)
      cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

EmojiFont::~EmojiFont() {
  // The face goes first, because FT_Done_FreeType also destroys the faces that belong to the
  // library.
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool EmojiFont::open(const std::string& path, std::string& error) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    error = "FreeType cannot start";
    return false;
  }
  // Stored before the face is opened, so the destructor releases the library even when the font
  // fails to open.
  library_ = lib;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
    error = "cannot open the emoji font " + path;
    return false;
  }
  // The colour font holds one bitmap strike; pick it rather than ask for a pixel size.
  if (face->num_fixed_sizes > 0)
    FT_Select_Size(face, 0);
  else
    FT_Set_Pixel_Sizes(face, 0, 128);
  // Must be set before loadLigatures, which reads the face from this field.
  face_ = face;
  loadLigatures();
  return true;
}

void EmojiFont::loadLigatures() {
  // Sequences (skin tones, "person + laptop") are ligatures of the font's substitution table.
  auto face = static_cast<FT_Face>(face_);
  FT_ULong len = 0;
  // With a null buffer the call only reports the table's length. A font without the table still
  // opens; its sequences just never join.
  if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, nullptr, &len) != 0 || len == 0) return;
  std::vector<unsigned char> data(len);
  if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, data.data(), &len) != 0) return;
  TableReader r{data};
  // Only the lookup list is followed, not scripts or features, so every ligature lookup applies.
  // Each offset from here on counts from the start of the structure that holds it, not from the
  // start of the table.
  const std::size_t lookupList = r.u16(8);
  const auto lookupCount = r.u16(lookupList);
  for (std::uint16_t li = 0; li < lookupCount; ++li) {
    const std::size_t lookup = lookupList + r.u16(lookupList + 2 + 2u * li);
    const auto type = r.u16(lookup);
    const auto subCount = r.u16(lookup + 4);
    std::vector<LigatureTable> subtables;
    for (std::uint16_t si = 0; si < subCount; ++si) {
      std::size_t sub = lookup + r.u16(lookup + 6 + 2u * si);
      auto subType = type;
      if (type == 7) {  // extension: the real subtable is further away
        subType = r.u16(sub + 2);
        sub += r.u32(sub + 4);
      }
      if (subType != 4 || r.u16(sub) != 1) continue;
      LigatureTable table;
      const auto cover = readCoverage(r, sub + r.u16(sub + 2));
      const auto setCount = r.u16(sub + 4);
      for (const auto& [glyph, index] : cover) {
        if (index >= setCount) continue;
        const std::size_t set = sub + r.u16(sub + 6 + 2u * index);
        const auto ligCount = r.u16(set);
        auto& ligs = table[glyph];
        for (std::uint16_t k = 0; k < ligCount; ++k) {
          const std::size_t lig = set + r.u16(set + 2 + 2u * k);
          Ligature l;
          l.glyph = r.u16(lig);
          const auto comps = r.u16(lig + 2);
          // The component count includes the first glyph, which is the key in the table. A count
          // of 3 therefore reads two glyphs, at lig + 4 and lig + 6.
          for (std::uint16_t c = 1; c < comps; ++c) l.rest.push_back(r.u16(lig + 4 + 2u * (c - 1)));
          ligs.push_back(std::move(l));
        }
      }
      subtables.push_back(std::move(table));
    }
    // Font order is kept, since a later lookup may match glyphs that an earlier one produced.
    if (!subtables.empty()) lookups_.push_back(std::move(subtables));
  }
}

std::vector<std::uint16_t> EmojiFont::shape(const std::u32string& seq, bool dropSelectors) const {
  auto face = static_cast<FT_Face>(face_);
  std::vector<std::uint16_t> g;
  for (char32_t cp : seq) {
    if (dropSelectors && cp == 0xFE0F) continue;
    g.push_back(static_cast<std::uint16_t>(FT_Get_Char_Index(face, cp)));
  }
  for (const auto& lookup : lookups_) {
    // After a replacement i moves on, so the new glyph cannot start another match in the same
    // lookup, though it can in a later one.
    for (std::size_t i = 0; i < g.size(); ++i) {
      bool done = false;
      for (const auto& table : lookup) {
        auto it = table.find(g[i]);
        if (it == table.end()) continue;
        for (const auto& l : it->second) {
          // Tested before std::equal, which would otherwise read past the end of g.
          if (i + 1 + l.rest.size() > g.size()) continue;
          if (!std::equal(l.rest.begin(), l.rest.end(),
                          g.begin() + static_cast<std::ptrdiff_t>(i + 1)))
            continue;
          // The first match in font order wins. With glyphs A B C and rest B C, the erase leaves
          // A, which then becomes the ligature glyph.
          g.erase(g.begin() + static_cast<std::ptrdiff_t>(i + 1),
                  g.begin() + static_cast<std::ptrdiff_t>(i + 1 + l.rest.size()));
          g[i] = l.glyph;
          done = true;
          break;
        }
        if (done) break;
      }
    }
  }
  return g;
}

unsigned EmojiFont::sequenceGlyph(const std::u32string& seq) const {
  if (!face_ || seq.empty()) return 0;
  // The sequence is tried as written first, then without U+FE0F, for fonts whose ligatures leave
  // the selector out.
  for (bool drop : {false, true}) {
    const auto g = shape(seq, drop);
    // Glyph 0 means the font lacks the character, so a lone 0 is not a match.
    if (g.size() == 1 && g[0]) return g[0];
  }
  return 0;
}

unsigned EmojiFont::glyphFor(const std::u32string& seq) const {
  if (const unsigned g = sequenceGlyph(seq)) return g;
  if (!face_ || seq.empty()) return 0;
  // No ligature for it: the first picture of the sequence.
  const auto bare = shape(seq, true);
  // The list is empty when the sequence held nothing but selectors.
  return !bare.empty() ? bare[0] : 0;
}

// On failure out is left untouched, as it is written only after the last check.
bool EmojiFont::render(unsigned glyph, Bitmap& out) const {
  if (!face_ || !glyph) return false;
  auto face = static_cast<FT_Face>(face_);
  if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return false;
  if (face->glyph->format != FT_GLYPH_FORMAT_BITMAP &&
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    return false;
  const FT_Bitmap& bm = face->glyph->bitmap;
  if (bm.width == 0 || bm.rows == 0) return false;
  const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
  out.w = w, out.h = h;
  out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, because they may be padded beyond their pixels.
    const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
    for (int x = 0; x < w; ++x) {
      unsigned char* o = &out.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      if (bm.pixel_mode == FT_PIXEL_MODE_BGRA) {
        // Premultiplied BGRA to straight RGBA.
        const unsigned b = row[x * 4], g = row[x * 4 + 1], r = row[x * 4 + 2], a = row[x * 4 + 3];
        // Divides the alpha back out, rounding to nearest: colour 64 at alpha 128 becomes (16320 +
        // 64) / 128 = 128. Alpha 0 skips the division, and the clamp holds a colour larger than
        // its alpha to 255.
        auto un = [a](unsigned c) {
          return static_cast<unsigned char>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
        };
        o[0] = un(r), o[1] = un(g), o[2] = un(b), o[3] = static_cast<unsigned char>(a);
      } else {
        // One-bit rows store the leftmost pixel in the highest bit: x = 10 is bit 5 of byte 1.
        const unsigned char a =
            bm.pixel_mode == FT_PIXEL_MODE_GRAY ? row[x] : ((row[x / 8] >> (7 - x % 8)) & 1) * 255;
        // Without colour of its own the glyph becomes white, with its coverage as alpha.
        o[0] = o[1] = o[2] = 255, o[3] = a;
      }
    }
  }
  return true;
}

EmojiFont::Bitmap EmojiFont::halved(const Bitmap& in) {
  Bitmap out;
  out.w = std::max(1, in.w / 2), out.h = std::max(1, in.h / 2);
  out.rgba.assign(static_cast<std::size_t>(out.w) * out.h * 4, 0);
  // Empty or short input yields a fully transparent image of the halved size, never below 1x1.
  if (in.w <= 0 || in.h <= 0 || in.rgba.size() < static_cast<std::size_t>(in.w) * in.h * 4)
    return out;
  auto at = [&](int x, int y, int c) {
    return static_cast<unsigned>(in.rgba[(static_cast<std::size_t>(y) * in.w + x) * 4 + c]);
  };
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      // A side of one pixel has nothing to halve: the pixel is used twice.
      const int x0 = std::min(2 * x, in.w - 1), x1 = std::min(2 * x + 1, in.w - 1);
      const int y0 = std::min(2 * y, in.h - 1), y1 = std::min(2 * y + 1, in.h - 1);
      // Adding 2 before dividing by 4 rounds to nearest: 10, 10, 11, 11 gives 44 / 4 = 11 rather
      // than 10.
      for (int c = 0; c < 4; ++c)
        out.rgba[(static_cast<std::size_t>(y) * out.w + x) * 4 + c] = static_cast<unsigned char>(
            (at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c) + 2) / 4);
    }
  return out;
}

}  // namespace pfapp

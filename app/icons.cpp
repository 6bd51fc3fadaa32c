/*
 * Turns an emoji's UTF-8 text into a glyph of the emoji font, the glyph into a GL texture, and the
 * texture into an image on an ImGui draw list; plain shapes are built from rectangles, lines and
 * circles. A picture travels from drawImage through the icon table to drawIcon, then to drawGlyph
 * or drawShape. On the first use of a text, drawGlyph has texture decode it, find its glyph
 * through the font's ligatures and upload it; later uses come from the cache. init must run before
 * emoji can appear, and shutdown while the GL context is still current.
 */
#include "icons.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

// Must come before the GL header, which then declares the newer functions too, glGenerateMipmap
// among them.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "theme.h"

namespace pfapp {

namespace {

// The lead byte alone decides the length of a character. Continuation bytes are masked, not
// checked, and a sequence cut off by the end of the text ends the result there.
std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    char32_t cp = 0;
    // 0xF0 >> 3 is 0x1E, so four bytes. A byte that fits no lead pattern counts as one, so the
    // loop moves on with every byte.
    std::size_t n = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 1;
    if (i + n > s.size()) break;
    cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    // Each further byte adds six bits: F0 9F 98 80 gives 0, 0x1F, 0x7D8 and at last 0x1F600.
    for (std::size_t k = 1; k < n; ++k)
      cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// Big-endian reads from a font table, 0 past its end.
struct TableReader {
  // Borrowed, not copied: the table's bytes must outlive the reader.
  const std::vector<unsigned char>& d;
  std::uint16_t u16(std::size_t at) const {
    return at + 2 <= d.size() ? static_cast<std::uint16_t>(d[at] << 8 | d[at + 1]) : 0;
  }
  // The high half is widened before the shift; as a plain int, a value from 0x8000 up would be
  // shifted into the sign bit.
  std::uint32_t u32(std::size_t at) const {
    return at + 4 <= d.size() ? static_cast<std::uint32_t>(u16(at)) << 16 | u16(at + 2) : 0;
  }
  bool has(std::size_t at, std::size_t bytes) const { return at + bytes <= d.size(); }
};

// Coverage table: glyph -> coverage index.
std::vector<std::pair<std::uint16_t, std::uint16_t>> readCoverage(const TableReader& r,
                                                                  std::size_t at) {
  std::vector<std::pair<std::uint16_t, std::uint16_t>> out;
  const auto format = r.u16(at);
  // Format 1 lists the glyphs singly and the position is the index; format 2 lists ranges, each
  // with the index of its first glyph. An unknown format gives an empty list.
  if (format == 1) {
    const auto n = r.u16(at + 2);
    // The bounds check ends a cut-off table early; without it the missing entries would be read as
    // glyph 0.
    for (std::uint16_t i = 0; i < n && r.has(at + 4 + 2u * i, 2); ++i)
      out.push_back({r.u16(at + 4 + 2u * i), i});
  } else if (format == 2) {
    const auto n = r.u16(at + 2);
    for (std::uint16_t i = 0; i < n && r.has(at + 4 + 6u * i, 6); ++i) {
      const std::size_t rec = at + 4 + 6u * i;
      const unsigned first = r.u16(rec), last = r.u16(rec + 2), start = r.u16(rec + 4);
      // A range 10 to 12 starting at index 5 gives (10,5), (11,6), (12,7). The counter is wider
      // than 16 bits because one of 16 bits could never pass a last glyph of 65535.
      for (unsigned g = first; g <= last && g - first < 65536; ++g)
        out.push_back(
            {static_cast<std::uint16_t>(g), static_cast<std::uint16_t>(start + g - first)});
    }
  }
  return out;
}

// The two axes have their own factors. They are not clamped, so a factor below 0 or above 1 lands
// outside the box.
ImVec2 lerp(ImVec2 a, ImVec2 b, float tx, float ty) {
  return ImVec2(a.x + (b.x - a.x) * tx, a.y + (b.y - a.y) * ty);
}

// Component-wise product of two colours (a tint applied to a colour).
std::uint32_t multiply(std::uint32_t a, std::uint32_t b) {
  // Bytes stand for 0 to 1, and adding 127 rounds to the nearest: 0x80 times 0x80 gives 0x40, and
  // 0xFF leaves the other byte as it was. Alpha is multiplied like the colours.
  std::uint32_t out = 0;
  for (int sh = 24; sh >= 0; sh -= 8)
    out |= (((a >> sh) & 0xFF) * ((b >> sh) & 0xFF) + 127) / 255 << sh;
  return out;
}

// The black or white mixed in carries the colour's own alpha, so both ends of the blend are
// equally opaque.
std::uint32_t darker(std::uint32_t c, float t) { return mix(c, 0x000000FFu | (c & 0xFF), t); }
std::uint32_t lighter(std::uint32_t c, float t) { return mix(c, 0xFFFFFF00u | (c & 0xFF), t); }

}  // namespace

// Built on first use and destroyed at program exit, after main has returned; hence textures are
// freed by shutdown and not by the destructor.
Icons& Icons::instance() {
  static Icons icons;
  return icons;
}

// The face goes first: closing the library also destroys the faces opened from it, and the face
// handle would then be stale.
Icons::~Icons() {
  // Textures go with the GL context; here only FreeType's memory.
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// On failure face_ stays null, and that is what hasFont and drawGlyph test. A font without bitmap
// strikes is set to 128 pixels high instead.
bool Icons::init(const std::string& fontPath, std::string& error) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    error = "FreeType cannot start";
    return false;
  }
  // Stored before the font is opened, so that the destructor frees the library even when the font
  // cannot be opened.
  library_ = lib;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, fontPath.c_str(), 0, &face) != 0) {
    error = "cannot open the emoji font " + fontPath;
    return false;
  }
  // The colour font holds one bitmap strike; pick it rather than ask for a pixel size.
  if (face->num_fixed_sizes > 0)
    FT_Select_Size(face, 0);
  else
    FT_Set_Pixel_Sizes(face, 0, 128);
  // loadLigatures reads face_, so it has to be set first.
  face_ = face;
  loadLigatures();
  return true;
}

// Entries that failed hold id 0 and own no texture. Emptying the cache matters as much as
// deleting: a kept entry would hand out a deleted id. The pointers texture returned end here too.
void Icons::shutdown() {
  for (auto& [_, t] : cache_)
    if (t.id) glDeleteTextures(1, &t.id);
  cache_.clear();
}

// Collects the ligature lookups into lookups_ in the font's order, without regard to scripts or
// features. A font without this table leaves lookups_ empty, and glyphFor then works with single
// glyphs only.
void Icons::loadLigatures() {
  // Sequences (skin tones, "person + laptop") are ligatures of the font's substitution table.
  auto face = static_cast<FT_Face>(face_);
  FT_ULong len = 0;
  // With no buffer and a length of 0 the call only reports the table's size; the second call fills
  // the buffer.
  if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, nullptr, &len) != 0 || len == 0) return;
  std::vector<unsigned char> data(len);
  if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, data.data(), &len) != 0) return;
  TableReader r{data};
  // The header keeps the lookup list's offset at byte 8. Offsets further down count from the start
  // of the structure that holds them, not from the start of the table.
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
        // The type is read before sub moves, since both fields lie in the extension record and the
        // 32-bit offset counts from that record.
        subType = r.u16(sub + 2);
        sub += r.u32(sub + 4);
      }
      // Type 4 is ligature substitution and 1 its format; other substitutions are passed over.
      if (subType != 4 || r.u16(sub) != 1) continue;
      LigatureTable table;
      const auto cover = readCoverage(r, sub + r.u16(sub + 2));
      const auto setCount = r.u16(sub + 4);
      for (const auto& [glyph, index] : cover) {
        // A coverage index past the last set has no ligatures to read.
        if (index >= setCount) continue;
        const std::size_t set = sub + r.u16(sub + 6 + 2u * index);
        const auto ligCount = r.u16(set);
        auto& ligs = table[glyph];
        for (std::uint16_t k = 0; k < ligCount; ++k) {
          const std::size_t lig = set + r.u16(set + 2 + 2u * k);
          Ligature l;
          l.glyph = r.u16(lig);
          const auto comps = r.u16(lig + 2);
          // The count includes the first component, which the coverage table already names. With 3
          // components, c runs over 1 and 2 and reads the glyphs at lig + 4 and lig + 6.
          for (std::uint16_t c = 1; c < comps; ++c) l.rest.push_back(r.u16(lig + 4 + 2u * (c - 1)));
          ligs.push_back(std::move(l));
        }
      }
      subtables.push_back(std::move(table));
    }
    // Lookups that gave no ligature table are dropped, so glyphFor does not walk them.
    if (!subtables.empty()) lookups_.push_back(std::move(subtables));
  }
}

// Maps every code point to a glyph, then lets the ligatures shrink the list. A list of one
// non-zero glyph is a full match. The sequence is tried as written first, then without its
// variation selectors.
unsigned Icons::glyphFor(const std::u32string& seq) const {
  if (!face_ || seq.empty()) return 0;
  auto face = static_cast<FT_Face>(face_);
  auto attempt = [&](bool dropSelectors) {
    std::vector<std::uint16_t> g;
    for (char32_t cp : seq) {
      // U+FE0F asks for the emoji form of the character before it. Where it is left over as a
      // glyph of its own, the list cannot shrink to one.
      if (dropSelectors && cp == 0xFE0F) continue;
      g.push_back(static_cast<std::uint16_t>(FT_Get_Char_Index(face, cp)));
    }
    // Each lookup runs over the whole list before the next begins, so a later one can join glyphs
    // that an earlier one made.
    for (const auto& lookup : lookups_) {
      for (std::size_t i = 0; i < g.size(); ++i) {
        bool done = false;
        for (const auto& table : lookup) {
          auto it = table.find(g[i]);
          if (it == table.end()) continue;
          for (const auto& l : it->second) {
            // Keeps the comparison below from reading past the end of the list.
            if (i + 1 + l.rest.size() > g.size()) continue;
            if (!std::equal(l.rest.begin(), l.rest.end(),
                            g.begin() + static_cast<std::ptrdiff_t>(i + 1)))
              continue;
            // The matched components go and the ligature takes the first one's place: person,
            // joiner, laptop has a rest of two, so three glyphs become one. The first match in the
            // font's order wins.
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
  };
  auto full = attempt(false);
  // A lone glyph 0 means the font lacks the character, so it does not count as a match.
  if (full.size() == 1 && full[0]) return full[0];
  auto bare = attempt(true);
  if (bare.size() == 1 && bare[0]) return bare[0];
  // No ligature for it: the first picture of the sequence.
  return !bare.empty() ? bare[0] : 0;
}

// Returns null when there is no picture. The pointer leads into cache_, whose entries keep their
// address as others are added, and is good until shutdown. Needs an open face and a current GL
// context.
const Icons::Tex* Icons::texture(std::string_view utf8) {
  auto it = cache_.find(utf8);
  // Id 0 marks a text that was tried and has no picture.
  if (it != cache_.end()) return it->second.id ? &it->second : nullptr;
  Tex& t = cache_[std::string(utf8)];  // a failed glyph stays cached as empty: tried once only
  const unsigned glyph = glyphFor(decodeUtf8(utf8));
  if (!glyph) return nullptr;
  auto face = static_cast<FT_Face>(face_);
  if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return nullptr;
  // A bitmap strike's glyph arrives ready as pixels; an outline has to be rendered first.
  if (face->glyph->format != FT_GLYPH_FORMAT_BITMAP &&
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    return nullptr;
  const FT_Bitmap& bm = face->glyph->bitmap;
  if (bm.width == 0 || bm.rows == 0) return nullptr;
  const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
  std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Rows are pitch bytes apart, which may include padding, so the width cannot serve as the
    // step. The pitch is signed, and so is the sum.
    const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
    for (int x = 0; x < w; ++x) {
      unsigned char* o = &px[(static_cast<std::size_t>(y) * w + x) * 4];
      if (bm.pixel_mode == FT_PIXEL_MODE_BGRA) {
        // Premultiplied BGRA to straight RGBA.
        const unsigned b = row[x * 4], g = row[x * 4 + 1], r = row[x * 4 + 2], a = row[x * 4 + 3];
        // Divides the alpha back out, rounded: a channel of 64 at alpha 128 becomes 128. The cap
        // keeps a channel larger than its alpha from wrapping round, and alpha 0 gives 0.
        auto un = [a](unsigned c) {
          return static_cast<unsigned char>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
        };
        o[0] = un(r), o[1] = un(g), o[2] = un(b), o[3] = static_cast<unsigned char>(a);
      } else {
        // Grey bitmaps hold one byte of coverage per pixel; otherwise one bit, highest first: x =
        // 10 is bit 5 of byte 1. Coverage becomes the alpha of a white pixel, so the tint alone
        // gives the colour.
        const unsigned char a =
            bm.pixel_mode == FT_PIXEL_MODE_GRAY ? row[x] : ((row[x / 8] >> (7 - x % 8)) & 1) * 255;
        o[0] = o[1] = o[2] = 255, o[3] = a;
      }
    }
  }
  // Made only after every early return, so a non-zero id always means a picture with its pixels.
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  // Unpack settings belong to the whole context and may have been changed by another upload. Here
  // rows are packed tightly, and four bytes a pixel suit an alignment of 4 at any width.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // The shrinking filter below reads the smaller levels; without them the texture would be
  // incomplete and not show its picture.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  t.w = w, t.h = h;
  return &t;
}

// Without a font, texture is not called at all and nothing is cached. The placeholder has a fixed
// grey and does not take the tint.
void Icons::drawGlyph(ImDrawList* dl, std::string_view utf8, ImVec2 p0, ImVec2 p1, ImU32 tint) {
  const Tex* t = face_ ? texture(utf8) : nullptr;
  if (!t) {
    drawShape(dl, Shape::Unknown, p0, p1, 0x8A90A0FF);
    return;
  }
  // Fit, keeping the picture's aspect, centred.
  const float bw = p1.x - p0.x, bh = p1.y - p0.y;
  // A picture of 136x128 in a box of 100x50 would be 94 high at full width, so it becomes 53x50,
  // with about 23 pixels free on either side. texture refuses empty bitmaps, so neither side is 0.
  const float aspect = static_cast<float>(t->w) / static_cast<float>(t->h);
  float w = bw, h = bw / aspect;
  if (h > bh) h = bh, w = bh * aspect;
  const ImVec2 a(p0.x + (bw - w) * 0.5f, p0.y + (bh - h) * 0.5f);
  dl->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(t->id)), a,
               ImVec2(a.x + w, a.y + h), ImVec2(0, 0), ImVec2(1, 1), tint);
}

// A shape's own tint of 0 means none and is not multiplied in, as that would make the shape fully
// transparent.
void Icons::drawIcon(ImDrawList* dl, const Icon& icon, ImVec2 p0, ImVec2 p1, std::uint32_t tint) {
  if (!icon.glyph) {
    drawShape(dl, icon.shape, p0, p1, icon.tint ? multiply(icon.tint, tint) : tint);
    return;
  }
  if (icon.tint) {
    // A badge in the entry's colour tells apart items that share one emoji.
    const float side = std::min(p1.x - p0.x, p1.y - p0.y);
    const ImVec2 c((p0.x + p1.x) * 0.5f, (p0.y + p1.y) * 0.5f);
    const ImVec2 a(c.x - side * 0.5f, c.y - side * 0.5f), b(c.x + side * 0.5f, c.y + side * 0.5f);
    // Only the alpha of tint reaches the badge, so badge and emoji fade together; its colour goes
    // to the emoji alone.
    const float alpha = static_cast<float>(tint & 0xFF) / 255.0f;
    dl->AddRectFilled(a, b, rgba(fade(icon.tint, alpha)), side * 0.22f);
    dl->AddRect(a, b, rgba(fade(darker(icon.tint, 0.3f), alpha)), side * 0.22f, 0,
                std::max(1.0f, side * 0.03f));
    // The emoji keeps off the badge's edge: a badge 100 wide leaves it a box of 72.
    const float in = side * 0.14f;
    drawGlyph(dl, icon.glyph, ImVec2(a.x + in, a.y + in), ImVec2(b.x - in, b.y - in), rgba(tint));
    return;
  }
  drawGlyph(dl, icon.glyph, p0, p1, rgba(tint));
}

// A partly filled picture is cut off at the right, not squeezed: at 0.25 in a box 80 wide, the
// left 20 pixels show at their usual scale.
void Icons::drawImage(ImDrawList* dl, const pf::ui::Image& img, ImVec2 p0, ImVec2 p1) {
  const float fill = std::clamp(img.fill, 0.0f, 1.0f);
  if (img.set.empty()) {
    // A bar: the tint, filled from the left.
    if (fill <= 0) return;
    // Taken from the whole box, so the rounding asked for stays the same as the bar fills.
    const float r = std::min(p1.y - p0.y, p1.x - p0.x) * 0.5f;
    dl->AddRectFilled(p0, ImVec2(p0.x + (p1.x - p0.x) * fill, p1.y), rgba(img.color), r);
    return;
  }
  const Icon* icon = iconFor(img.set, img.sprite);
  const bool clip = fill < 1;
  if (clip) {
    // Leaves before the clip is pushed, so that each push has its pop.
    if (fill <= 0) return;
    // The last argument intersects with the clip already in force, so a picture in a scrolled area
    // stays inside it.
    dl->PushClipRect(p0, ImVec2(p0.x + (p1.x - p0.x) * fill, p1.y), true);
  }
  if (icon)
    drawIcon(dl, *icon, p0, p1, img.color);
  else
    drawShape(dl, Shape::Unknown, p0, p1,
              fade(0x8A90A0FFu, static_cast<float>(img.color & 0xFF) / 255.0f));
  if (clip) dl->PopClipRect();
}

// Positions are fractions of the box, and radii and line widths follow its shorter side. Later
// calls paint over earlier ones, so the order within each shape matters.
void Icons::drawShape(ImDrawList* dl, Shape shape, ImVec2 p0, ImVec2 p1, std::uint32_t tint) {
  const float w = p1.x - p0.x, h = p1.y - p0.y, m = std::min(w, h);
  // Never thinner than a pixel: a side of 20 would give 0.7 and gets 1, while 100 gives 3.5.
  const float line = std::max(1.0f, m * 0.035f);
  const ImU32 c = rgba(tint), dark = rgba(darker(tint, 0.45f)), light = rgba(lighter(tint, 0.35f));
  auto P = [&](float tx, float ty) { return lerp(p0, p1, tx, ty); };
  // Square pictures keep their proportions inside a wide or tall box.
  auto square = [&](float tx, float ty) {
    // In a box of 200x100 at the origin, square(0, 0) is (50, 0), where P(0, 0) is the corner
    // itself.
    const ImVec2 mid((p0.x + p1.x) * 0.5f, (p0.y + p1.y) * 0.5f);
    return ImVec2(mid.x + (tx - 0.5f) * m, mid.y + (ty - 0.5f) * m);
  };
  switch (shape) {
    case Shape::None:
      break;
    case Shape::Chip: {
      // Five strips each way run right across the chip; the body drawn next hides their middles
      // and leaves the ends as pins.
      for (int i = 0; i < 5; ++i) {
        const float t = 0.26f + 0.12f * static_cast<float>(i);
        dl->AddRectFilled(square(t - 0.025f, 0.08f), square(t + 0.025f, 0.92f), rgba(0xB8BCC6FF));
        dl->AddRectFilled(square(0.08f, t - 0.025f), square(0.92f, t + 0.025f), rgba(0xB8BCC6FF));
      }
      dl->AddRectFilled(square(0.18f, 0.18f), square(0.82f, 0.82f), rgba(0x2A2E38FF), m * 0.06f);
      dl->AddRectFilled(square(0.3f, 0.3f), square(0.7f, 0.7f), c, m * 0.04f);
      dl->AddRect(square(0.3f, 0.3f), square(0.7f, 0.7f), light, m * 0.04f, 0, line);
      dl->AddCircleFilled(square(0.25f, 0.25f), m * 0.025f, light);
      break;
    }
    case Shape::Board: {
      dl->AddRectFilled(square(0.08f, 0.1f), square(0.92f, 0.9f), c, m * 0.04f);
      dl->AddRect(square(0.08f, 0.1f), square(0.92f, 0.9f), dark, m * 0.04f, 0, line);
      dl->AddRectFilled(square(0.18f, 0.2f), square(0.46f, 0.48f), rgba(0x2A2E38FF),
                        m * 0.02f);  // socket
      for (int i = 0; i < 4; ++i) {
        const float y = 0.22f + 0.06f * static_cast<float>(i);
        dl->AddRectFilled(square(0.56f, y), square(0.86f, y + 0.03f),
                          rgba(0xD8DCE4FF));  // memory slots
      }
      dl->AddRectFilled(square(0.18f, 0.6f), square(0.86f, 0.66f), dark);  // card slot
      dl->AddRectFilled(square(0.18f, 0.74f), square(0.66f, 0.79f), dark);
      dl->AddCircleFilled(square(0.78f, 0.77f), m * 0.05f, rgba(0xE8C23AFF));
      break;
    }
    case Shape::GpuCard: {
      dl->AddRectFilled(square(0.08f, 0.72f), square(0.86f, 0.8f), rgba(0x2F7A4AFF));  // board edge
      dl->AddRectFilled(square(0.3f, 0.8f), square(0.7f, 0.86f), rgba(0xE8C23AFF));    // contacts
      dl->AddRectFilled(square(0.04f, 0.26f), square(0.96f, 0.74f), c, m * 0.06f);     // shroud
      dl->AddRect(square(0.04f, 0.26f), square(0.96f, 0.74f), dark, m * 0.06f, 0, line);
      for (float x : {0.3f, 0.7f}) {
        dl->AddCircleFilled(square(x, 0.5f), m * 0.17f, rgba(0x2A2E38FF), 24);
        dl->AddCircle(square(x, 0.5f), m * 0.17f, light, 24, line);
        dl->AddCircleFilled(square(x, 0.5f), m * 0.05f, light, 12);
      }
      break;
    }
    case Shape::Ram: {
      dl->AddRectFilled(square(0.04f, 0.34f), square(0.96f, 0.66f), rgba(0x2F7A4AFF), m * 0.02f);
      dl->AddRectFilled(square(0.04f, 0.34f), square(0.96f, 0.52f), c, m * 0.02f);  // heat spreader
      // Six chips 0.1 wide at steps of 0.14 run from 0.1 to 0.9; the 18 contacts below run from
      // 0.07 to 0.95, just inside the module's edge.
      for (int i = 0; i < 6; ++i) {
        const float x = 0.1f + 0.14f * static_cast<float>(i);
        dl->AddRectFilled(square(x, 0.55f), square(x + 0.1f, 0.62f), rgba(0x2A2E38FF));
      }
      for (int i = 0; i < 18; ++i) {
        const float x = 0.07f + 0.05f * static_cast<float>(i);
        dl->AddRectFilled(square(x, 0.64f), square(x + 0.03f, 0.68f), rgba(0xE8C23AFF));
      }
      break;
    }
    case Shape::Tower: {
      dl->AddRectFilled(P(0.22f, 0.06f), P(0.78f, 0.96f), c, m * 0.05f);
      dl->AddRect(P(0.22f, 0.06f), P(0.78f, 0.96f), dark, m * 0.05f, 0, line);
      dl->AddRectFilled(P(0.3f, 0.14f), P(0.7f, 0.22f), dark, m * 0.02f);  // drive bay
      for (int i = 0; i < 5; ++i) {
        const float y = 0.5f + 0.07f * static_cast<float>(i);
        dl->AddLine(P(0.32f, y), P(0.68f, y), dark, line);  // vents
      }
      // The position stretches with the box but the radius does not, so the light stays round in a
      // tall tower.
      dl->AddCircleFilled(P(0.5f, 0.34f), m * 0.045f, rgba(0x7CE0A0FF));
      break;
    }
    case Shape::Desk: {
      dl->AddRectFilled(P(0.0f, 0.0f), P(1.0f, 0.14f), light, m * 0.03f);  // top
      dl->AddRectFilled(P(0.0f, 0.1f), P(1.0f, 0.18f), c);
      dl->AddRectFilled(P(0.04f, 0.18f), P(0.12f, 1.0f), dark);  // leg
      dl->AddRectFilled(P(0.62f, 0.18f), P(0.96f, 1.0f), c);     // drawers
      dl->AddRect(P(0.62f, 0.18f), P(0.96f, 1.0f), dark, 0, 0, line);
      // The two lines split the block into three drawers, and each handle below sits near the
      // middle of its drawer.
      for (float y : {0.45f, 0.72f}) dl->AddLine(P(0.62f, y), P(0.96f, y), dark, line);
      for (float y : {0.31f, 0.58f, 0.85f})
        dl->AddRectFilled(P(0.74f, y - 0.02f), P(0.84f, y + 0.02f), dark, m * 0.01f);
      break;
    }
    case Shape::Wardrobe: {
      dl->AddRectFilled(P(0.0f, 0.0f), P(1.0f, 0.05f), dark);
      dl->AddRectFilled(P(0.03f, 0.05f), P(0.97f, 0.95f), c, m * 0.02f);
      dl->AddRect(P(0.03f, 0.05f), P(0.97f, 0.95f), dark, m * 0.02f, 0, line);
      dl->AddLine(P(0.5f, 0.05f), P(0.5f, 0.95f), dark, line * 1.5f);
      for (float x : {0.1f, 0.57f})
        dl->AddRect(P(x, 0.1f), P(x + 0.33f, 0.88f), rgba(darker(tint, 0.2f)), m * 0.02f, 0, line);
      for (float x : {0.44f, 0.56f})
        dl->AddRectFilled(P(x - 0.015f, 0.45f), P(x + 0.015f, 0.55f), rgba(0xE0C080FF), m * 0.01f);
      dl->AddRectFilled(P(0.05f, 0.95f), P(0.12f, 1.0f), dark);
      dl->AddRectFilled(P(0.88f, 0.95f), P(0.95f, 1.0f), dark);
      break;
    }
    case Shape::Window: {
      dl->AddRectFilled(P(0.0f, 0.0f), P(1.0f, 0.94f), rgba(0xF2EEE6FF), m * 0.03f);  // frame
      // Corner colours go clockwise from the top left, so the sky is deeper at the top and paler
      // below.
      dl->AddRectFilledMultiColor(P(0.06f, 0.06f), P(0.94f, 0.86f), rgba(0x6FB6F0FF),
                                  rgba(0x6FB6F0FF), rgba(0xBFE3F8FF), rgba(0xBFE3F8FF));
      // A cloud and the roofs across the street.
      for (auto [x, y, r] :
           {std::tuple{0.3f, 0.3f, 0.08f}, {0.4f, 0.26f, 0.1f}, {0.5f, 0.31f, 0.07f}})
        dl->AddCircleFilled(P(x, y), m * r, rgba(0xFFFFFFE0), 20);
      dl->AddRectFilled(P(0.06f, 0.64f), P(0.34f, 0.86f), rgba(0x8A7FA8FF));
      dl->AddRectFilled(P(0.56f, 0.56f), P(0.94f, 0.86f), rgba(0x9A8FB8FF));
      for (int i = 0; i < 3; ++i) {
        const float x = 0.62f + 0.1f * static_cast<float>(i);
        dl->AddRectFilled(P(x, 0.62f), P(x + 0.05f, 0.68f), rgba(0xFFE9A0FF));
      }
      // The bars come after the view, so that they cross in front of the cloud and the roofs.
      dl->AddRectFilled(P(0.48f, 0.06f), P(0.52f, 0.86f), rgba(0xF2EEE6FF));  // mullion
      dl->AddRectFilled(P(0.06f, 0.44f), P(0.94f, 0.48f), rgba(0xF2EEE6FF));
      // The sill juts out past the box by 4% of its width on either side, 8 pixels for a window
      // 200 wide.
      dl->AddRectFilled(P(-0.04f, 0.86f), P(1.04f, 1.0f), c, m * 0.02f);  // sill
      break;
    }
    case Shape::Monitor: {
      dl->AddRectFilled(P(0.42f, 0.72f), P(0.58f, 0.88f), dark);
      dl->AddRectFilled(P(0.28f, 0.88f), P(0.72f, 0.94f), dark, m * 0.02f);
      dl->AddRectFilled(P(0.04f, 0.08f), P(0.96f, 0.74f), rgba(0x2A2E38FF), m * 0.04f);
      // The same clockwise order as for the window: the tint at the top, its lighter form at the
      // bottom.
      dl->AddRectFilledMultiColor(P(0.09f, 0.13f), P(0.91f, 0.68f), c, c, light, light);
      break;
    }
    case Shape::Lamp: {
      // Drawn first and mostly transparent, so the shade lies over it. In a square box it reaches
      // above the top edge: the centre is at 0.22 and the radius is 0.3.
      dl->AddCircleFilled(P(0.5f, 0.22f), m * 0.3f, rgba(0xFFE9A030), 32);  // glow
      dl->AddQuadFilled(P(0.3f, 0.05f), P(0.7f, 0.05f), P(0.85f, 0.3f), P(0.15f, 0.3f), c);
      dl->AddRectFilled(P(0.47f, 0.3f), P(0.53f, 0.94f), dark);
      dl->AddRectFilled(P(0.3f, 0.94f), P(0.7f, 1.0f), dark, m * 0.02f);
      break;
    }
    case Shape::Pause: {
      dl->AddRectFilled(square(0.22f, 0.15f), square(0.42f, 0.85f), c, m * 0.05f);
      dl->AddRectFilled(square(0.58f, 0.15f), square(0.78f, 0.85f), c, m * 0.05f);
      break;
    }
    case Shape::Unknown: {
      // The disc is a faded form of the tint, so that the question mark in the full tint stands
      // out on it.
      dl->AddCircleFilled(square(0.5f, 0.5f), m * 0.42f, rgba(fade(tint, 0.35f)), 24);
      ImFont* f = fontFor(m * 0.6f, true);
      const float px = m * 0.6f;
      // Measured with the same font and size as it is drawn with, so that half its width and
      // height centre it; the huge width limit keeps it on one line.
      const ImVec2 ts = f->CalcTextSizeA(px, 1e9f, 0, "?");
      dl->AddText(f, px,
                  ImVec2(square(0.5f, 0.5f).x - ts.x * 0.5f, square(0.5f, 0.5f).y - ts.y * 0.5f), c,
                  "?");
      break;
    }
  }
}

}  // namespace pfapp

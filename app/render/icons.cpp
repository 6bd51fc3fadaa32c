/*
 * Draws the game's pictures into ImGui draw lists, either as emoji textures or as shapes built
 * from simple primitives. drawImage looks up the table entry and clips it for a partial fill,
 * drawIcon chooses between shape and emoji and adds the badge, and drawGlyph fits the texture into
 * its box. Textures are made on the first draw of an emoji and held in one cache, so that draw
 * needs a current GL context. Until init has opened the font, drawGlyph shows the placeholder
 * shape, and shutdown has to run while the context still exists.
 */
#include "render/icons.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "render/theme.h"

namespace pfapp {

namespace {

// The fractions are not clamped, so a shape may reach outside its box: the window's sill runs from
// -0.04 to 1.04, which is 4 px past each side of a 100 px box.
ImVec2 lerp(ImVec2 a, ImVec2 b, float tx, float ty) {
  return ImVec2(a.x + (b.x - a.x) * tx, a.y + (b.y - a.y) * ty);
}

// Component-wise product of two colours (a tint applied to a colour).
std::uint32_t multiply(std::uint32_t a, std::uint32_t b) {
  std::uint32_t out = 0;
  // Adding 127 before dividing by 255 rounds to the nearest step, so a channel times 0xFF stays
  // exactly as it was. Alpha is multiplied like the colours.
  for (int sh = 24; sh >= 0; sh -= 8)
    out |= (((a >> sh) & 0xFF) * ((b >> sh) & 0xFF) + 127) / 255 << sh;
  return out;
}

// The black (or white) mixed in carries the alpha of `c`, so the two mixed colours differ in their
// colour channels only.
std::uint32_t darker(std::uint32_t c, float t) { return mix(c, 0x000000FFu | (c & 0xFF), t); }
std::uint32_t lighter(std::uint32_t c, float t) { return mix(c, 0xFFFFFF00u | (c & 0xFF), t); }

}  // namespace

Icons& Icons::instance() {
  static Icons icons;
  return icons;
}

// Textures go with the GL context (shutdown); the font closes itself.
Icons::~Icons() = default;

bool Icons::init(const std::string& fontPath, std::string& error) {
  return font_.open(fontPath, error);
}

// An id of 0 marks a glyph that failed, with nothing to free. Clearing the cache also forgets
// those failures and invalidates the pointers texture() handed out.
void Icons::shutdown() {
  for (auto& [_, t] : cache_)
    if (t.id) glDeleteTextures(1, &t.id);
  cache_.clear();
}

unsigned Icons::glyphFor(const std::u32string& seq) const { return font_.glyphFor(seq); }

const Icons::Tex* Icons::texture(std::string_view utf8) {
  // The transparent hash and comparison let a string_view be looked up directly, so a hit builds
  // no std::string. Map nodes do not move on a rehash, so returned pointers hold until the cache
  // is cleared.
  auto it = cache_.find(utf8);
  if (it != cache_.end()) return it->second.id ? &it->second : nullptr;
  Tex& t = cache_[std::string(utf8)];  // a failed glyph stays cached as empty: tried once only
  EmojiFont::Bitmap bm;
  if (!font_.render(font_.glyphFor(EmojiFont::decodeUtf8(utf8)), bm)) return nullptr;
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  // Unpack settings belong to the context and may have been left changed by other uploads. Zero
  // means rows as long as the picture, and RGBA rows are multiples of 4 bytes anyway.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The smaller levels are made here rather than by glGenerateMipmap: on a software renderer
  // that call builds a whole drawing pipeline the first time (a tenth of a second and many
  // megabytes, for six small pictures on the start menu).
  t.w = bm.w, t.h = bm.h;
  // The minifying filter below reads mipmaps, so the chain has to go down to 1 by 1 or the texture
  // is incomplete. A 128 by 128 picture takes eight levels. `bm` is overwritten on the way, which
  // is why the full size was stored first.
  for (int level = 0;; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, bm.w, bm.h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bm.rgba.data());
    if (bm.w == 1 && bm.h == 1) break;
    bm = EmojiFont::halved(bm);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Without clamping, filtering at the border would blend in pixels from the opposite edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return &t;  // the pixels went with `bm`: the texture is the only copy
}

void Icons::drawGlyph(ImDrawList* dl, std::string_view utf8, ImVec2 p0, ImVec2 p1, ImU32 tint) {
  // The font is checked before texture() is called, so drawing with no font open does not leave
  // the glyph cached as failed.
  const Tex* t = font_.isOpen() ? texture(utf8) : nullptr;
  if (!t) {
    drawShape(dl, Shape::Unknown, p0, p1, 0x8A90A0FF);
    return;
  }
  // Fit, keeping the picture's aspect, centred.
  const float bw = p1.x - p0.x, bh = p1.y - p0.y;
  // The width is tried first and the height only if that overflows: a square picture in a 100 by
  // 40 box gets h = 100, is cut back to 40 by 40, and starts 30 px from the left.
  const float aspect = static_cast<float>(t->w) / static_cast<float>(t->h);
  float w = bw, h = bw / aspect;
  if (h > bh) h = bh, w = bh * aspect;
  const ImVec2 a(p0.x + (bw - w) * 0.5f, p0.y + (bh - h) * 0.5f);
  dl->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(t->id)), a,
               ImVec2(a.x + w, a.y + h), ImVec2(0, 0), ImVec2(1, 1), tint);
}

void Icons::drawIcon(ImDrawList* dl, const Icon& icon, ImVec2 p0, ImVec2 p1, std::uint32_t tint) {
  // A shape takes the entry's tint multiplied by the caller's, or the caller's alone when the
  // entry has none.
  if (!icon.glyph) {
    drawShape(dl, icon.shape, p0, p1, icon.tint ? multiply(icon.tint, tint) : tint);
    return;
  }
  if (icon.tint) {
    // A badge in the entry's colour tells apart items that share one emoji.
    const float side = std::min(p1.x - p0.x, p1.y - p0.y);
    const ImVec2 c((p0.x + p1.x) * 0.5f, (p0.y + p1.y) * 0.5f);
    const ImVec2 a(c.x - side * 0.5f, c.y - side * 0.5f), b(c.x + side * 0.5f, c.y + side * 0.5f);
    // Only the alpha of `tint` reaches the badge, so it keeps its identifying colour while fading
    // together with the emoji.
    const float alpha = static_cast<float>(tint & 0xFF) / 255.0f;
    dl->AddRectFilled(a, b, rgba(fade(icon.tint, alpha)), side * 0.22f);
    dl->AddRect(a, b, rgba(fade(darker(icon.tint, 0.3f), alpha)), side * 0.22f, 0,
                std::max(1.0f, side * 0.03f));
    // The margin is taken on both sides: a 50 px badge leaves 36 px for the emoji.
    const float in = side * 0.14f;
    drawGlyph(dl, icon.glyph, ImVec2(a.x + in, a.y + in), ImVec2(b.x - in, b.y - in), rgba(tint));
    return;
  }
  drawGlyph(dl, icon.glyph, p0, p1, rgba(tint));
}

void Icons::drawImage(ImDrawList* dl, const pf::ui::Image& img, ImVec2 p0, ImVec2 p1) {
  const float fill = std::clamp(img.fill, 0.0f, 1.0f);
  if (img.set.empty()) {
    // A bar: the tint, filled from the left.
    if (fill <= 0) return;
    // Half the shorter side gives fully round ends. It is taken from the whole box, so the radius
    // asked for does not change with the fill.
    const float r = std::min(p1.y - p0.y, p1.x - p0.x) * 0.5f;
    dl->AddRectFilled(p0, ImVec2(p0.x + (p1.x - p0.x) * fill, p1.y), rgba(img.color), r);
    return;
  }
  const Icon* icon = iconFor(img.set, img.sprite);
  const bool clip = fill < 1;
  // A partial fill cuts the picture rather than squeezing it: 0.25 of an 80 px box shows its left
  // 20 px. The empty case returns before the push, so each push meets its pop below.
  if (clip) {
    if (fill <= 0) return;
    dl->PushClipRect(p0, ImVec2(p0.x + (p1.x - p0.x) * fill, p1.y), true);
  }
  if (icon)
    drawIcon(dl, *icon, p0, p1, img.color);
  else
    drawShape(dl, Shape::Unknown, p0, p1,
              fade(0x8A90A0FFu, static_cast<float>(img.color & 0xFF) / 255.0f));
  if (clip) dl->PopClipRect();
}

// Positions are fractions of the box and later calls paint over earlier ones, so the order within
// a case matters. The switch has no default, which lets the compiler warn when a new Shape is not
// handled.
void Icons::drawShape(ImDrawList* dl, Shape shape, ImVec2 p0, ImVec2 p1, std::uint32_t tint) {
  const float w = p1.x - p0.x, h = p1.y - p0.y, m = std::min(w, h);
  const float line = std::max(1.0f, m * 0.035f);
  const ImU32 c = rgba(tint), dark = rgba(darker(tint, 0.45f)), light = rgba(lighter(tint, 0.35f));
  auto P = [&](float tx, float ty) { return lerp(p0, p1, tx, ty); };
  // Square pictures keep their proportions inside a wide or tall box.
  auto square = [&](float tx, float ty) {
    // In a 200 by 100 box `m` is 100, so square(0, 0) lies 50 px from the left edge and at the
    // top.
    const ImVec2 mid((p0.x + p1.x) * 0.5f, (p0.y + p1.y) * 0.5f);
    return ImVec2(mid.x + (tx - 0.5f) * m, mid.y + (ty - 0.5f) * m);
  };
  switch (shape) {
    case Shape::None:
      break;
    case Shape::Chip: {
      // Each bar crosses the whole chip; the body drawn next covers the middle and leaves only the
      // ends showing as pins.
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
      // Covers the upper part of the green board, leaving a strip below for the chips and
      // contacts.
      dl->AddRectFilled(square(0.04f, 0.34f), square(0.96f, 0.52f), c, m * 0.02f);  // heat spreader
      for (int i = 0; i < 6; ++i) {
        const float x = 0.1f + 0.14f * static_cast<float>(i);
        dl->AddRectFilled(square(x, 0.55f), square(x + 0.1f, 0.62f), rgba(0x2A2E38FF));
      }
      // The contacts run from 0.07 to 0.95, inside the board's sides, and hang 0.02 below its
      // lower edge.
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
      dl->AddCircleFilled(P(0.5f, 0.34f), m * 0.045f, rgba(0x7CE0A0FF));
      break;
    }
    case Shape::Desk: {
      dl->AddRectFilled(P(0.0f, 0.0f), P(1.0f, 0.14f), light, m * 0.03f);  // top
      // Overlaps the light slab from 0.1 down, hiding its rounded lower corners.
      dl->AddRectFilled(P(0.0f, 0.1f), P(1.0f, 0.18f), c);
      dl->AddRectFilled(P(0.04f, 0.18f), P(0.12f, 1.0f), dark);  // leg
      dl->AddRectFilled(P(0.62f, 0.18f), P(0.96f, 1.0f), c);     // drawers
      dl->AddRect(P(0.62f, 0.18f), P(0.96f, 1.0f), dark, 0, 0, line);
      // Two lines divide the block into three drawers, and the handles below sit near the middle
      // of each.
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
      // ImGui takes these corner colours clockwise from the upper left, so the first pair is the
      // top of the sky and the second the bottom.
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
      // The bars come after the sky, cloud and roofs so that they cross in front of the view.
      dl->AddRectFilled(P(0.48f, 0.06f), P(0.52f, 0.86f), rgba(0xF2EEE6FF));  // mullion
      dl->AddRectFilled(P(0.06f, 0.44f), P(0.94f, 0.48f), rgba(0xF2EEE6FF));
      dl->AddRectFilled(P(-0.04f, 0.86f), P(1.04f, 1.0f), c, m * 0.02f);  // sill
      break;
    }
    case Shape::Monitor: {
      // The stand goes first, so the screen's casing hides the top of the neck.
      dl->AddRectFilled(P(0.42f, 0.72f), P(0.58f, 0.88f), dark);
      dl->AddRectFilled(P(0.28f, 0.88f), P(0.72f, 0.94f), dark, m * 0.02f);
      dl->AddRectFilled(P(0.04f, 0.08f), P(0.96f, 0.74f), rgba(0x2A2E38FF), m * 0.04f);
      dl->AddRectFilledMultiColor(P(0.09f, 0.13f), P(0.91f, 0.68f), c, c, light, light);
      break;
    }
    case Shape::Lamp: {
      dl->AddCircleFilled(P(0.5f, 0.22f), m * 0.3f, rgba(0xFFE9A030), 32);  // glow
      // The points go clockwise, as ImGui's anti-aliased fill expects.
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
    case Shape::Plate: {
      dl->AddRectFilled(p0, p1, c, m * 0.25f);
      // Shades the lower 45 percent; only the bottom corners are rounded, to follow the plate
      // while the upper edge stays straight.
      dl->AddRectFilled(P(0.0f, 0.55f), p1, rgba(fade(darker(tint, 0.2f), 0.5f)), m * 0.25f,
                        ImDrawFlags_RoundCornersBottom);
      dl->AddRect(p0, p1, dark, m * 0.25f, 0, line);
      break;
    }
    case Shape::Backdrop: {
      dl->AddRectFilledMultiColor(p0, p1, c, c, dark, dark);
      // A few soft pixels, always in the same places, so the backdrop does not flicker.
      std::uint32_t s = tint | 1u;
      // This xorshift generator would stay at zero if started there, hence the lowest bit set in
      // the seed. The same tint repeats the same pattern.
      for (int i = 0; i < 24; ++i) {
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;
        // Separate digits of one number give both coordinates: 1234567 yields x = 0.567 and y =
        // 0.234, and its high bits a side of 0.05 `m`.
        const float x = static_cast<float>(s % 1000) / 1000.0f;
        const float y = static_cast<float>((s / 1000) % 1000) / 1000.0f;
        const float side = m * (0.02f + 0.03f * static_cast<float>((s >> 20) % 3));
        const ImVec2 q = P(x, y);
        dl->AddRectFilled(q, ImVec2(q.x + side, q.y + side), rgba(0xFFFFFF18));
      }
      break;
    }
    case Shape::Unknown: {
      dl->AddCircleFilled(square(0.5f, 0.5f), m * 0.42f, rgba(fade(tint, 0.35f)), 24);
      // Uses a text font, not the emoji font, so this placeholder still works when no emoji can be
      // rendered.
      ImFont* f = fontFor(m * 0.6f, true);
      const float px = m * 0.6f;
      const ImVec2 ts = f->CalcTextSizeA(px, 1e9f, 0, "?");
      dl->AddText(f, px,
                  ImVec2(square(0.5f, 0.5f).x - ts.x * 0.5f, square(0.5f, 0.5f).y - ts.y * 0.5f), c,
                  "?");
      break;
    }
  }
}

}  // namespace pfapp

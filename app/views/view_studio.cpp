// The studio view in the middle of the main screen, in place of the flat: the building of the
// studio's level, a desk at every work place with its worker (or an empty chair), the radio, the
// player's own desk and the studio's name. StudioScript places everything in a normalised space
// of the view; the window only decides how the building looks.
#include <algorithm>
#include <cmath>

#include "player/player_stats.h"
#include "render/icons.h"
#include "state/lang_manager.h"
#include "studio/studio_script.h"
#include "ui/menu_manager.h"
#include "views/view_shell.h"

namespace pfapp {

namespace {

using namespace palette;
using pf::StudioScript;

// Where the view's normalised positions land: the middle less the joke line along its top and
// the work panel's strip along its foot, so that no desk sits under either.
struct Space {
  Rect full;    // the whole middle: walls and floor fill it
  Rect area;    // (0, 0) .. (1, 1) of the studio's positions
  float u = 1;  // pixels per dp of the phone-sized view
  float floorY = 0;
  ImVec2 at(pf::StudioPoint p) const { return {area.x + p.x * area.w, area.y + p.y * area.h}; }
  float y(float t) const { return area.y + t * area.h; }
  float x(float t) const { return area.x + t * area.w; }
};

// The building's picture as StudioImg names it: building * 10 + level.
struct Look {
  int building = 0, level = 0;
};
Look lookOf(const pf::ui::Image& img) {
  return {std::clamp(img.sprite / 10, 0, StudioScript::kBuildings - 1),
          std::clamp(img.sprite % 10, 0, 4)};
}

// The wall meets the floor here, per building (a fraction of the positions' space).
constexpr float kFloorAt[StudioScript::kBuildings] = {0.36f, 0.30f, 0.27f};

float line(float u) { return std::max(1.0f, 1.5f * u); }

void prop(std::string_view emoji, ImVec2 foot, float size) {
  glyph(emoji, Rect{foot.x - size * 0.5f, foot.y - size, size, size});
}

void ellipse(ImVec2 c, ImVec2 r, std::uint32_t color) {
  ImDrawList* dl = drawList();
  for (int i = 0; i < 32; ++i) {
    const float a = static_cast<float>(i) / 32 * 6.2831853f;
    dl->PathLineTo(ImVec2(c.x + std::cos(a) * r.x, c.y + std::sin(a) * r.y));
  }
  dl->PathFillConvex(rgba(color));
}

void roomObject(int index, Rect r) {
  if (const Icon* icon = iconFor("room", index))
    Icons::instance().drawIcon(drawList(), *icon, r.min(), r.max());
}

// ---- the three buildings ---------------------------------------------------------------------

// A garage: block walls, the roll-up door, a bare bulb, a pegboard of tools, a concrete floor.
void garage(const Space& s) {
  ImDrawList* dl = drawList();
  const Rect& r = s.full;
  const float u = s.u;
  dl->AddRectFilled(r.min(), ImVec2(r.right(), s.floorY), rgba(0x9AA0A6FF));
  const float bh = 18 * u, bw = 40 * u;
  int row = 0;
  for (float y = r.y; y < s.floorY; y += bh, ++row) {
    dl->AddLine(ImVec2(r.x, y), ImVec2(r.right(), y), rgba(0x868C93FF), line(u));
    for (float x = r.x - (row % 2 ? bw * 0.5f : 0); x < r.right(); x += bw)
      dl->AddLine(ImVec2(x, y), ImVec2(x, std::min(y + bh, s.floorY)), rgba(0x868C93FF), line(u));
  }
  // The roll-up door, half open on a strip of evening light.
  const Rect door{s.x(0.14f), s.y(0.02f), s.area.w * 0.46f, s.floorY - s.y(0.02f)};
  dl->AddRectFilled(door.min(), door.max(), rgba(0x2C3350FF));
  dl->AddRectFilledMultiColor(ImVec2(door.x, door.bottom() - door.h * 0.25f), door.max(),
                              rgba(0xF0A860FF), rgba(0xF0A860FF), rgba(0xF6D38AFF),
                              rgba(0xF6D38AFF));
  const float shut = door.bottom() - door.h * 0.25f;
  dl->AddRectFilled(door.min(), ImVec2(door.right(), shut), rgba(0xB8BEC6FF));
  for (float y = door.y + 8 * u; y < shut; y += 8 * u)
    dl->AddLine(ImVec2(door.x, y), ImVec2(door.right(), y), rgba(0x8E959EFF), line(u));
  dl->AddRect(door.min(), door.max(), rgba(0x5F656DFF), 0, 0, 3 * u);
  // The bulb on its wire.
  const float bx = s.x(0.72f);
  dl->AddLine(ImVec2(bx, r.y), ImVec2(bx, r.y + 34 * u), rgba(0x30343CFF), line(u));
  dl->AddCircleFilled(ImVec2(bx, r.y + 40 * u), 22 * u, rgba(0xFFF2B030), 24);
  dl->AddCircleFilled(ImVec2(bx, r.y + 40 * u), 7 * u, rgba(0xFFF2B0FF), 16);
  // The pegboard with its tools.
  const Rect peg{s.x(0.66f), s.y(0.02f) + 46 * u, s.area.w * 0.3f, 44 * u};
  dl->AddRectFilled(peg.min(), peg.max(), rgba(0xC49A6CFF), 4 * u);
  for (int i = 0; i < 3; ++i)
    prop(i == 0   ? "🔧"
         : i == 1 ? "🔨"
                  : "🪛",
         ImVec2(peg.x + peg.w * (0.2f + 0.3f * static_cast<float>(i)), peg.bottom() - 6 * u),
         30 * u);
  // Concrete with a few stains; a drum in the corner.
  dl->AddRectFilled(ImVec2(r.x, s.floorY), r.max(), rgba(0x7C8086FF));
  dl->AddRectFilled(ImVec2(r.x, s.floorY), ImVec2(r.right(), s.floorY + 4 * u), rgba(0x5E6268FF));
  ellipse(ImVec2(s.x(0.2f), s.y(0.92f)), ImVec2(40 * u, 9 * u), 0x5E626890);
  ellipse(ImVec2(s.x(0.8f), s.y(0.74f)), ImVec2(26 * u, 6 * u), 0x5E626870);
  const Rect drum{s.x(0.02f), s.floorY - 30 * u, 30 * u, 44 * u};
  dl->AddRectFilled(drum.min(), drum.max(), rgba(0x3E7CC8FF), 4 * u);
  for (float t : {0.3f, 0.7f})
    dl->AddLine(ImVec2(drum.x, drum.y + drum.h * t), ImVec2(drum.right(), drum.y + drum.h * t),
                rgba(0x2C5A94FF), 2 * u);
}

// An open-plan floor: painted walls, a row of windows, carpet tiles; every level furnishes it
// a little more (plants, a whiteboard, a sofa, the coffee corner).
void openPlan(const Space& s, int level) {
  ImDrawList* dl = drawList();
  const Rect& r = s.full;
  const float u = s.u;
  dl->AddRectFilled(r.min(), ImVec2(r.right(), s.floorY), rgba(0xCFE3DEFF));
  dl->AddRectFilled(ImVec2(r.x, s.floorY - 40 * u), ImVec2(r.right(), s.floorY),
                    rgba(0xB5CFC8FF));  // the lower half of the wall
  const int windows = 2 + (level >= 2 ? 1 : 0);
  for (int i = 0; i < windows; ++i) {
    const float w = s.area.w * (windows == 2 ? 0.26f : 0.2f);
    const float cx = s.x((static_cast<float>(i) + 0.5f) / static_cast<float>(windows));
    roomObject(6, Rect{cx - w * 0.5f, s.y(0.01f), w, s.floorY - s.y(0.01f) - 48 * u});
  }
  // Carpet tiles.
  dl->AddRectFilled(ImVec2(r.x, s.floorY), r.max(), rgba(0x6F7FA0FF));
  const float tile = 36 * u;
  int k = 0;
  for (float y = s.floorY; y < r.bottom(); y += tile, ++k)
    for (float x = r.x + (k % 2 ? 0 : tile); x < r.right(); x += tile * 2)
      dl->AddRectFilled(ImVec2(x, y), ImVec2(x + tile, y + tile), rgba(0x7888A8FF));
  dl->AddRectFilled(ImVec2(r.x, s.floorY - 5 * u), ImVec2(r.right(), s.floorY + 2 * u),
                    rgba(0x56637EFF));
  const float big = 44 * u;
  prop("🚰", ImVec2(s.x(0.04f), s.floorY + 4 * u), big);
  if (level >= 1) prop("🪴", ImVec2(s.x(0.97f), s.floorY + 6 * u), big);
  if (level >= 2) {
    const Rect board{s.x(0.4f), s.floorY - 46 * u, s.area.w * 0.2f, 34 * u};
    dl->AddRectFilled(board.min(), board.max(), rgba(0xFAFAF5FF), 3 * u);
    dl->AddRect(board.min(), board.max(), rgba(0x8C96A8FF), 3 * u, 0, line(u));
    for (int i = 0; i < 3; ++i)
      dl->AddLine(ImVec2(board.x + 6 * u, board.y + (8 + 8 * static_cast<float>(i)) * u),
                  ImVec2(board.right() - (10 + 12 * static_cast<float>(i)) * u,
                         board.y + (8 + 8 * static_cast<float>(i)) * u),
                  rgba(i == 1 ? 0xD8483EFF : 0x3E6AC8FF), line(u));
  }
  if (level >= 3) prop("🛋️", ImVec2(s.x(0.5f), s.y(0.99f)), 54 * u);
  if (level >= 4) {
    prop("☕", ImVec2(s.x(0.88f), s.floorY + 2 * u), 34 * u);
    prop("🏆", ImVec2(s.x(0.14f), s.floorY - 2 * u), 30 * u);
  }
}

// A tall office: a glass wall over the city, a polished dark floor, ceiling lights; the higher
// the level, the more there is to show off (plants, an arcade cabinet, an aquarium, trophies).
void tower(const Space& s, int level) {
  ImDrawList* dl = drawList();
  const Rect& r = s.full;
  const float u = s.u;
  const float top = r.y, glassBottom = s.floorY - 6 * u;
  dl->AddRectFilledMultiColor(ImVec2(r.x, top), ImVec2(r.right(), glassBottom), rgba(0x1C2A5AFF),
                              rgba(0x1C2A5AFF), rgba(0x6A5A9AFF), rgba(0x6A5A9AFF));
  // The skyline, from a fixed pattern so it never shimmers.
  std::uint32_t h = 0x9E3779B9u;
  for (float x = r.x; x < r.right();) {
    h ^= h << 13, h ^= h >> 17, h ^= h << 5;
    const float w = (24 + static_cast<float>(h % 28)) * u;
    const float bh = (glassBottom - top) * (0.35f + static_cast<float>((h >> 8) % 50) / 100.0f);
    const float y0 = glassBottom - bh;
    dl->AddRectFilled(ImVec2(x, y0), ImVec2(x + w - 3 * u, glassBottom), rgba(0x141B38FF));
    for (float wy = y0 + 6 * u; wy < glassBottom - 6 * u; wy += 10 * u)
      for (float wx = x + 4 * u; wx < x + w - 8 * u; wx += 8 * u) {
        h ^= h << 13, h ^= h >> 17, h ^= h << 5;
        if (h % 3 == 0)
          dl->AddRectFilled(ImVec2(wx, wy), ImVec2(wx + 3 * u, wy + 4 * u), rgba(0xF6D38AC0));
      }
    x += w;
  }
  // Mullions of the glass wall.
  for (float t = 0; t <= 1.0f; t += 0.25f)
    dl->AddRectFilled(ImVec2(s.x(t) - 2 * u, top), ImVec2(s.x(t) + 2 * u, glassBottom),
                      rgba(0xC8D0E0FF));
  dl->AddRectFilled(ImVec2(r.x, glassBottom), ImVec2(r.right(), s.floorY), rgba(0xC8D0E0FF));
  // The floor, with the glass wall's glow in it.
  dl->AddRectFilled(ImVec2(r.x, s.floorY), r.max(), rgba(0x3A3F52FF));
  for (float t = 0.125f; t < 1; t += 0.25f)
    dl->AddRectFilledMultiColor(ImVec2(s.x(t) - 20 * u, s.floorY),
                                ImVec2(s.x(t) + 20 * u, r.bottom()), rgba(0xFFFFFF14),
                                rgba(0xFFFFFF14), rgba(0xFFFFFF00), rgba(0xFFFFFF00));
  const float big = 44 * u;
  if (level >= 1) {
    prop("🪴", ImVec2(s.x(0.03f), s.floorY + 8 * u), big);
    prop("🪴", ImVec2(s.x(0.97f), s.floorY + 8 * u), big);
  }
  if (level >= 2) prop("🕹️", ImVec2(s.x(0.13f), s.floorY + 8 * u), 40 * u);
  if (level >= 3) prop("🐠", ImVec2(s.x(0.86f), s.floorY + 4 * u), 34 * u);
  if (level >= 4) {  // the trophy shelf under the name
    const Rect shelf{s.x(0.36f), s.floorY - 30 * u, s.area.w * 0.28f, 5 * u};
    dl->AddRectFilled(shelf.min(), shelf.max(), rgba(0xC8D0E0FF), 2 * u);
    for (int i = 0; i < 3; ++i)
      prop("🏆", ImVec2(shelf.x + shelf.w * (0.2f + 0.3f * static_cast<float>(i)), shelf.y), 24 * u);
  }
}

// The studio's name over the building: painted on a plank in the garage, on a plate in the
// office, in neon in the tower.
void nameSign(const Space& s, int building, const pf::ui::Text& name) {
  if (!name.visible() || name.text.empty()) return;
  const TextOpts o{
      .sizeDp = 14, .color = building == 2 ? 0xFFE9FAFFu : kInk, .bold = true, .wrap = false};
  const float w = std::min(textWidth(name.text, o) + dp(24), s.area.w * 0.7f), hh = dp(26);
  const ImVec2 c(s.x(0.5f), s.area.y + hh * 0.5f + dp(2));
  const Rect box{c.x - w * 0.5f, c.y - hh * 0.5f, w, hh};
  ImDrawList* dl = drawList();
  constexpr std::uint32_t kFill[3] = {0xD9B17EFF, 0xF4F6FAFF, 0x2A1E44E0};
  dl->AddRectFilled(box.offset(0, dp(2)).min(), box.offset(0, dp(2)).max(), rgba(0x00000040),
                    dp(6));
  dl->AddRectFilled(box.min(), box.max(), rgba(kFill[building]), dp(6));
  if (building == 2)
    dl->AddRect(box.min(), box.max(), rgba(0xFF6AD8FF), dp(6), 0, std::max(1.0f, dp(2)));
  dl->PushClipRect(box.min(), box.max(), true);
  text(name, box.inset(dp(8), 0),
       TextOpts{.sizeDp = o.sizeDp,
                .color = o.color,
                .align = 1,
                .valign = 1,
                .bold = true,
                .shadow = building == 2,
                .wrap = false});
  dl->PopClipRect();
}

// ---- furniture and people --------------------------------------------------------------------

// A station: the desk at a work place, sized by the width w, centred on the place's point.
struct Station {
  Rect box;              // everything of the station, the press area of its figure
  Rect head, desk, tag;  // the face, the desk in front of it, the name under the desk
  Rect bar;              // the energy bar under the name
};

Station station(ImVec2 c, float w) {
  Station st;
  const float headH = w * 0.46f, deskH = w * 0.26f, tagH = dp(16), barH = std::max(3.0f, dp(5));
  const float total = headH + deskH - w * 0.06f + dp(3) + tagH + dp(3) + barH;
  const float y0 = c.y - total * 0.5f;
  st.head = Rect{c.x - headH * 0.5f, y0, headH, headH};
  st.desk = Rect{c.x - w * 0.46f, st.head.bottom() - w * 0.06f, w * 0.92f, deskH};
  st.tag = Rect{c.x - w * 0.5f, st.desk.bottom() + dp(3), w, tagH};
  st.bar = Rect{c.x - w * 0.34f, st.tag.bottom() + dp(3), w * 0.68f, barH};
  st.box = Rect{c.x - w * 0.5f, y0, w, total};
  return st;
}

void desk(const Station& st, bool laptop) {
  ImDrawList* dl = drawList();
  const Rect& d = st.desk;
  const float r = d.h * 0.12f;
  // The monitor stands at the desk's side, facing the worker: we see its back.
  const Rect mon{d.right() - d.w * 0.3f, d.y - d.h * 0.9f, d.w * 0.26f, d.h * 0.72f};
  if (!laptop) {
    dl->AddRectFilled(ImVec2(mon.center().x - d.w * 0.02f, mon.bottom()),
                      ImVec2(mon.center().x + d.w * 0.02f, d.y + 1), rgba(0x4A5064FF));
    dl->AddRectFilled(mon.min(), mon.max(), rgba(0x4A5064FF), r);
    dl->AddRectFilled(mon.inset(mon.w * 0.3f, mon.h * 0.3f).min(),
                      mon.inset(mon.w * 0.3f, mon.h * 0.3f).max(), rgba(0x5E667DFF), r);
  }
  dl->AddRectFilled(ImVec2(d.x + d.w * 0.06f, d.y + d.h * 0.3f),
                    ImVec2(d.x + d.w * 0.12f, d.bottom()), rgba(0x6A4A30FF));
  dl->AddRectFilled(ImVec2(d.right() - d.w * 0.12f, d.y + d.h * 0.3f),
                    ImVec2(d.right() - d.w * 0.06f, d.bottom()), rgba(0x6A4A30FF));
  dl->AddRectFilled(d.min(), ImVec2(d.right(), d.y + d.h * 0.34f), rgba(0xB07A4AFF), r);
  dl->AddRectFilled(ImVec2(d.x + d.w * 0.14f, d.y + d.h * 0.34f),
                    ImVec2(d.right() - d.w * 0.14f, d.bottom() - d.h * 0.1f), rgba(0x9A6A3EFF), r);
}

void energyBar(const pf::ui::Image& img, Rect bar) {
  if (!img.visible()) return;
  ImDrawList* dl = drawList();
  dl->AddRectFilled(bar.offset(0, 1).min(), bar.offset(0, 1).max(), rgba(0x00000050), bar.h);
  dl->AddRectFilled(bar.min(), bar.max(), rgba(0x1E2233D0), bar.h);
  const float f = std::clamp(img.fill, 0.0f, 1.0f);
  if (f <= 0) return;
  const std::uint32_t c = f < 0.25f ? kDanger : f < 0.5f ? kWarn : 0x4CC46AFFu;
  dl->AddRectFilled(bar.min(), ImVec2(bar.x + std::max(bar.h, bar.w * f), bar.bottom()), rgba(c),
                    bar.h);
}

// The card class behind a worker's face: common, rare, the best.
constexpr std::uint32_t kClassFill[3] = {0x8FB38AFF, 0x5A9BE6FF, 0xC07AE8FF};

void worker(const pf::StudioFigure& f, const Station& st) {
  if (!f.obj.visible()) return;
  // The whole station opens the worker's card.
  button(f.button, st.box, ButtonOpts{.fill = 0, .outline = true});
  ImDrawList* dl = drawList();
  const bool hovered =
      !inputBlocked() && ImGui::IsMouseHoveringRect(st.box.min(), st.box.max(), false);
  if (hovered)
    dl->AddRectFilled(st.box.inset(-dp(3)).min(), st.box.inset(-dp(3)).max(), rgba(0xFFFFFF30),
                      dp(10));
  if (f.fon.visible()) {
    const std::uint32_t fill = kClassFill[std::clamp(f.fon.sprite, 0, 2)];
    dl->AddCircleFilled(st.head.center(), st.head.w * 0.62f, rgba(fill), 32);
    dl->AddCircle(st.head.center(), st.head.w * 0.62f, rgba(mix(fill, 0xFFFFFFFF, 0.5f)), 32,
                  std::max(1.0f, dp(2)));
  }
  const bool resting = f.face.color != StudioScript::kFaceWorking;
  // A resting face stays the same person: drawn in its own colours under a pale wash, with the
  // sleep badge, rather than darkened by its tint.
  pf::ui::Image face = f.face;
  face.color = StudioScript::kFaceWorking;
  image(face, st.head);
  if (resting) dl->AddCircleFilled(st.head.center(), st.head.w * 0.5f, rgba(0xC9CED873), 32);
  desk(st, false);
  if (resting) {
    const float bob = static_cast<float>(std::sin(uiTime() * 2.0)) * dp(2);
    glyph("💤", Rect{st.head.right() - st.head.w * 0.15f, st.head.y - st.head.h * 0.2f + bob,
                    st.head.w * 0.5f, st.head.w * 0.5f});
  }
  if (f.name.visible() && !f.name.text.empty()) {
    const TextOpts o{
        .sizeDp = 12, .color = kWhite, .align = 1, .valign = 1, .bold = true, .wrap = false};
    const float w = std::min(st.tag.w, textWidth(f.name.text, o) + dp(12));
    const Rect tag = st.tag.centered(w, st.tag.h);
    dl->AddRectFilled(tag.min(), tag.max(), rgba(0x1E2233C8), tag.h * 0.5f);
    dl->PushClipRect(tag.min(), tag.max(), true);
    text(f.name, tag.inset(dp(4), 0), o);
    dl->PopClipRect();
  }
  energyBar(f.energy, st.bar);
}

// A place nobody holds: the desk with its empty chair.
void emptyPlace(const Station& st, std::string_view caption) {
  ImDrawList* dl = drawList();
  const Rect& h = st.head;
  const Rect back{h.x + h.w * 0.15f, h.y + h.h * 0.25f, h.w * 0.7f, h.h * 0.8f};
  dl->AddRectFilled(back.min(), back.max(), rgba(0x394058C0), back.w * 0.25f);
  desk(st, false);
  label(caption, st.tag,
        TextOpts{.sizeDp = 11,
                 .color = 0xFFFFFFB0,
                 .align = 1,
                 .valign = 1,
                 .bold = true,
                 .shadow = true,
                 .wrap = false});
}

// The player's own desk: the figure of the player's avatar with a laptop, and its energy bar.
Rect playerDesk(const pf::PlayerFigure& gg, const Station& st) {
  if (!gg.obj.visible()) return st.head;
  const pf::PlayerStats* stats = pf::PlayerStats::get();
  ImDrawList* dl = drawList();
  dl->AddCircleFilled(st.head.center(), st.head.w * 0.64f, rgba(0xF0C860FF), 32);
  dl->AddCircle(st.head.center(), st.head.w * 0.64f, rgba(0xFFF2C0FF), 32, std::max(1.0f, dp(2)));
  if (stats)
    for (const auto& fig : stats->playerFigures)
      if (fig.visible()) image(fig, st.head);
  desk(st, true);
  glyph("⭐", Rect{st.head.x - st.head.w * 0.12f, st.head.y - st.head.w * 0.12f, st.head.w * 0.36f,
                  st.head.w * 0.36f});
  energyBar(gg.energy, st.tag.centered(st.bar.w, st.bar.h));
  return Rect{st.head.x - st.head.w * 0.2f, st.head.y, st.head.w * 1.4f,
              st.head.h + st.desk.h * 0.5f};
}

// The radio where the building stands it: a press switches the music, as the flat's radio does.
void radio(const Space& s, const StudioScript& studio) {
  auto* menu = pf::MenuManager::get();
  if (!menu || !studio.Radio.visible()) return;
  const auto& bools = menu->radioAnimators[0].bools;
  const bool off = bools.count("Disable") && bools.at("Disable");
  const float w = 46 * s.u, h = 36 * s.u;
  const ImVec2 c = s.at(studio.RadioAt);
  const Rect r{std::min(c.x - w * 0.5f, s.full.right() - w - dp(4)), c.y - h * 0.5f, w, h};
  ImDrawList* dl = drawList();
  dl->AddRectFilled(ImVec2(r.x - 6 * s.u, r.bottom()),
                    ImVec2(r.right() + 6 * s.u, r.bottom() + 5 * s.u), rgba(0x6A4A30FF),
                    2 * s.u);  // its shelf
  button(menu->radioButton, r,
         ButtonOpts{off ? 0x6A6F80FFu : 0xC0503EFFu, kWhite, 6, 12, nullptr, {}});
  image(studio.Radio, r.inset(r.w * 0.12f));
  if (off || menu->pauseIndicator.visible()) return;
  for (int i = 0; i < 2; ++i) {
    const float t = static_cast<float>(std::fmod(uiTime() * 0.6 + i * 0.5, 1.0));
    glyph("🎵",
          Rect{r.x - r.w * 0.1f - t * 10 * s.u, r.y - t * 26 * s.u - 12 * s.u, 16 * s.u, 16 * s.u},
          fade(0xFFFFFFFF, 1 - t));
  }
}

// How wide a desk is: as many across as the building's rows hold, and short enough that two
// rows (and the player's desk) keep clear of each other.
float stationWidth(const Space& s, int building) {
  constexpr int kAcross[3] = {2, 3, 4};
  constexpr float kRowGap[3] = {0.22f, 0.2f, 0.22f};  // to the next row or the player's desk
  const float across = s.area.w / static_cast<float>(kAcross[building]) * 0.9f;
  const float tall = (s.area.h * kRowGap[building] - dp(26)) / 0.72f;
  return std::max(dp(40), std::min({across, tall, dp(building == 0 ? 130.0f : 110.0f)}));
}

StudioFigures g_figures;

}  // namespace

const StudioFigures& studioFigures() { return g_figures; }

Rect drawStudio(Rect middle) {
  g_figures = {};
  const StudioScript* studio = StudioScript::get();
  const pf::MenuManager* menu = pf::MenuManager::get();
  if (!studio || !menu) return Rect{middle.center().x, middle.center().y, 0, 0};
  ImDrawList* dl = drawList();
  dl->PushClipRect(middle.min(), middle.max(), true);
  const Look look = lookOf(studio->StudioImg);
  Space s;
  s.full = middle;
  s.area = middle;
  s.area.cutTop(dp(40));
  s.area.cutBottom(dp(98));
  s.area = s.area.inset(dp(8), 0);
  s.u = std::min(s.area.w / 434.0f, s.area.h / 460.0f);
  s.floorY = s.y(kFloorAt[look.building]);
  if (look.building == 0)
    garage(s);
  else if (look.building == 1)
    openPlan(s, look.level);
  else
    tower(s, look.level);
  nameSign(s, look.building, menu->studioNameText);
  radio(s, *studio);

  const float w = stationWidth(s, look.building);
  const auto& points = studio->Studios[static_cast<std::size_t>(look.building)].Worker;
  const std::string_view free = pf::L().StudioWindowTexts.FreePlace;
  for (std::size_t k = 0; k < points.size() && k < studio->Workerobj.size(); ++k) {
    const pf::StudioFigure& f = studio->Workerobj[k];
    // A shown figure stands where the model put it; an empty place at its building's point.
    const Station st = station(s.at(f.obj.visible() ? f.pos : points[k]), w);
    if (f.obj.visible()) {
      worker(f, st);
      g_figures.place[k] = st.head;
      g_figures.shown[k] = true;
    } else {
      emptyPlace(st, free);
    }
  }
  const Station me = station(s.at(studio->GGobj.pos), w * 1.1f);
  g_figures.player = playerDesk(studio->GGobj, me);
  dl->PopClipRect();
  return g_figures.player;
}

}  // namespace pfapp

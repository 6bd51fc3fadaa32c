// The flat in the middle of the main screen: the room of the player's level with its furniture
// where RoomManager places it, the desk with the computer, monitor and phone, the console, the
// radio, the player at the desk and the cat. In the studio view, the studio (view_studio.cpp).
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "player/player_stats.h"
#include "player/room_manager.h"
#include "render/icons.h"
#include "ui/menu_manager.h"
#include "views/view_shell.h"

namespace pfapp {

namespace {

using namespace palette;

enum RoomPicture { kDesk = 0, kWardrobe = 5, kWindow = 6, kBed = 8, kPlant = 9, kLamp = 10 };

void roomObject(int index, Rect r) {
  if (const Icon* icon = iconFor("room", index))
    Icons::instance().drawIcon(drawList(), *icon, r.min(), r.max());
}

// What each of the three rooms looks like: wallpaper, its stripes, the floor.
struct RoomLook {
  std::uint32_t wall, stripe, floor, seam;
  float floorAt;  // the wall meets the floor here (fraction of the scene's height)
};
constexpr RoomLook kLooks[3] = {
    {0xE6D3B8FF, 0xDCC5A4FF, 0xA97C52FF, 0x8F653EFF, 0.64f},  // the first flat
    {0xCFE0D8FF, 0xBFD4CAFF, 0xB9875AFF, 0x9C6E45FF, 0.62f},  // a bigger one
    {0xB9655AFF, 0xA9574DFF, 0x6F5B4CFF, 0x5A4A3DFF, 0.60f},  // the loft: brick and dark boards
};

// The room view keeps the proportions of the phone screen; the wall and the floor stretch to the
// edges. The information column runs down the left edge, so the room is drawn mirrored: the desk
// and the player stay clear of the column.
struct Scene {
  Rect r, s;
  float u;                                               // scene pixels per dp at the phone size
  Rect at(float cx, float cy, float w, float h) const {  // centred on a room position
    return Rect{s.x + (1 - cx) * s.w - w * s.w * 0.5f, s.y + cy * s.h - h * s.h * 0.5f, w * s.w,
                h * s.h};
  }
  Rect box(float x, float y, float w, float h) const {
    return Rect{s.x + x * s.w, s.y + y * s.h, w * s.w, h * s.h};
  }
};

Scene fit(Rect r) {
  constexpr float kAspect = 450.0f / 560.0f;
  const float sw = std::min(r.w, r.h * kAspect), sh = sw / kAspect;
  return Scene{r, Rect{r.x + (r.w - sw) * 0.5f, r.bottom() - sh, sw, sh}, sw / 450.0f};
}

void walls(const Scene& sc, const RoomLook& look, bool brick) {
  ImDrawList* dl = drawList();
  const Rect& r = sc.r;
  const float floorY = sc.s.y + sc.s.h * look.floorAt, u = sc.u;
  const float line = std::max(1.0f, 1.5f * u);
  dl->AddRectFilled(r.min(), ImVec2(r.right(), floorY), rgba(look.wall));
  if (brick) {
    const float bh = 16 * u, bw = 44 * u;
    int row = 0;
    for (float y = r.y; y < floorY; y += bh, ++row) {
      dl->AddLine(ImVec2(r.x, y), ImVec2(r.right(), y), rgba(look.stripe), line);
      for (float x = r.x - (row % 2 ? bw * 0.5f : 0); x < r.right(); x += bw)
        dl->AddLine(ImVec2(x, y), ImVec2(x, std::min(y + bh, floorY)), rgba(look.stripe), line);
    }
  } else {
    for (float x = sc.s.x + 10 * u - std::ceil((sc.s.x - r.x) / (28 * u)) * 28 * u; x < r.right();
         x += 28 * u)
      dl->AddRectFilled(ImVec2(x, r.y), ImVec2(x + 9 * u, floorY), rgba(look.stripe));
  }
  dl->AddRectFilledMultiColor(r.min(), ImVec2(r.right(), r.y + dp(60)), rgba(0x00000022),
                              rgba(0x00000022), rgba(0x00000000), rgba(0x00000000));
  dl->AddRectFilled(ImVec2(r.x, floorY), r.max(), rgba(look.floor));
  const float board = 22 * u;
  int rowIndex = 0;
  for (float y = floorY; y < r.bottom(); y += board, ++rowIndex) {
    dl->AddLine(ImVec2(r.x, y), ImVec2(r.right(), y), rgba(look.seam), line);
    const float shift = (rowIndex % 2) ? 60 * u : 0;
    for (float x = sc.s.x + shift - std::ceil((sc.s.x - r.x) / (120 * u)) * 120 * u; x < r.right();
         x += 120 * u)
      dl->AddLine(ImVec2(x, y), ImVec2(x, y + board), rgba(look.seam), line);
  }
  dl->AddRectFilled(ImVec2(r.x, floorY - 7 * u), ImVec2(r.right(), floorY + 2 * u),
                    rgba(mix(look.floor, 0x000000FF, 0.2f)));  // skirting
}

void rug(const Scene& sc, float cx, float cy, float rw, float rh, std::uint32_t color) {
  ImDrawList* dl = drawList();
  const ImVec2 c(sc.s.x + (1 - cx) * sc.s.w, sc.s.y + cy * sc.s.h);
  for (float k : {1.0f, 0.8f}) {
    for (int i = 0; i < 40; ++i) {
      const float a = static_cast<float>(i) / 40 * 6.2831853f;
      dl->PathLineTo(
          ImVec2(c.x + std::cos(a) * rw * sc.s.w * k, c.y + std::sin(a) * rh * sc.s.h * k));
    }
    if (k == 1.0f)
      dl->PathFillConvex(rgba(color));
    else
      dl->PathStroke(rgba(0xFFFFFF50), ImDrawFlags_Closed, std::max(1.0f, 2 * sc.u));
  }
}

// The figure hops for a moment after each trigger of its animator.
struct Reaction {
  int triggers = -1;
  double at = -10;
};

// The player on a chair in front of the monitor: body, then the avatar's face. Returns the rect
// of the head and shoulders, where work balls start.
Rect playerFigure(Rect seat, float u) {
  const pf::PlayerStats* stats = pf::PlayerStats::get();
  ImDrawList* dl = drawList();
  const ImVec2 c = seat.center();
  dl->AddRectFilled(ImVec2(c.x - seat.w * 0.42f, seat.y + seat.h * 0.30f),
                    ImVec2(c.x + seat.w * 0.42f, seat.y + seat.h * 0.78f), rgba(0x394058FF),
                    10 * u);
  dl->AddRectFilled(ImVec2(c.x - 2.5f * u, seat.y + seat.h * 0.78f),
                    ImVec2(c.x + 2.5f * u, seat.bottom() - 4 * u), rgba(0x22263AFF));
  dl->AddRectFilled(ImVec2(c.x - seat.w * 0.3f, seat.bottom() - 5 * u),
                    ImVec2(c.x + seat.w * 0.3f, seat.bottom()), rgba(0x22263AFF), 3 * u);
  if (!stats) return seat;
  int shownFigure = -1;
  for (int i = 0; i < pf::PlayerStats::kAvatarCount; ++i)
    if (stats->playerFigures[static_cast<std::size_t>(i)].visible()) shownFigure = i;
  if (shownFigure < 0) return seat;
  const auto k = static_cast<std::size_t>(shownFigure);
  static std::unordered_map<const void*, Reaction> reactions;
  Reaction& re = reactions[&stats->figureAnimators[k]];
  const int triggers = stats->figureAnimators[k].triggers;
  if (re.triggers >= 0 && triggers != re.triggers) re.at = uiTime();
  re.triggers = triggers;
  const float since = static_cast<float>(uiTime() - re.at);
  const float hop = since < 0.45f ? std::sin(since / 0.45f * 3.14159f) * 10 * u : 0;
  // A shirt colour per figure, so each avatar reads apart at a glance.
  constexpr std::uint32_t kShirts[6] = {0x3E7CC8FF, 0xC8503EFF, 0x4AA86AFF,
                                        0xE0A030FF, 0x8E5BD8FF, 0x2FA3B8FF};
  const float bw = seat.w * 0.7f, bh = seat.h * 0.55f;
  const Rect body{c.x - bw * 0.5f, seat.y + seat.h * 0.12f - hop, bw, bh};
  dl->AddRectFilled(body.min(), body.max(), rgba(kShirts[k % 6]), bw * 0.35f);
  dl->AddRectFilled(ImVec2(body.x + bw * 0.12f, body.bottom() - bh * 0.3f),
                    ImVec2(body.right() - bw * 0.12f, body.bottom() + bh * 0.18f), rgba(0x2C3550FF),
                    6 * u);  // trousers on the seat
  const float head = seat.w * 0.86f;
  const Rect face{c.x - head * 0.5f, body.y - head * 0.78f, head, head};
  image(stats->playerFigures[k], face);
  return Rect{face.x - head * 0.2f, face.y, head * 1.4f, head + bh * 0.5f};
}

// The cat at its place; a gift beside it while its prize waits in the column.
void catAt(const Scene& sc, const pf::RoomManager& room) {
  if (!room.cat.visible()) return;
  const auto& places = room.Rooms[static_cast<std::size_t>(std::clamp(room.RoomId, 0, 2))].CatsPos;
  if (places.empty()) return;
  const pf::Vec2 p = places[static_cast<std::size_t>(
      std::clamp(room.catPlace, 0, static_cast<int>(places.size()) - 1))];
  const float sz = 0.13f;
  const float breathe = 1 + 0.03f * static_cast<float>(std::sin(uiTime() * 2.2));
  const Rect cr = sc.at(p.x, p.y, sz, sz * sc.s.w / sc.s.h * breathe);
  drawList()->AddRectFilled(ImVec2(cr.x + cr.w * 0.1f, cr.bottom() - cr.h * 0.12f),
                            ImVec2(cr.right() - cr.w * 0.1f, cr.bottom() + cr.h * 0.02f),
                            rgba(0x00000030), cr.h * 0.1f);
  image(room.cat, cr);
  const pf::PlayerStats* stats = pf::PlayerStats::get();
  if (stats && stats->CatBool) {
    const float bob = static_cast<float>(std::sin(uiTime() * 4.0)) * 3 * sc.u;
    const Rect gift{cr.right() - cr.w * 0.15f, cr.y - cr.h * 0.45f + bob, cr.w * 0.55f,
                    cr.w * 0.55f};
    drawList()->AddCircleFilled(gift.center(), gift.w * 0.62f, rgba(0xFFFFFFD8), 24);
    glyph("🎁", gift);
  }
}

// The radio on top of the wardrobe: it switches the music; notes drift up while it plays.
void radioOn(Rect wardrobe, float u) {
  auto* menu = pf::MenuManager::get();
  if (!menu || !menu->radioButton.visible()) return;
  const auto& bools = menu->radioAnimators[0].bools;
  const bool off = bools.count("Disable") && bools.at("Disable");
  const Rect radio{wardrobe.x + wardrobe.w * 0.22f, wardrobe.y - wardrobe.w * 0.4f,
                   wardrobe.w * 0.56f, wardrobe.w * 0.4f};
  button(menu->radioButton, radio,
         ButtonOpts{off ? 0x6A6F80FFu : 0xC0503EFFu, kWhite, 6, 12, "📻", {}});
  if (off || menu->pauseIndicator.visible()) return;
  for (int i = 0; i < 2; ++i) {
    const float t = static_cast<float>(std::fmod(uiTime() * 0.6 + i * 0.5, 1.0));
    glyph("🎵",
          Rect{radio.right() - radio.w * 0.1f + t * 10 * u, radio.y - t * 26 * u - 12 * u, 16 * u,
               16 * u},
          fade(0xFFFFFFFF, 1 - t));
  }
}

// The desk at its place: the monitor in the middle, the computer case on the right end, the
// phone on the left; the player in front. Returns the player's rect.
Rect deskWithPlayer(const Scene& sc, const pf::RoomManager* room, pf::Vec2 at) {
  const Rect desk = sc.at(at.x, at.y, 0.46f, 0.18f);
  roomObject(kDesk, desk);
  const float top = desk.y + desk.h * 0.08f;
  if (room) {
    for (const auto& m : room->monitors)
      if (m.visible())
        image(m, Rect{desk.x + desk.w * 0.2f, top - desk.w * 0.34f, desk.w * 0.4f, desk.w * 0.34f});
    const float towerH = desk.w * 0.34f;
    const Rect tower{desk.right() - desk.w * 0.22f, top - towerH, towerH * 0.6f, towerH};
    image(room->computerImage, tower);
    if (!room->komputerText.text.empty() && !inputBlocked() &&
        ImGui::IsMouseHoveringRect(tower.min(), tower.max())) {
      // The computer's characteristics on a card beside the case.
      const TextOpts o{.sizeDp = 12, .color = kInk, .bold = true};
      const float w = dp(130), h = textHeight(room->komputerText.text, w, o) + dp(12);
      const Rect tip{tower.right() - w - dp(12), tower.y - h - dp(6), w + dp(12), h};
      card(tip, kPaper, 8);
      label(room->komputerText.text, tip.inset(dp(6)), o);
    }
    if (room->phoneImage.visible())
      image(room->phoneImage,
            Rect{desk.x + desk.w * 0.04f, top - desk.w * 0.13f, desk.w * 0.11f, desk.w * 0.13f});
  }
  const float seatW = desk.w * 0.34f;
  const Rect seat{desk.x + desk.w * 0.4f - seatW * 0.5f, desk.y + desk.h * 0.15f, seatW,
                  desk.h * 1.6f};
  return playerFigure(seat, sc.u);
}

Rect flatRoom(const Scene& sc) {
  const pf::RoomManager* room = pf::RoomManager::get();
  const int id = room ? std::clamp(room->RoomId, 0, 2) : 0;
  const RoomLook& look = kLooks[id];
  walls(sc, look, id == 2);
  const pf::RoomPos pos = room ? room->Rooms[static_cast<std::size_t>(id)] : pf::RoomPos{};
  const float u = sc.u, floorY = look.floorAt;
  ImDrawList* dl = drawList();

  // Back wall: the window when this room has one, else a poster.
  if (room && room->windowImage.visible()) {
    roomObject(kWindow, sc.box(id == 2 ? 0.3f : 0.34f, 0.07f, id == 2 ? 0.44f : 0.34f, 0.27f));
  } else {
    const Rect poster = sc.box(0.42f, 0.1f, 0.18f, 0.2f);
    dl->AddRectFilled(poster.min(), poster.max(), rgba(0x2B3154FF), 4 * u);
    dl->AddRect(poster.min(), poster.max(), rgba(0xF0C860FF), 4 * u, 0, std::max(1.0f, 2 * u));
    glyph("👾", poster.inset(poster.w * 0.2f));
  }
  rug(sc, 0.36f, floorY + (1 - floorY) * 0.55f, 0.26f, (1 - floorY) * 0.18f,
      id == 2 ? 0x3E6A8AFF : 0x7A5A8CFF);
  if (id >= 1) roomObject(kPlant, sc.box(0.86f, floorY - 0.12f, 0.11f, 0.15f));
  if (id == 2) {
    roomObject(kBed, sc.box(0.0f, floorY + 0.1f, 0.3f, 0.2f));
    roomObject(kLamp, sc.box(0.62f, 0.02f, 0.1f, 0.12f));
  }

  const Rect wardrobe = sc.at(pos.Shkaf.x, pos.Shkaf.y, 0.27f, 0.5f);
  roomObject(kWardrobe, wardrobe);
  radioOn(wardrobe, u);

  // The console on a low stand between the wardrobe and the desk.
  const Rect stand = sc.box(0.32f, floorY - 0.03f, 0.15f, 0.09f);
  dl->AddRectFilled(stand.min(), stand.max(), rgba(0x5A4632FF), 4 * u);
  dl->AddRectFilled(stand.min(), ImVec2(stand.right(), stand.y + 4 * u), rgba(0x74604AFF), 4 * u);
  if (room && room->consoleImage.visible())
    image(room->consoleImage, Rect{stand.x + stand.w * 0.2f, stand.y - stand.w * 0.52f,
                                   stand.w * 0.6f, stand.w * 0.56f});

  const Rect figure = deskWithPlayer(sc, room, pos.Computer);
  if (room) catAt(sc, *room);
  return figure;
}

}  // namespace

Rect drawFlat(Rect middle) {
  const pf::MenuManager* menu = pf::MenuManager::get();
  const bool studio = menu && menu->studioScreen.visible();
  const bool flat = !menu || menu->flatScreen.visible();
  if (!studio && !flat) return Rect{middle.center().x, middle.center().y, 0, 0};
  if (studio) return drawStudio(middle);
  ImDrawList* dl = drawList();
  dl->PushClipRect(middle.min(), middle.max(), true);
  const Scene sc = fit(middle);
  const Rect figure = flatRoom(sc);
  dl->PopClipRect();
  return figure;
}

}  // namespace pfapp

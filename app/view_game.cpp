// The game screen: the top bar, the flat in the middle and the bar of panel buttons below.
#include <algorithm>
#include <cmath>

#include "icons.h"
#include "player/player_stats.h"
#include "player/times.h"
#include "ui/menu_manager.h"
#include "views.h"

namespace pfapp {

namespace {

using namespace palette;

// A room object of the icon table, by its index there.
void roomObject(int index, Rect r) {
  if (const Icon* icon = iconFor("room", index))
    Icons::instance().drawIcon(drawList(), *icon, r.min(), r.max());
}

enum Room { kDesk = 0, kComputer = 1, kMonitor = 2, kWardrobe = 5, kWindow = 6 };

// The flat: wall and floor, the window, the wardrobe, the desk with the computer. The furniture
// is placed in a scene of fixed proportions fitted into the middle of the screen; the wall and
// the floor stretch to the edges.
void flat(Rect r) {
  ImDrawList* dl = drawList();
  dl->PushClipRect(r.min(), r.max(), true);
  constexpr float kAspect = 450.0f / 560.0f, kFloor = 0.7f;
  const float sw = std::min(r.w, r.h * kAspect), sh = sw / kAspect;
  const Rect scene{r.x + (r.w - sw) * 0.5f, r.bottom() - sh, sw, sh};
  auto at = [&](float x, float y, float w, float h) {
    return Rect{scene.x + x * scene.w, scene.y + y * scene.h, w * scene.w, h * scene.h};
  };
  const float floorY = scene.y + scene.h * kFloor;
  const float u = scene.w / 450.0f;  // scene pixels per dp at the phone size

  // Wallpaper with soft stripes, a shadow under the ceiling.
  dl->AddRectFilled(r.min(), ImVec2(r.right(), floorY), rgba(0xEADBC4FF));
  for (float x = scene.x + 10 * u - std::ceil((scene.x - r.x) / (28 * u)) * 28 * u; x < r.right();
       x += 28 * u)
    dl->AddRectFilled(ImVec2(x, r.y), ImVec2(x + 9 * u, floorY), rgba(0xE3D1B6FF));
  dl->AddRectFilledMultiColor(r.min(), ImVec2(r.right(), r.y + dp(60)), rgba(0x00000022),
                              rgba(0x00000022), rgba(0x00000000), rgba(0x00000000));
  // Floor boards, staggered.
  dl->AddRectFilled(ImVec2(r.x, floorY), r.max(), rgba(0xB9875AFF));
  const float board = 22 * u, line = std::max(1.0f, 1.5f * u);
  int rowIndex = 0;
  for (float y = floorY; y < r.bottom(); y += board, ++rowIndex) {
    dl->AddLine(ImVec2(r.x, y), ImVec2(r.right(), y), rgba(0x9C6E45FF), line);
    const float shift = (rowIndex % 2) ? 60 * u : 0;
    for (float x = scene.x + shift - std::ceil((scene.x - r.x) / (120 * u)) * 120 * u;
         x < r.right(); x += 120 * u)
      dl->AddLine(ImVec2(x, y), ImVec2(x, y + board), rgba(0x9C6E45FF), line);
  }
  dl->AddRectFilled(ImVec2(r.x, floorY - 7 * u), ImVec2(r.right(), floorY + 2 * u),
                    rgba(0x8E6440FF));  // skirting

  // A rug in front of the desk.
  const ImVec2 rug(scene.x + scene.w * 0.34f, floorY + (scene.bottom() - floorY) * 0.52f);
  const float rugW = scene.w * 0.24f, rugH = (scene.bottom() - floorY) * 0.2f;
  for (float k : {1.0f, 0.8f}) {
    for (int i = 0; i < 40; ++i) {
      const float a = static_cast<float>(i) / 40 * 6.2831853f;
      dl->PathLineTo(ImVec2(rug.x + std::cos(a) * rugW * k, rug.y + std::sin(a) * rugH * k));
    }
    if (k == 1.0f)
      dl->PathFillConvex(rgba(0x7A5A8CFF));
    else
      dl->PathStroke(rgba(0xC9A8D8A0), ImDrawFlags_Closed, std::max(1.0f, 2 * u));
  }

  roomObject(kWindow, at(0.1f, 0.08f, 0.36f, 0.29f));
  roomObject(kWardrobe, at(0.66f, 0.2f, 0.28f, 0.52f));
  const Rect desk = at(0.08f, 0.53f, 0.5f, 0.2f);
  roomObject(kDesk, desk);
  roomObject(kMonitor, at(0.13f, 0.4f, 0.2f, 0.16f));
  const float towerH = desk.h * 0.8f;
  roomObject(kComputer, Rect{desk.right() + 6 * u, desk.bottom() - towerH, towerH * 0.62f, towerH});
  dl->PopClipRect();
}

void topBar(Rect r) {
  const pf::Times* times = pf::Times::get();
  const pf::PlayerStats* stats = pf::PlayerStats::get();
  const pf::MenuManager* menu = pf::MenuManager::get();
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(kBar), dp(18), ImDrawFlags_RoundCornersBottom);
  Rect in = r.inset(dp(10), dp(8));
  const float pillH = dp(34);
  Rect row1 = in.cutTop(pillH, dp(8));
  auto value = [](const pf::ui::Text& t) {
    return t.visible() && !t.text.empty() ? t.text : std::string("—");
  };
  // Date, money and fans side by side, each in its own pill.
  struct Item {
    const char* emoji;
    std::string text;
    std::uint32_t fill;
  } items[] = {{"📅", times ? value(times->dateText_) : "—", 0x3A4380FF},
               {"💵", stats ? value(stats->moneyText) : "—", 0x2E6B50FF},
               {"❤️", stats ? value(stats->fansText) : "—", 0x6B2E4EFF}};
  for (int i = 0; i < 3; ++i) {
    Rect cell = row1.column(i, 3, dp(8));
    dl->AddRectFilled(cell.min(), cell.max(), rgba(items[i].fill), pillH * 0.5f);
    Rect c = cell.inset(dp(8), 0);
    glyph(items[i].emoji, c.cutLeft(pillH * 0.62f, dp(6)).centered(pillH * 0.62f, pillH * 0.62f));
    dl->PushClipRect(c.min(), c.max(), true);
    label(items[i].text, c,
          {.sizeDp = 15, .color = kWhite, .valign = 1, .bold = true, .wrap = false});
    dl->PopClipRect();
  }
  // The player's name, and the pause mark while the game stands still.
  Rect row2 = in.cutTop(dp(28));
  if (menu && menu->pauseIndicator.visible()) {
    Rect p = row2.cutRight(dp(48), dp(8));
    dl->AddRectFilled(p.min(), p.max(), rgba(kWarn), p.h * 0.5f);
    Rect mark = p.centered(p.h * 0.7f, p.h * 0.7f);
    Icons::drawShape(dl, Shape::Pause, mark.min(), mark.max(), menu->pauseIndicator.color);
  }
  if (!stats) return;
  Rect face = row2.cutLeft(dp(28), dp(6)).centered(dp(26), dp(26));
  dl->AddCircleFilled(face.center(), face.w * 0.5f, rgba(0x454E8AFF), 24);
  if (stats->avatarPictures[0].visible())
    image(stats->avatarPictures[0], face.inset(dp(2)));
  else
    glyph("👤", face.inset(dp(3)));
  dl->PushClipRect(row2.min(), row2.max(), true);
  text(stats->nameText, row2,
       {.sizeDp = 15, .color = 0xDDE2F5FF, .valign = 1, .bold = true, .wrap = false});
  dl->PopClipRect();
}

// Where the six panel buttons and the flat/studio switch will sit.
void panelBar(Rect r) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(kBar), dp(18), ImDrawFlags_RoundCornersTop);
  Rect in = r.inset(dp(10), dp(12));
  const float slot = std::min(in.h, (in.w - dp(8) * 5) / 6);
  Rect row = in.centered(slot * 6 + dp(8) * 5, slot);
  for (int i = 0; i < 6; ++i) {
    Rect c = row.column(i, 6, dp(8));
    dl->AddRectFilled(c.min(), c.max(), rgba(0xFFFFFF10), dp(12));
    dl->AddRect(c.min(), c.max(), rgba(0xFFFFFF24), dp(12), 0, std::max(1.0f, dp(1.5f)));
  }
}

GameLayout g_layout;

}  // namespace

const GameLayout& gameLayout() { return g_layout; }

void drawGame() {
  GameLayout& L = g_layout;
  L.screen = screenRect();
  backdrop(L.screen, 0x1B1F38FF, kNightDeep);
  Rect page = L.screen;
  L.top = page.cutTop(dp(90));
  L.bar = page.cutBottom(std::max(dp(84), page.h * 0.12f));
  L.middle = page;
  Rect mid = page.inset(dp(8), dp(8));
  L.work = mid.cutBottom(dp(86), dp(8));
  L.column = mid.leftPart(std::min(mid.w * 0.46f, dp(210)));
  L.figure = Rect{L.middle.x + L.middle.w * 0.3f, L.middle.y + L.middle.h * 0.42f,
                  L.middle.w * 0.2f, L.middle.h * 0.2f};

  flat(L.middle);
  drawWorkBalls(L.figure);
  drawWorkPanel(L.work);
  const float sales = drawSalesPanels(L.column);
  Rect sms = L.column;
  sms.cutTop(sales);
  drawSms(sms);
  topBar(L.top);
  panelBar(L.bar);

  drawJobsPanel(L.middle);
  drawKnowledgePanel(L.middle);
  drawShopPanel(L.middle);
  drawAchievementsPanel(L.middle);
  drawReleasePanel(L.middle);

  drawConcept();
  drawStageSetup();
  drawMiniGame();
  drawStatsPanel();
  drawPlayerPanels();
  drawNews();
  drawTutorial();
}

}  // namespace pfapp

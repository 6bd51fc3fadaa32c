// The studio panel: a sheet with two tabs, the building and the engines. The building tab shows
// the building's picture, its level, the places taken, the money and fans the next level asks
// for, and the upgrade button; everything comes from StudioScript and StudioTabs.
#include "views/view_studio_panel.h"

#include <algorithm>

#include "engine/tab_strip.h"
#include "state/lang_manager.h"
#include "studio/studio_script.h"
#include "studio/studio_tabs.h"
#include "ui/menu_manager.h"

namespace pfapp {

namespace {

using namespace palette;
using pf::MenuManager;
using pf::StudioScript;
using pf::StudioTabs;

// Each tab is a model button drawn over half of the strip. The look follows the header's colour in
// StudioTabs, so this code holds no selection of its own.
void tabs(Rect r, const StudioTabs& m) {
  const auto& w = pf::L().StudioWindowTexts;
  const std::string_view captions[2] = {w.TabBuilding, w.TabEngines};
  constexpr const char* kGlyph[2] = {"🏢", "⚙️"};
  for (std::size_t i = 0; i < 2; ++i) {
    const Rect c = r.column(static_cast<int>(i), 2, dp(6));
    const auto& header = m.StudioHeaders[i];
    // The selected tab is recognised by an exact match with the strip's second colour. Any other
    // header colour is mixed with the panel's night colour, which keeps its hue but sets it back.
    const bool lit = header.color == pf::tabs::kColor[1];
    button(m.studioTabButtons[i], c,
           ButtonOpts{.fill = lit ? header.color : mix(header.color, kNight, 0.55f),
                      .ink = kInk,
                      .roundingDp = 12,
                      .textDp = 16,
                      .glyph = kGlyph[i],
                      .caption = captions[i]});
  }
}

// The building from the street: a garage, an office block, a tower; its level in stars (the
// levels ahead greyed).
void buildingPicture(Rect r, int building, int level, int levels) {
  // Sizes below are mostly fractions of the picture's height, not its width, so a building keeps
  // its proportions when the picture gets wider.
  ImDrawList* dl = drawList();
  dl->AddRectFilledMultiColor(r.min(), r.max(), rgba(0x9CC8F0FF), rgba(0x9CC8F0FF),
                              rgba(0xDCEBF7FF), rgba(0xDCEBF7FF));
  const float ground = r.bottom() - r.h * 0.14f;
  dl->AddRectFilled(ImVec2(r.x, ground), r.max(), rgba(0x7A9A6AFF));
  const float cx = r.center().x;
  // Splits a wall into equal cells and puts one window in each: 0.22 margin, 0.56 pane, 0.22
  // margin of the cell.
  auto windows = [&](Rect b, int cols, int rows, std::uint32_t lit) {
    const float gw = b.w / static_cast<float>(cols), gh = b.h / static_cast<float>(rows);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < cols; ++x) {
        const ImVec2 p(b.x + gw * (static_cast<float>(x) + 0.22f),
                       b.y + gh * (static_cast<float>(y) + 0.22f));
        // A pane is dark when x + y divides by three. On the office's 4 by 3 wall that is the sums
        // 0 and 3, so 4 of 12 panes. It depends on position alone, so the pattern stays the same
        // from frame to frame.
        dl->AddRectFilled(p, ImVec2(p.x + gw * 0.56f, p.y + gh * 0.56f),
                          rgba((x + y) % 3 ? lit : 0x4A5A7AFF), dp(1));
      }
  };
  if (building == 0) {
    const Rect g{cx - r.h * 0.55f, ground - r.h * 0.5f, r.h * 1.1f, r.h * 0.5f};
    dl->AddTriangleFilled(ImVec2(g.x - dp(4), g.y), ImVec2(g.right() + dp(4), g.y),
                          ImVec2(cx, g.y - r.h * 0.18f), rgba(0x8C5A3CFF));
    dl->AddRectFilled(g.min(), g.max(), rgba(0xB8BEC6FF));
    const Rect door = g.inset(g.w * 0.16f, 0).bottomPart(g.h * 0.75f);
    dl->AddRectFilled(door.min(), door.max(), rgba(0x8E959EFF));
    for (float y = door.y + dp(5); y < door.bottom(); y += dp(5))
      dl->AddLine(ImVec2(door.x, y), ImVec2(door.right(), y), rgba(0x6E757EFF), 1);
  } else if (building == 1) {
    const Rect b{cx - r.h * 0.45f, ground - r.h * 0.56f, r.h * 0.9f, r.h * 0.56f};
    dl->AddRectFilled(b.min(), b.max(), rgba(0xD8C8A8FF));
    dl->AddRectFilled(ImVec2(b.x - dp(3), b.y - dp(4)), ImVec2(b.right() + dp(3), b.y),
                      rgba(0x8C7A5AFF));
    windows(b.inset(dp(6), dp(6)), 4, 3, 0xF6E3A0FF);
  } else {
    // The height is what remains between the 8% headroom and the ground, so the foot lands exactly
    // on the ground line. The mast below rises 7% and fits in that headroom.
    const Rect t{cx - r.h * 0.28f, r.y + r.h * 0.08f, r.h * 0.56f, ground - r.y - r.h * 0.08f};
    dl->AddRectFilled(t.min(), t.max(), rgba(0x3E5A8AFF));
    windows(t.inset(dp(5), dp(6)), 4, 9, 0xBFE0FFFF);
    dl->AddLine(ImVec2(cx, t.y), ImVec2(cx, t.y - r.h * 0.07f), rgba(0x3E5A8AFF), dp(2));
  }
  // The level: a star for each level reached, an outline for each ahead.
  const float st = dp(14);
  const float x0 = r.x + dp(6);
  // Levels count from zero, so level 0 already shows one bright star; level 2 of 5 gives three
  // bright and two greyed.
  for (int i = 0; i < levels; ++i)
    glyph("⭐", Rect{x0 + static_cast<float>(i) * (st + dp(2)), r.y + dp(6), st, st},
          i <= level ? kWhite : 0x30303060);
}

// One requirement of the next level: its picture and caption, "have / need", and the bar.
void requirement(Rect r, const char* emoji, std::string_view caption, const pf::ui::Text& value,
                 const pf::ui::Image& bar, std::uint32_t color) {
  card(r, 0xF3F5FAFF, 14, false);
  Rect in = r.inset(dp(12), dp(10));
  // The bar comes off the foot first; the picture's square is then sized from the height left
  // above it, and the caption and value share what remains.
  Rect barRect = in.cutBottom(dp(10), dp(8));
  Rect pic = in.cutLeft(in.h, dp(10));
  glyph(emoji, pic.centered(std::min(pic.w, dp(30)), std::min(pic.h, dp(30))));
  const TextOpts capO{.sizeDp = 15, .color = kInk, .valign = 1, .bold = true, .wrap = false};
  label(caption, in, capO);
  // "have\n/need" as the model writes it, right-aligned beside the caption; a late balance in
  // the billions is shortened rather than run over the caption.
  const TextOpts valueO{
      .sizeDp = 14, .color = kInkSoft, .align = 2, .valign = 1, .bold = true, .wrap = false};
  // Caption and value are drawn in the same rectangle from opposite sides, so the value may only
  // use the width the caption leaves, less a 10 dp gap.
  if (value.visible())
    label(fittedAmount(value.text, in.w - textWidth(caption, capO) - dp(10), valueO), in, valueO);
  // A hidden bar image is drawn as an empty trough, whatever fill it still holds.
  fillBar(barRect, bar.visible() ? bar.fill : 0, color);
}

// Lays the page out from the top down: each cutTop shortens r, so the order of the calls is the
// order on screen and later sizes depend on what is left.
void buildingTab(const StudioScript& st, const MenuManager& m, Rect r) {
  const auto& w = pf::L().StudioWindowTexts;
  // The building is read from the sprite of the visible picture; if several are visible the last
  // one wins, and with none it stays 0, the garage.
  int building = 0;
  for (int k = 0; k < StudioScript::kBuildings; ++k)
    if (st.StudioZdanieImg[static_cast<std::size_t>(k)].visible())
      building = st.StudioZdanieImg[static_cast<std::size_t>(k)].sprite;
  // The last digit of the sprite is the level: 23 is building 2, level 3.
  const int level = st.StudioImg.sprite % 10;
  const int levels = static_cast<int>(
      st.Studios[static_cast<std::size_t>(std::clamp(building, 0, 2))].StudioSprite.size());

  Rect top = r.cutTop(std::clamp(r.h * 0.3f, dp(110), dp(150)), dp(10));
  Rect pic = top.cutLeft(std::min(top.w * 0.46f, dp(190)), dp(12));
  ImDrawList* dl = drawList();
  dl->PushClipRect(pic.min(), pic.max(), true);
  buildingPicture(pic, building, level, levels);
  dl->PopClipRect();
  dl->AddRect(pic.min(), pic.max(), rgba(0xE1E4EEFF), 0, 0, std::max(1.0f, dp(1)));
  // Beside the picture: the studio's name, the building and level, the places taken.
  const TextOpts nameO{.sizeDp = 17, .color = kInk, .bold = true, .wrap = false};
  dl->PushClipRect(top.min(), top.max(), true);
  text(m.studioNameText, top.cutTop(dp(24), dp(4)), nameO);
  const TextOpts infO{.sizeDp = 14, .color = kInkSoft, .bold = true};
  // Measured before cutting, so the places text starts below this one however many lines it takes.
  const float zh = textHeight(st.StudioZdanie.text, top.w, infO);
  text(st.StudioZdanie, top.cutTop(zh, dp(6)), infO);
  text(st.StudioInf[0], top, TextOpts{.sizeDp = 14, .color = kInk});
  dl->PopClipRect();

  // The 70 dp keeps room for the upgrade button and its gap. With 230 dp left a row gets (230 -
  // 70) / 2 - 8 = 72; with 300 the result of 107 is held to 84.
  const float rowH = std::clamp((r.h - dp(70)) / 2 - dp(8), dp(64), dp(84));
  requirement(r.cutTop(rowH, dp(8)), "💵", w.Money, st.StudioZdanieTE[0], st.StudioimgGraf[0],
              kAccent);
  requirement(r.cutTop(rowH, dp(12)), "❤️", w.Fans, st.StudioZdanieTE[1], st.StudioimgGraf[1],
              0xE0506EFF);
  const Rect up = r.top(std::min(r.h, dp(52)));
  button(st.StudioUpdate, up, ButtonOpts{.fill = kAccent, .glyph = "⬆️", .caption = w.Upgrade});
}

}  // namespace

// The fill is clamped to 0..1. A small positive fill is widened to the bar's height so its rounded
// ends keep their shape: 3% of a 100 by 10 bar is drawn 10 wide, not 3. Zero leaves just the
// trough.
void fillBar(Rect bar, float fill, std::uint32_t color) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(bar.min(), bar.max(), rgba(0xD6DAE3FF), bar.h * 0.5f);
  const float f = std::clamp(fill, 0.0f, 1.0f);
  if (f > 0)
    dl->AddRectFilled(bar.min(), ImVec2(bar.x + std::max(bar.h, bar.w * f), bar.bottom()),
                      rgba(color), bar.h * 0.5f);
}

// Draws nothing unless the menu and both studio objects exist, the menu's StudioB flag is set and
// the panel is visible.
void drawStudioPanel(Rect sheet) {
  auto* m = MenuManager::get();
  auto* tabStrip = StudioTabs::get();
  auto* st = StudioScript::get();
  if (!m || !tabStrip || !st || !m->StudioB || !m->barPanels[MenuManager::Studio].visible()) return;
  Rect box = sheet.inset(dp(8), dp(8));
  card(box, kNight, 18);
  Rect in = box.inset(dp(10), dp(10));
  Rect head = in.cutTop(dp(48), dp(10));
  // Cut before the tabs are drawn, so they divide only the width left of it. It carries the menu's
  // own Studio bar button, so closing goes through the same button as the bar.
  Rect close = head.cutRight(dp(48), dp(8));
  button(m->barButtons[MenuManager::Studio], close,
         ButtonOpts{.fill = 0x454E8AFF, .roundingDp = 24, .textDp = 18, .caption = "✖"});
  tabs(head, *tabStrip);
  drawList()->AddRectFilled(in.min(), in.max(), rgba(kWhite), dp(14));
  const Rect page = in.inset(dp(10), dp(10));
  // The first page wins if both are visible; with neither, the white sheet stays empty.
  if (tabStrip->studioPages[0].visible())
    buildingTab(*st, *m, page);
  else if (tabStrip->studioPages[1].visible())
    drawEnginesTab(page);
}

}  // namespace pfapp

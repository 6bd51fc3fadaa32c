// The knowledge panel: a sheet with three tabs (skills, themes, engine functions); the engine
// tab has three lists of its own. Every text, mark and button state comes from ZnaniaScript and
// the tab panels of KnowledgeTabs; the window only lays them out.
#include <algorithm>
#include <vector>

#include "engine/tab_strip.h"
#include "production/knowledge_tabs.h"
#include "production/znania.h"
#include "render/icons.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "ui/menu_manager.h"
#include "views/views.h"

namespace pfapp {

namespace {

using namespace palette;
using pf::KnowledgeTabs;
using pf::MenuManager;
using pf::ZnaniaScript;

constexpr const char* kTabGlyph[3] = {"🧠", "🎭", "⚙️"};
// Same order as the engine pages and the lists chosen in functionsTab: technology, graphics,
// sound.
constexpr const char* kEngGlyph[3] = {"🛠️", "🎨", "🎵"};
// Design, technology, speed: the same order as the skill buttons.
constexpr const char* kSkillGlyph[3] = {"🎨", "🛠️", "⚡"};
constexpr std::uint32_t kSkillTint[3] = {0xE46FA0FF, 0x4A90D9FF, 0xE8B33AFF};

// A row of tab buttons, each filled with its header's colour (the model lights the open one).
template <std::size_t N>
void tabRow(Rect r, const std::array<pf::ui::Button, N>& buttons,
            const std::array<pf::ui::Image, N>& headers, const char* const* glyphs) {
  for (std::size_t i = 0; i < N; ++i) {
    const Rect c = r.column(static_cast<int>(i), static_cast<int>(N), dp(6));
    // The header's colour is the only sign used here of which tab is open: it must equal kColor[1]
    // exactly. The other tabs are mixed towards the night colour, so they look dimmed.
    const bool lit = headers[i].color == pf::tabs::kColor[1];
    button(buttons[i], c,
           ButtonOpts{.fill = lit ? headers[i].color : mix(headers[i].color, kNight, 0.55f),
                      .ink = kInk,
                      .roundingDp = 12,
                      .glyph = glyphs[i]});
  }
}

// The research points in their pill, with what they are for on hover or a long press.
void sciencePill(float x, Rect row, const std::string& points) {
  // pill returns the width it took, so the tooltip answers over the pill alone and not over the
  // rest of the row.
  const float w = pill(x, row.y, row.h, "🔬", points, 0xE6EEFAFF, kInk, 15);
  tooltip(Rect{x, row.y, w, row.h}, pf::L().HelpTexts.researchPointsText);
}

// ---- skills ----------------------------------------------------------------------------------

float skillValue(std::size_t i) {
  // The index follows kSkillGlyph: 0 is design, 1 technology, anything else speed. It has to match
  // the order of HarTE and HarBut, or a bar would show another skill's value.
  const pf::Save& sv = pf::SV();
  return i == 0 ? sv.playerDesign : i == 1 ? sv.playerTech : sv.speedPlayer;
}

// Lays the tab out from top to bottom: r is a copy, and each cutTop shortens it, so a block that
// is not shown leaves no hole and the skill rows get the height that remains.
void skillsTab(ZnaniaScript& z, Rect r) {
  ImDrawList* dl = drawList();
  // The level: its number in a badge, the experience bar with its label.
  Rect lvl = r.cutTop(dp(64), dp(10));
  card(lvl, 0xEEF1F8FF, 14, false);
  Rect in = lvl.inset(dp(10), dp(8));
  Rect badge = in.cutLeft(in.h, dp(10));
  dl->AddCircleFilled(badge.center(), badge.h * 0.5f, rgba(kAccentBlue), 32);
  glyph("⭐", Rect{badge.x - dp(4), badge.y - dp(4), dp(18), dp(18)});
  text(z.LVLSkill, badge, {.sizeDp = 20, .color = kWhite, .align = 1, .valign = 1, .bold = true});
  Rect bar = in.centered(in.w, dp(22));
  dl->AddRectFilled(bar.min(), bar.max(), rgba(0xD6DAE3FF), bar.h * 0.5f);
  if (z.ScoreImg.visible()) {
    const float f = std::clamp(z.ScoreImg.fill, 0.0f, 1.0f);
    // The fill is never narrower than the bar is tall, so its rounded ends keep their shape. On a
    // bar 200 by 22 dp, a fill of 0.05 would be 10 dp and is drawn as 22; at exactly zero nothing
    // is drawn.
    if (f > 0)
      dl->AddRectFilled(bar.min(), ImVec2(bar.x + std::max(bar.h, bar.w * f), bar.bottom()),
                        rgba(kAccent), bar.h * 0.5f);
  }
  text(z.ScoreLVLSkill, bar,
       {.sizeDp = 14, .color = kInk, .align = 1, .valign = 1, .bold = true, .wrap = false});

  // The points: skill points to spend here, research points for the other tabs.
  Rect pts = r.cutTop(dp(34), dp(10));
  // x moves on only when the skill points are shown; otherwise the research pill takes the first
  // place in the row.
  float x = pts.x;
  const pf::stringHelpTexts& help = pf::L().HelpTexts;
  if (z.Op.visible()) {
    const float w = pill(x, pts.y, pts.h, "🎓", z.Op.text, 0xE7F5EEFF, kInk, 15);
    tooltip(Rect{x, pts.y, w, pts.h}, help.SkillPoints);
    x += w + dp(8);
  }
  if (z.researchPointsText[0].visible()) sciencePill(x, pts, z.researchPointsText[0].text);
  if (z.Shtrav.visible() && !z.Shtrav.text.empty()) {
    const TextOpts o{.sizeDp = 14, .color = kDanger, .align = 1, .bold = true};
    // The note can wrap, so its height is measured at the full width before the space is cut; the
    // rows below then move down by just that much.
    Rect note = r.cutTop(textHeight(z.Shtrav.text, r.w, o), dp(10));
    text(z.Shtrav, note, o);
  }

  // The three skills: picture, value, the raise button with its attention mark.
  const float rowH = std::clamp((r.h - dp(16)) / 3, dp(60), dp(84));
  for (std::size_t i = 0; i < 3; ++i) {
    // The row height is a third of what is left after two 8 dp gaps, held between 60 and 84 dp:
    // 250 dp gives (250 - 16) / 3 = 78, while 400 dp would give 128 and is capped at 84.
    Rect row = r.cutTop(rowH, dp(8));
    card(row, 0xFFFFFFFF, 14, false);
    dl->AddRect(row.min(), row.max(), rgba(0xE1E4EEFF), dp(14), 0, std::max(1.0f, dp(1)));
    Rect c = row.inset(dp(10), dp(8));
    // The picture is a square as tall as the row's inside. It and the button are cut off the two
    // sides first, which leaves the middle for the value above and the bar below.
    Rect pic = c.cutLeft(c.h, dp(12));
    dl->AddCircleFilled(pic.center(), pic.h * 0.5f, rgba(fade(kSkillTint[i], 0.25f)), 32);
    glyph(kSkillGlyph[i], pic.inset(pic.h * 0.18f));
    tooltip(pic, pf::textAt(help.Skills, static_cast<int>(i)));
    Rect btn = c.cutRight(std::min(dp(64), c.w * 0.3f), dp(10))
                   .centered(std::min(dp(64), c.w * 0.3f), std::min(c.h, dp(48)));
    // The value, and how far it is from the cap.
    Rect value = c.cutTop(c.h * 0.62f);
    text(z.HarTE[i], value,
         {.sizeDp = 22, .color = kInk, .valign = 1, .bold = true, .wrap = false});
    Rect bar = c.top(dp(6));
    dl->AddRectFilled(bar.min(), bar.max(), rgba(0xE1E4EEFF), bar.h * 0.5f);
    // The share of the cap the skill has reached: 30 of a cap of 120 fills a quarter. A value
    // above the cap shows a full bar instead of running past its end.
    const float f = std::clamp(skillValue(i) / z.skillCap(), 0.0f, 1.0f);
    if (f > 0)
      dl->AddRectFilled(bar.min(), ImVec2(bar.x + std::max(bar.h, bar.w * f), bar.bottom()),
                        rgba(kSkillTint[i]), bar.h * 0.5f);
    button(z.HarBut[i], btn, ButtonOpts{.fill = kAccent, .textDp = 22, .caption = "+"});
    if (z.UpSkill[i].visible()) {
      const float m = dp(16);
      // The mark's centre lies 0.35 of its size inside the button's corner: 5.6 dp for a 16 dp
      // mark of radius 8, so it sticks out by 2.4 dp. It is drawn after the button to lie on top
      // of it.
      const ImVec2 p(btn.right() - m * 0.35f, btn.y + m * 0.35f);
      dl->AddCircleFilled(p, m * 0.5f, rgba(kDanger), 20);
      label("!", Rect{p.x - m * 0.5f, p.y - m * 0.5f, m, m},
            {.sizeDp = 12, .color = kWhite, .align = 1, .valign = 1, .bold = true});
    }
  }
}

// ---- themes ----------------------------------------------------------------------------------

// The shown theme objects in the tab's child order (the research order).
std::vector<int> shownThemes(const ZnaniaScript& z) {
  // The ids are indexes into themeObjects, which also select the name and the icon. They are not
  // the research order, which each object holds in its order field.
  std::vector<int> ids;
  for (int t = 0; t < static_cast<int>(z.themeObjects.size()); ++t)
    if (z.themeObjects[static_cast<std::size_t>(t)].obj.visible()) ids.push_back(t);
  // Sorts by order, so themes with orders 2, 0, 1 come out as ids 1, 2, 0. Being stable, the sort
  // keeps equal orders in index order and the rows do not swap places between frames.
  std::stable_sort(ids.begin(), ids.end(), [&z](int a, int b) {
    return z.themeObjects[static_cast<std::size_t>(a)].order <
           z.themeObjects[static_cast<std::size_t>(b)].order;
  });
  return ids;
}

// Research progress of the theme's position, 0..1, for the bar under its name.
float themeProgress(int order) {
  // themeUnlocked is indexed by the theme's order, not by its id. An order outside the table
  // counts as no progress.
  const auto& u = pf::SV().themeUnlocked;
  if (order < 0 || order >= static_cast<int>(u.size())) return 0;
  // 25 counts as complete: a stored 10 fills 0.4 of the bar, and larger values stay at 1.
  return std::clamp(static_cast<float>(u[static_cast<std::size_t>(order)]) / 25.0f, 0.0f, 1.0f);
}

void themesTab(ZnaniaScript& z, Rect r) {
  // The pill is cut off before the scroll area begins, so it stays in place while the themes
  // scroll beneath it.
  if (z.researchPointsText[1].visible()) {
    Rect pts = r.cutTop(dp(32), dp(10));
    sciencePill(pts.x, pts, z.researchPointsText[1].text);
  }
  const std::vector<int> ids = shownThemes(z);
  const float rowH = dp(64), gap = dp(8);
  // Every row counts with its gap, the last one included: five themes make 5 * (64 + 8) = 360 dp.
  // The returned y is where the first row goes, and the endScroll after the loop closes the area.
  float y = beginScroll("themes", r, static_cast<float>(ids.size()) * (rowH + gap));
  ImDrawList* dl = drawList();
  const pf::Lang& lang = pf::L();
  const TextOpts nameO{.sizeDp = 16, .color = kInk, .valign = 1, .bold = true, .wrap = false};
  for (int t : ids) {
    const auto& o = z.themeObjects[static_cast<std::size_t>(t)];
    Rect box{r.x, y, r.w, rowH};
    y += rowH + gap;
    const bool open = o.Open.visible();
    card(box, open ? 0xEEF7F1FF : 0xFFFFFFFF, 14, false);
    dl->AddRect(box.min(), box.max(), rgba(open ? 0xBFE3CCFF : 0xE1E4EEFF), dp(14), 0,
                std::max(1.0f, dp(1)));
    Rect c = box.inset(dp(10), dp(8));
    Rect pic = c.cutLeft(c.h, dp(10));
    // The theme icons are numbered from 1 while the ids start at 0, so theme 0 takes icon 1. The
    // name below uses the id unchanged.
    if (const Icon* icon = iconFor("theme", t + 1))
      Icons::instance().drawIcon(dl, *icon, pic.min(), pic.max());
    // The researched or locked mark over the picture's corner.
    const Rect mark{pic.right() - dp(18), pic.bottom() - dp(18), dp(20), dp(20)};
    if (open)
      glyph("✅", mark);
    else if (o.Close.visible())
      glyph("🔒", mark);
    // The button's width is settled before the name and the bar are laid out, so both end before
    // it. The cap of 36 percent leaves them room on narrow sheets.
    const float btnW = std::min(dp(120), c.w * 0.36f);
    Rect btn = c.cutRight(btnW, dp(10)).centered(btnW, std::min(c.h, dp(40)));
    // A researched theme has no progress bar, so its name is centred over the full height;
    // otherwise it takes the upper 55 percent and leaves the rest for the bar and the score.
    Rect name = c.cutTop(open ? c.h : c.h * 0.55f);
    // The name does not wrap; the clip cuts a long one at its column's edge so that it cannot run
    // under the button.
    dl->PushClipRect(name.min(), name.max(), true);
    label(pf::textAt(lang.themeNames, t), name, nameO);
    dl->PopClipRect();
    if (!open && o.scoreText.visible()) {
      Rect score = c.cutRight(dp(48), dp(6));
      text(o.scoreText, score,
           {.sizeDp = 13, .color = kInkSoft, .align = 2, .valign = 1, .bold = true, .wrap = false});
      Rect bar = c.centered(c.w, dp(8));
      dl->AddRectFilled(bar.min(), bar.max(), rgba(0xD6DAE3FF), bar.h * 0.5f);
      // Looked up by order, unlike the name and the icon, because the saved progress is kept by
      // position.
      const float f = themeProgress(o.order);
      if (f > 0)
        dl->AddRectFilled(bar.min(), ImVec2(bar.x + std::max(bar.h, bar.w * f), bar.bottom()),
                          rgba(kAccentBlue), bar.h * 0.5f);
    }
    button(o.researchButton, btn,
           ButtonOpts{
               .fill = open ? kAccent : kAccentBlue,
               .textDp = 15,
               .glyph = open ? "✅" : "🔬",
               .caption = open ? std::string_view(lang.Studied) : std::string_view(lang.Explore)});
  }
  endScroll();
}

// ---- engine functions ------------------------------------------------------------------------

template <std::size_t N>
void functionList(const std::array<ZnaniaScript::FunctionRow, N>& rows, const char* pic,
                  std::uint32_t tint, Rect r, const char* id) {
  // Works in two passes: the first measures every row, since the scroll area needs the total
  // height before anything is drawn; the second draws from the stored heights. Being a template on
  // the row count, it serves all three engine lists.
  const TextOpts nameO{.sizeDp = 16, .color = kInk, .bold = true};
  const TextOpts infO{.sizeDp = 13, .color = kInkSoft};
  const float btnW = std::min(dp(116), r.w * 0.32f), picW = dp(40);
  // What is left for text beside the 10 dp insets, the picture, the button column and their gaps.
  // At 340 dp the button takes 108.8, so the text gets 340 - 20 - 40 - 10 - 108.8 - 10 = 151.2 dp.
  // It has to match the cuts made while drawing, or the text outgrows its card.
  const float textW = r.w - dp(20) - picW - dp(10) - btnW - dp(10);
  std::vector<float> heights;
  float total = 0;
  for (const auto& row : rows) {
    if (!row.button.visible()) {
      // A hidden button hides its whole row. The zero is still stored so that heights[i] keeps
      // belonging to rows[i]; the drawing loop skips it.
      heights.push_back(0);
      continue;
    }
    // dp(16) is the inset above and below, dp(4) the gap under the name. The minimum of 86 leaves
    // 70 dp inside, enough for the 26 dp price and the 38 dp button one above the other.
    const float h = std::max(dp(86), dp(16) + textHeight(row.name.text, textW, nameO) + dp(4) +
                                         textHeight(row.inf.text, textW, infO));
    heights.push_back(h);
    total += h + dp(8);
  }
  float y = beginScroll(id, r, total);
  ImDrawList* dl = drawList();
  const std::string& studied = pf::L().Studied;
  for (std::size_t i = 0; i < N; ++i) {
    if (heights[i] <= 0) continue;
    const auto& row = rows[i];
    Rect box{r.x, y, r.w, heights[i]};
    y += heights[i] + dp(8);
    // A button that cannot be pressed is read as a function already researched: it turns the card
    // greenish, and the button gets the tick and the accent colour.
    const bool owned = !row.button.interactable;
    card(box, owned ? 0xEEF7F1FF : 0xFFFFFFFF, 14, false);
    dl->AddRect(box.min(), box.max(), rgba(0xE1E4EEFF), dp(14), 0, std::max(1.0f, dp(1)));
    Rect c = box.inset(dp(10), dp(8));
    Rect p = c.cutLeft(picW, dp(10)).top(picW);
    dl->AddRectFilled(p.min(), p.max(), rgba(fade(tint, 0.22f)), dp(10));
    glyph(pic, p.inset(dp(6)));
    // The right column holds the price at its top and the button at its bottom. It is cut off
    // before the texts, so c.w below is the measured text width.
    Rect side = c.cutRight(btnW, dp(10));
    text(row.name, c.cutTop(textHeight(row.name.text, c.w, nameO), dp(4)), nameO);
    text(row.inf, c, infO);
    // The price above the button; a researched function shows neither price nor label.
    Rect btn = side.bottomPart(dp(38));
    if (row.cost.visible() && !row.cost.text.empty()) {
      const Rect cost = side.top(dp(26));
      const float w = dp(26);
      glyph("🔬", Rect{cost.x, cost.y + dp(3), dp(20), dp(20)});
      tooltip(cost, pf::L().HelpTexts.researchPointsText);
      text(row.cost, Rect{cost.x + w, cost.y, cost.w - w, cost.h},
           {.sizeDp = 15, .color = kInk, .valign = 1, .bold = true, .wrap = false});
    }
    // Without a visible, non-empty label the button says that the function is studied, so it does
    // not end up without words.
    const std::string_view caption =
        row.label.visible() && !row.label.text.empty() ? row.label.text : std::string_view(studied);
    button(row.button, btn,
           ButtonOpts{.fill = owned ? kAccent : kAccentBlue,
                      .textDp = 15,
                      .glyph = owned ? "✅" : nullptr,
                      .caption = caption});
  }
  endScroll();
}

// Takes the tab row and the points off its own copy of r, then gives the rest to the list whose
// page is visible. The pages are tested in order, so at most one list is drawn, and none if no
// page is visible. Each list passes its own ID, so their scroll areas stay separate.
void functionsTab(KnowledgeTabs& m, ZnaniaScript& z, Rect r) {
  tabRow(r.cutTop(dp(44), dp(10)), m.engineFunctionTabButtons, m.engineFunctionHeaders, kEngGlyph);
  if (z.researchPointsText[2].visible()) {
    Rect pts = r.cutTop(dp(32), dp(10));
    sciencePill(pts.x, pts, z.researchPointsText[2].text);
  }
  if (m.engineFunctionPages[0].visible())
    functionList(z.texnolRows, kEngGlyph[0], 0x4A90D9FF, r, "fn_texnol");
  else if (m.engineFunctionPages[1].visible())
    functionList(z.grafRows, kEngGlyph[1], 0xE46FA0FF, r, "fn_graf");
  else if (m.engineFunctionPages[2].visible())
    functionList(z.soundRows, kEngGlyph[2], 0x7CC46AFF, r, "fn_sound");
}

}  // namespace

// Nothing is drawn unless all three models exist, ZnanieB is set and the bar's panel is visible;
// the checks come first because the code below uses the pointers freely.
void drawKnowledgePanel(Rect sheet) {
  auto* menu = MenuManager::get();
  auto* m = KnowledgeTabs::get();
  auto* z = ZnaniaScript::get();
  if (!menu || !m || !z || !menu->ZnanieB || !menu->barPanels[MenuManager::Znanie].visible())
    return;
  Rect box = sheet.inset(dp(8), dp(8));
  card(box, kNight, 18);
  Rect in = box.inset(dp(10), dp(10));
  // There is no gap under the head, so the white page touches the tabs. The close button is cut
  // from the right end first, and the tabs share the width that remains.
  Rect head = in.cutTop(dp(48), 0);
  Rect close = head.cutRight(dp(48), dp(8));
  // The same model button as the one in the bar below, so closing here goes through the same
  // control as pressing the bar's button.
  button(menu->barButtons[MenuManager::Znanie], close,
         ButtonOpts{.fill = 0x454E8AFF, .roundingDp = 24, .textDp = 18, .caption = "✖"});
  tabRow(head, m->knowledgeTabButtons, m->knowledgeHeaders, kTabGlyph);
  // The open tab's page, in the colour of its lit header.
  const Rect page = in;
  drawList()->AddRectFilled(page.min(), page.max(), rgba(0xFFFFFFFF), dp(14));
  Rect content = page.inset(dp(10), dp(10));
  // The page to show is read from the model's visibility flags and not from the tab colours. The
  // order is skills, themes, engine functions, as in kTabGlyph; if none is visible, the white page
  // stays empty.
  if (m->knowledgePages[0].visible())
    skillsTab(*z, content);
  else if (m->knowledgePages[1].visible())
    themesTab(*z, content);
  else if (m->knowledgePages[2].visible())
    functionsTab(*m, *z, content);
}

}  // namespace pfapp

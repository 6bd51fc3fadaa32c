// The achievements panel: a sheet with two pages, the achievements with their state and the
// local fans ranking. Texts, pages and the ranking's order come from Achivment.
#include <algorithm>
#include <string>
#include <vector>

#include "player/player_stats.h"
#include "render/icons.h"
#include "services/achievements.h"
#include "services/social_manager.h"
#include "state/player_saves.h"
#include "ui/menu_manager.h"
#include "views/views.h"

namespace pfapp {

namespace {

using namespace palette;
using pf::Achivment;
using pf::MenuManager;

// Indexed by header button, in step with `VkButtons` and `VkHeaders`.
constexpr const char* kPageGlyph[2] = {"🏆", "📊"};

// The fill and the edge share one 14 dp radius, so the outline follows the corners. The edge is at
// least one pixel thick, however small the dp scale.
void frame(Rect r, std::uint32_t fill, std::uint32_t edge) {
  card(r, fill, 14, false);
  drawList()->AddRect(r.min(), r.max(), rgba(edge), dp(14), 0, std::max(1.0f, dp(1)));
}

// The width of a bold line of text.
float widthOf(std::string_view s, float sizeDp) {
  // Measured in bold, so the text drawn with this width must be bold too.
  return textWidth(s, {.sizeDp = sizeDp, .bold = true}) + dp(2);
}

// Works in two passes: the first measures every visible row, because the scroll area needs the
// total height before anything is drawn, and the second draws with the stored heights.
void achievementsPage(Achivment& a, Rect r) {
  const TextOpts nameO{.sizeDp = 16, .color = kInk, .valign = 1, .bold = true, .wrap = false};
  const TextOpts infO{.sizeDp = 13, .color = kInkSoft};
  const float gap = dp(8), picW = dp(46), nameH = dp(22), barH = dp(6);
  // Must match the layout below: 10 dp of inset on each side, the picture, and the 10 dp gap after
  // it.
  const float textW = r.w - dp(20) - picW - dp(10);
  const auto& progress = pf::SV().achievementUnlocked;
  const auto& targets = pf::SocialManager::instance().ArrayAchievement;
  std::vector<float> heights(a.Rows.size(), 0);
  float total = 0;
  for (std::size_t i = 0; i < a.Rows.size(); ++i) {
    if (!a.Rows[i].name.visible()) continue;
    // The 16 dp are the box's upper and lower insets. A caption 34 dp tall gives 16 + 22 + 4 + 34
    // + 6 + 6 = 88 dp, while a very short one is held at 66.
    heights[i] = std::max(dp(66), dp(16) + nameH + dp(4) +
                                      textHeight(a.Rows[i].inf.text, textW, infO) + dp(6) + barH);
    total += heights[i] + gap;
  }
  float y = beginScroll("achievements", r, total);
  ImDrawList* dl = drawList();
  for (std::size_t i = 0; i < a.Rows.size(); ++i) {
    const auto& row = a.Rows[i];
    // A height of 0 marks a row that was hidden in the first pass; a measured row has at least 66
    // dp.
    if (heights[i] <= 0) continue;
    Rect box{r.x, y, r.w, heights[i]};
    y += heights[i] + gap;
    // Progress is matched to rows by index, and a row past the end of the saved list counts as not
    // completed.
    const bool done = i < progress.size() && progress[i].completed;
    frame(box, done ? 0xFFF6DDFF : 0xFFFFFFFF, done ? 0xF0D89AFF : 0xE1E4EEFF);
    Rect c = box.inset(dp(10), dp(8));
    Rect pic = c.cutLeft(picW, dp(10)).top(picW);
    dl->AddCircleFilled(pic.center(), pic.h * 0.5f, rgba(done ? 0xF3D37AFF : 0xE6E9F0FF), 32);
    if (row.picture.visible()) {
      // Tints a copy, so the controller's own picture keeps its colour.
      pf::ui::Image shown = row.picture;
      if (!done) shown.color = 0xFFFFFF99;  // still to reach: a paler picture
      image(shown, pic.inset(pic.h * 0.18f));
    }
    // The name with the state on its right, the caption below, then how far it has come.
    Rect top = c.cutTop(nameH, dp(4));
    const TextOpts stateO{.sizeDp = 14,
                          .color = done ? 0xB07A10FFu : kInk,
                          .align = 2,
                          .valign = 1,
                          .bold = true,
                          .wrap = false};
    const std::string state = shownAmount(row.state.text);
    // The state may take at most half the line. It is cut off before the name is drawn, so the
    // name is clipped to what remains, or gets the whole line when the state is hidden.
    const float stateW = std::min(top.w * 0.5f, widthOf(state, stateO.sizeDp));
    if (row.state.visible()) label(state, top.cutRight(stateW, dp(8)), stateO);
    dl->PushClipRect(top.min(), top.max(), true);
    text(row.name, top, nameO);
    dl->PopClipRect();
    Rect bar = c.bottomPart(barH);
    // Amounts grouped as in the top bar.
    if (row.inf.visible()) label(shownAmount(row.inf.text), c, infO);
    // Completed rows get no bar, and the test on `steps` keeps the division below from dividing by
    // zero.
    if (!done && i < progress.size() && i < targets.size() && targets[i].steps > 0) {
      const double f = std::clamp(
          static_cast<double>(progress[i].value) / static_cast<double>(targets[i].steps), 0.0, 1.0);
      dl->AddRectFilled(bar.min(), bar.max(), rgba(0xE1E4EEFF), bar.h * 0.5f);
      // The filled part is never narrower than the bar is high, which leaves room for its rounded
      // ends: 1 of 1000 steps on a 200 dp bar shows 6 dp, not 0.2. Zero progress draws no fill.
      if (f > 0)
        dl->AddRectFilled(
            bar.min(), ImVec2(bar.x + std::max(bar.h, bar.w * static_cast<float>(f)), bar.bottom()),
            rgba(kAccentBlue), bar.h * 0.5f);
    }
  }
  endScroll();
}

void rankingPage(Achivment& a, Rect r) {
  // The ten rows in their places: the rivals and the player.
  std::vector<int> at(10, -1);  // row index by place; -1 is the player
  for (std::size_t i = 0; i < a.Leaders.size(); ++i) {
    const int o = a.Leaders[i].order;
    // Hidden rivals and orders outside 0 to 9 are skipped. The place nobody claims becomes the
    // player's, so this relies on nine visible rivals with distinct orders.
    if (o >= 0 && o < 10 && a.Leaders[i].row.visible())
      at[static_cast<std::size_t>(o)] = static_cast<int>(i);
  }
  const float gap = dp(6);
  // Ten rows and nine gaps share the height within limits: 534 dp gives (534 - 54) / 10 = 48 dp
  // each, while 400 dp would give 34.6 and is raised to 46, making the list taller than its area.
  const float rowH = std::clamp((r.h - gap * 9) / 10, dp(46), dp(60));
  float y = beginScroll("ranking", r, rowH * 10 + gap * 9);
  ImDrawList* dl = drawList();
  const pf::PlayerStats* stats = pf::PlayerStats::get();
  const TextOpts rankO{
      .sizeDp = 16, .color = kInkSoft, .align = 1, .valign = 1, .bold = true, .wrap = false};
  const TextOpts nameO{.sizeDp = 15, .color = kInk, .valign = 1, .bold = true, .wrap = false};
  for (int place = 0; place < 10; ++place) {
    const int i = at[static_cast<std::size_t>(place)];
    const bool player = i < 0;
    // Skipped before `y` advances, so the rows below close up.
    if (player && !a.PlayersFanLeaders.visible()) continue;
    Rect box{r.x, y, r.w, rowH};
    y += rowH + gap;
    frame(box, player ? 0xE7F5EEFF : 0xFFFFFFFF, player ? 0x9ED4B4FF : 0xE1E4EEFF);
    Rect c = box.inset(dp(8), dp(6));
    Rect rank = c.cutLeft(dp(34), dp(6));
    Rect pic = c.cutLeft(c.h, dp(10));
    dl->AddCircleFilled(pic.center(), pic.h * 0.5f, rgba(0xE6E9F0FF), 28);
    if (player) {
      text(a.PosPlayerLeaders, rank, rankO);
      if (stats && stats->avatarPictures[0].visible())
        image(stats->avatarPictures[0], pic.inset(pic.h * 0.1f));
      else
        glyph("👤", pic.inset(pic.h * 0.15f));
      Rect name = c.cutTop(c.h * 0.5f);
      dl->PushClipRect(name.min(), name.max(), true);
      if (stats) text(stats->nameText, name, nameO);
      dl->PopClipRect();
      if (a.FansPlayerLeaders.visible())
        label(shownAmount(a.FansPlayerLeaders.text), c,
              {.sizeDp = 13, .color = kAccent, .valign = 1, .bold = true, .wrap = false});
    } else {
      const auto& l = a.Leaders[static_cast<std::size_t>(i)];
      text(l.LeadersTE, rank, rankO);
      image(l.picture, pic.inset(pic.h * 0.1f));
      Rect name = c.cutTop(c.h * 0.5f);
      dl->PushClipRect(name.min(), name.max(), true);
      text(l.name, name, nameO);
      dl->PopClipRect();
      // `LeaderCol` is indexed by rival, like `Leaders`, not by place.
      const auto fans = Achivment::LeaderCol[static_cast<std::size_t>(i)];
      glyph("❤️", c.cutLeft(dp(14), dp(4)).centered(dp(14), dp(14)));
      label(shownAmount(std::to_string(fans)), c,
            {.sizeDp = 13, .color = kInkSoft, .valign = 1, .bold = true, .wrap = false});
    }
  }
  endScroll();
}

}  // namespace

void drawAchievementsPanel(Rect sheet) {
  auto* m = MenuManager::get();
  auto* a = Achivment::get();
  // The null checks must come first, as the later conditions read through `m`.
  if (!m || !a || !m->AchivmentB || !m->barPanels[MenuManager::Achivment].visible()) return;
  Rect box = sheet.inset(dp(8), dp(8));
  card(box, kNight, 18);
  Rect in = box.inset(dp(10), dp(10));
  Rect head = in.cutTop(dp(48), 0);
  // Reuses the bar's own button for this panel as the closing cross, cut off first so that the two
  // page buttons share the remaining width.
  button(m->barButtons[MenuManager::Achivment], head.cutRight(dp(48), dp(8)),
         ButtonOpts{.fill = 0x454E8AFF, .roundingDp = 24, .textDp = 18, .caption = "✖"});
  for (std::size_t i = 0; i < 2; ++i) {
    // The view keeps no page state: the lit button is recognised by its header's colour.
    const bool lit = a->VkHeaders[i].color == Achivment::ColorVk[1];
    button(
        a->VkButtons[i], head.column(static_cast<int>(i), 2, dp(6)),
        ButtonOpts{.fill = lit ? a->VkHeaders[i].color : mix(a->VkHeaders[i].color, kNight, 0.55f),
                   .ink = kInk,
                   .glyph = kPageGlyph[i]});
  }
  drawList()->AddRectFilled(in.min(), in.max(), rgba(0xFFFFFFFF), dp(14));
  Rect content = in.inset(dp(10), dp(10));
  // The game services' own screen for the shown page, under it.
  const Rect platform = content.cutBottom(dp(40), dp(8));
  // The strip is reserved even when no button shows, so the page keeps its size. Visible buttons
  // all use the same rectangle.
  for (const auto& b : a->PlatformButtons)
    if (b.visible())
      button(b, platform, ButtonOpts{.fill = kAccentBlue, .textDp = 15, .glyph = "🎮"});
  // At most one page is drawn, the achievements first; with neither visible the white sheet stays
  // empty.
  if (a->AchPage.visible())
    achievementsPage(*a, content);
  else if (a->LeadersPage.visible())
    rankingPage(*a, content);
}

}  // namespace pfapp

// The game services' own screen: the achievements unlocked on the platform with their times, or
// the player's entries on the two leaderboards. PlatformScreen fills every text.
#include <algorithm>

#include "render/icons.h"
#include "services/platform_screen.h"
#include "views/views.h"

namespace pfapp {

namespace {
using namespace palette;
constexpr std::uint32_t kPlatformBlue = 0x1D2F52FF;
// A server board's first hundred: the two boards' tabs, the heading and the entries, the
// player's own one picked out.
void drawTopList(const pf::PlatformScreen& p, Rect in) {
  // Each cutTop takes its strip off the rectangle, so the entries get whatever the tabs, heading
  // and note leave.
  Rect tabs = in.cutTop(dp(40), dp(8));
  // Half the row after one 8 dp gap: 300 dp gives two tabs of 146. The width suits two tabs only.
  const float tabW = (tabs.w - dp(8)) / 2;
  for (std::size_t i = 0; i < p.boardTabs.size(); ++i) {
    const bool shown = i == p.shownBoard;
    button(p.boardTabs[i], tabs.cutLeft(tabW, dp(8)),
           ButtonOpts{.fill = shown ? kAccent : 0x39507FFFu, .roundingDp = 20, .textDp = 12.5f});
  }
  text(p.topTitle, in.cutTop(dp(28), dp(6)), {.sizeDp = 16, .color = kWhite, .bold = true});
  // A visible note stands in place of the entries; returning here comes before beginScroll, so no
  // scroll area is left open.
  if (p.topNote.visible()) {
    text(p.topNote, in.cutTop(dp(40)), {.sizeDp = 14, .color = 0xC5CEE4FFu});
    return;
  }
  // Counts the filled rows from the front and stops at the first hidden place, so filled entries
  // must sit together at the start of the array.
  std::size_t n = 0;
  while (n < p.top.size() && p.top[n].place.visible()) ++n;
  const float rowH = dp(34), gap = dp(4);
  // The content height follows the filled rows, not the array's size: ten entries make 10 * 38 =
  // 380 dp.
  float y = beginScroll("platform-top", in, (rowH + gap) * static_cast<float>(n));
  for (std::size_t i = 0; i < n; ++i) {
    const auto& r = p.top[i];
    const Rect row{in.x, y, in.w, rowH};
    y += rowH + gap;
    card(row, r.me ? 0xFFE9A8FFu : 0xF4F7FCFFu, 10, false);
    Rect c = row.inset(dp(12), dp(4));
    text(r.place, c.cutLeft(dp(64), dp(8)),
         {.sizeDp = 14, .color = kInkSoft, .valign = 1, .bold = true, .wrap = false});
    text(r.score, c, {.sizeDp = 15, .color = kInk, .valign = 1, .bold = r.me, .wrap = false});
  }
  endScroll();
}

}  // namespace

void drawPlatformScreen() {
  auto* p = pf::PlatformScreen::get();
  if (!p || !p->panel.visible()) return;
  dim();
  const Rect s = screenRect();
  Rect box = s.inset(dp(14), dp(40));
  card(box, kPlatformBlue, 18);
  Rect in = box.inset(dp(14), dp(12));
  Rect head = in.cutTop(dp(44), dp(10));
  // The close button and the picture are cut from the two ends first, and the title gets the width
  // between them.
  button(
      p->closeButton, head.cutRight(dp(44), dp(8)),
      ButtonOpts{
          .fill = 0x39507FFF, .roundingDp = 22, .textDp = 18, .caption = "✖", .ownLabel = false});
  glyph("🎮", head.cutLeft(dp(32), dp(10)).centered(dp(30), dp(30)));
  text(p->title, head, {.sizeDp = 19, .color = kWhite, .valign = 1, .bold = true});

  ImDrawList* dl = drawList();
  // Both pages lay out from the same rectangle, and this one doesn't shrink it; the model's
  // visibility flags decide which is drawn.
  if (p->achievementsPage.visible()) {
    const float rowH = dp(58), gap = dp(6);
    float y = beginScroll("platform", in, (rowH + gap) * static_cast<float>(p->rows.size()));
    for (std::size_t i = 0; i < p->rows.size(); ++i) {
      const auto& r = p->rows[i];
      const Rect row{in.x, y, in.w, rowH};
      y += rowH + gap;
      card(row, r.unlocked ? 0xF4F7FCFFu : 0x2A3D63FFu, 12, false);
      Rect c = row.inset(dp(10), dp(6));
      const Rect pic = c.cutLeft(dp(44), dp(10));
      // The achievement's own icon needs both a match for its sprite and an unlocked row. An
      // unlocked one without an icon falls back to the trophy, and a locked one shows the padlock
      // even when an icon exists.
      if (const Icon* icon = iconFor("achievement", r.picture.sprite); icon && r.unlocked)
        Icons::instance().drawIcon(dl, *icon, pic.centered(dp(40), dp(40)).min(),
                                   pic.centered(dp(40), dp(40)).max());
      else
        glyph(r.unlocked ? "🏆" : "🔒", pic.centered(dp(34), dp(34)));
      const std::uint32_t ink = r.unlocked ? kInk : 0xC5CEE4FFu;
      text(r.name, c.cutTop(dp(24)), {.sizeDp = 15, .color = ink, .bold = true, .wrap = false});
      text(r.state, c, {.sizeDp = 13, .color = r.unlocked ? kAccent : 0x93A0C0FFu, .wrap = false});
    }
    endScroll();
  }
  if (p->leaderboardsPage.visible()) {
    // Indexed by the board's position below, so the order here must follow p->boards, which may
    // hold no more than two.
    const char* glyphs[2] = {"💰", "⭐"};
    // With a server's top list below them the two entries take less room.
    const float boardH = p->topList.visible() ? dp(84) : dp(110);
    // With the top list showing, the two cards and their gaps use 2 * (84 + 10) = 188 dp instead
    // of 240, which leaves it 52 dp more.
    for (std::size_t i = 0; i < p->boards.size(); ++i) {
      Rect row = in.cutTop(boardH, dp(10));
      card(row, 0xF4F7FCFF, 14, false);
      Rect c = row.inset(dp(14), dp(10));
      glyph(glyphs[i], c.cutLeft(dp(56), dp(12)).centered(dp(48), dp(48)));
      text(p->boards[i].name, c.cutTop(dp(28), dp(4)), {.sizeDp = 17, .color = kInk, .bold = true});
      text(p->boards[i].score, c, {.sizeDp = 15, .color = kInkSoft});
    }
    // Has to come after the loop, since by then the cards have been cut from the rectangle and the
    // list gets only the space beneath them.
    if (p->topList.visible()) drawTopList(*p, in);
  }
}

}  // namespace pfapp

// The rating's review card: how a released game's score came about, one step a line, over the
// dimmed screen (the main screen or the statistics panel under it).
#include <algorithm>

#include "market/reliz_game_script.h"
#include "render/theme.h"
#include "views/views.h"

namespace pfapp {

using namespace palette;

bool reviewOnTop() {
  const auto* r = pf::RelizGameScript::get();
  return r && r->ReviewCard.visible();
}

void drawReviewCard() {
  const auto* r = pf::RelizGameScript::get();
  if (!r || !r->ReviewCard.visible()) return;
  const Rect s = screenRect();
  dim();
  const float w = std::min(s.w - dp(24), dp(440));
  const TextOpts headO{.sizeDp = 18, .color = kInk, .align = 1, .bold = true};
  const TextOpts lineO{.sizeDp = 14, .color = kInk};
  const float textW = w - dp(32) - dp(14);
  const float head = textHeight(r->ReviewTitle.text, w - dp(32), headO);
  float lines = 0;
  for (const auto& t : r->ReviewLines)
    if (t.visible()) lines += textHeight(t.text, textW, lineO) + dp(8);
  const float buttonH = dp(46);
  const float want = dp(16) + head + dp(10) + lines + dp(8) + buttonH + dp(16);
  const float h = std::min(want, s.h - dp(48));
  Rect box{s.x + (s.w - w) * 0.5f, s.y + (s.h - h) * 0.5f, w, h};
  card(box, kPaper, 16);
  Rect in = box.inset(dp(16));
  text(r->ReviewTitle, in.cutTop(head, dp(10)), headO);
  Rect foot = in.cutBottom(buttonH, dp(8));
  button(r->ReviewClose, foot.centered(std::min(foot.w, dp(200)), buttonH),
         {.fill = kAccent, .caption = r->ReviewClose.label});
  // The steps, scrolling when the card cannot hold them all; every other one shaded.
  ClipScroll scroll;
  float y = scroll.begin("review", in, lines);
  int k = 0;
  for (const auto& t : r->ReviewLines) {
    if (!t.visible()) continue;
    const float lh = textHeight(t.text, textW, lineO);
    const Rect row{in.x, y, in.w, lh + dp(8)};
    if (k++ % 2 == 0) drawList()->AddRectFilled(row.min(), row.max(), rgba(0x1B1F3810), dp(6));
    drawList()->AddCircleFilled(ImVec2(row.x + dp(7), row.y + dp(4) + dp(8)), dp(3),
                                rgba(0xF2C14EFF), 8);
    text(t, Rect{row.x + dp(14), row.y + dp(4), textW, lh}, lineO);
    y += lh + dp(8);
  }
  scroll.end();
}

}  // namespace pfapp

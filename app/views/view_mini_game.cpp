// The debugging mini-game: the console, the word buttons and the timer.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "events/push_sent.h"
#include "production/mini_game.h"
#include "ui/tutors.h"
#include "views/views.h"

namespace pfapp {

namespace {

using namespace palette;

constexpr std::uint32_t kConsole = 0x0D1320FF;
constexpr std::uint32_t kCode = 0x7EE787FF;  // written lines
constexpr std::uint32_t kWord = 0xFFC300FF;  // the word to find

// The pieces point into the caller's text, which must outlive them. A trailing break yields a last
// empty piece: "a\n" gives "a" and "", since start may equal the size. Empty input gives one empty
// piece.
std::vector<std::string_view> splitLines(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start <= s.size()) {
    const std::size_t nl = s.find('\n', start);
    const std::size_t end = nl == std::string_view::npos ? s.size() : nl;
    out.push_back(s.substr(start, end - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return out;
}

// The code written so far, newest line at the bottom like a terminal; indentation kept.
void console(const pf::ui::Text& code, Rect r) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(kConsole), dp(12));
  Rect in = r.inset(dp(12), dp(10));
  const TextOpts o{.sizeDp = 14, .color = kCode, .wrap = false};
  // One sample line sets the row height for the whole console, which works because its lines do
  // not wrap.
  const float lineH = textHeight("Ag", in.w, o) + dp(3);
  // The lowest row belongs to the cursor; code lines are stacked upwards from it.
  float y = in.bottom() - lineH;
  dl->PushClipRect(in.min(), in.max(), true);
  // The cursor line, blinking.
  if (std::fmod(engine().loop.now(), 1.0) < 0.6)
    dl->AddRectFilled(ImVec2(in.x, y + dp(2)), ImVec2(in.x + dp(9), y + lineH - dp(3)),
                      rgba(kCode));
  if (code.visible()) {
    const auto lines = splitLines(code.text);
    // Walks from the newest line back and stops once y has passed the top by a row, so long code
    // costs no more than the rows that fit. The clip trims the line that crosses the edge.
    for (auto it = lines.rbegin(); it != lines.rend() && y > in.y - lineH; ++it) {
      std::string_view line = *it;
      if (line.empty()) continue;  // every line is written after a line break
      y -= lineH;
      std::size_t indent = 0;
      while (indent < line.size() && line[indent] == ' ') ++indent;
      label(line.substr(indent), Rect{in.x + dp(7) * static_cast<float>(indent), y, in.w, lineH},
            o);
    }
  }
  dl->PopClipRect();
}

// The countdown on a ring that empties with the line's time.
void timer(const pf::MiniGame& g, Rect r) {
  ImDrawList* dl = drawList();
  const ImVec2 c = r.center();
  const float rad = std::min(r.w, r.h) * 0.5f;
  // The share of time left: 3 of 12 gone gives 0.75. A zero timeEnd gives an empty ring instead of
  // a division by zero, and the clamp holds when time overruns.
  const float left = g.timeEnd > 0 ? std::clamp(1 - g.time / g.timeEnd, 0.0f, 1.0f) : 0.0f;
  const float remaining = g.timeEnd - g.time;
  // The colour follows the time left, not the share, so a short line can start in the warning
  // colour.
  const std::uint32_t col = remaining < 1.5f ? kDanger : remaining < 3 ? kWarn : kAccent;
  dl->AddCircleFilled(c, rad, rgba(kConsole), 40);
  const float th = std::max(2.0f, dp(5));
  // Strokes are centred on their path, so the radius is reduced by half the thickness to keep the
  // ring inside the disc.
  dl->AddCircle(c, rad - th * 0.5f, rgba(0xFFFFFF1A), 40, th);
  if (left > 0) {
    // Minus a quarter turn is twelve o'clock, as angles start at three and grow clockwise with y
    // pointing down. With 0.75 left the arc runs from the top round to nine o'clock.
    constexpr float kTop = -1.5707963f;
    dl->PathArcTo(c, rad - th * 0.5f, kTop, kTop + left * 6.2831853f, 40);
    dl->PathStroke(rgba(col), 0, th);
  }
  text(g.TimeTE, r,
       TextOpts{
           .sizeDp = 18, .color = kWhite, .align = 1, .valign = 1, .bold = true, .wrap = false});
}

}  // namespace

void drawMiniGame() {
  auto* g = pf::MiniGame::get();
  if (!g || !g->MiniGamePanel.visible()) return;
  dim(0x0B0E1CD8);
  const Rect s = screenRect();
  Rect box = s.centered(std::min(s.w - dp(24), dp(420)), std::min(s.h - dp(48), dp(660)));
  card(box, kNight, 20, true);
  drawList()->AddRect(box.min(), box.max(), rgba(0xFFFFFF26), dp(20), 0, std::max(1.0f, dp(1.5f)));
  Rect in = box.inset(dp(16));
  if (g->MiniGames[0].visible()) {
    // Header: the bug being hunted and the line's countdown.
    Rect head = in.cutTop(dp(64), dp(12));
    timer(*g, head.cutRight(dp(64), dp(12)));
    glyph("🐞", head.cutLeft(dp(44), dp(10)).centered(dp(40), dp(40)));
    // The word to find, large, as the console's prompt.
    Rect want = head;
    drawList()->AddRectFilled(want.min(), want.max(), rgba(0xFFFFFF12), dp(12));
    Rect wi = want.inset(dp(12), 0);
    glyph("🔎", wi.cutLeft(dp(26), dp(8)).centered(dp(24), dp(24)));
    text(g->ConsoleTE, wi,
         TextOpts{.sizeDp = 22, .color = kWord, .valign = 1, .bold = true, .wrap = false});

    // The word buttons, two to a row, along the bottom.
    const int rows = (pf::MiniGame::kButtons + 1) / 2;
    const float bh = dp(54), gap = dp(10);
    // Gaps lie only between rows: three rows take 3 * 54 + 2 * 10 = 182dp. The console later gets
    // what this cut leaves.
    Rect grid =
        in.cutBottom(bh * static_cast<float>(rows) + gap * static_cast<float>(rows - 1), dp(14));
    for (int i = 0; i < pf::MiniGame::kButtons; ++i) {
      const auto k = static_cast<std::size_t>(i);
      // Buttons fill left to right, then down: index 3 lands in row 1, column 1.
      const Rect rowR{grid.x, grid.y + (bh + gap) * static_cast<float>(i / 2), grid.w, bh};
      const std::uint32_t fill = g->PressImg[k].visible() ? g->PressImg[k].color : kWhite;
      // The wrong state is read back from the fill by exact colour match, so the game must paint
      // the image with this very RedGray entry for the caption to turn white.
      const bool wrong = fill == pf::MiniGame::RedGray[0];
      button(g->PressButtons[k], rowR.column(i % 2, 2, gap),
             ButtonOpts{.fill = fill,
                        .ink = wrong ? kWhite : kInk,
                        .roundingDp = 12,
                        .textDp = 18,
                        .caption = g->PressTE[k].visible() ? std::string_view(g->PressTE[k].text)
                                                           : std::string_view()});
    }
    console(g->Console, in);
  }
}

}  // namespace pfapp

// The lasting warning while the career is not being saved: a strip under the top bar of the
// game screen (or at the top of the start menu) that stays until a write succeeds again.
#include "events/message_log.h"
#include "render/theme.h"
#include "state/player_saves.h"
#include "views/views.h"

namespace pfapp {

using namespace palette;

namespace {

// The autosave mark: a small pill at the right under the top bar while the day's write is new.
void drawSavedMark(float top) {
  const pf::ui::Text& mark = pf::PlayerSaves::instance().savedMark;
  if (!mark.visible()) return;
  const Rect s = screenRect();
  const TextOpts o{.sizeDp = 12, .color = kWhite, .bold = true, .wrap = false};
  const float w = textWidth(mark.text, o) + dp(34);
  const Rect box{s.right() - w - dp(10), top + dp(40), w, dp(24)};  // under the tip line
  card(box, 0x2E6B50E6, 12);
  Rect in = box.inset(dp(8), dp(3));
  glyph("💾", in.cutLeft(dp(16), dp(4)).centered(dp(16), dp(16)));
  label(mark.text, in, {.sizeDp = 12, .color = kWhite, .valign = 1, .bold = true, .wrap = false});
}

}  // namespace

void drawStoreWarning(float top, const std::string& other) {
  std::string warning = pf::PlayerSaves::instance().saveWarning();
  if (const auto* log = pf::MessageLog::get(); warning.empty() && log) warning = log->warning();
  if (warning.empty()) warning = other;
  if (warning.empty()) {
    drawSavedMark(top);
    return;
  }
  const Rect s = screenRect();
  const float w = s.w - dp(16);
  // The headline bold on its own line, the reason and the retry note below it.
  const auto cut = warning.find('\n');
  const std::string head = warning.substr(0, cut);
  const std::string rest = cut == std::string::npos ? std::string() : warning.substr(cut + 1);
  const TextOpts headOpts{.sizeDp = 15, .color = kWhite, .bold = true};
  const TextOpts restOpts{.sizeDp = 13, .color = kWhite};
  const float textW = w - dp(16) - dp(30);
  const float hh = textHeight(head, textW, headOpts);
  const float rh = rest.empty() ? 0 : textHeight(rest, textW, restOpts);
  Rect box{s.x + dp(8), top + dp(6), w, dp(8) + hh + dp(2) + rh + dp(8)};
  card(box, kDanger, 10);
  Rect in = box.inset(dp(8));
  glyph("⚠️", in.cutLeft(dp(24), dp(6)).top(dp(24)));
  label(head, in.cutTop(hh, dp(2)), headOpts);
  if (!rest.empty()) label(rest, in.cutTop(rh), restOpts);
}

}  // namespace pfapp

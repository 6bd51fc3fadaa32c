// The SMS column: the items on screen, newest first, under the sales panels. Three layouts: a
// message (sender, text, amount), the bonus pop-up (a gift to press) and the level-up card. Each
// slides in when it appears and out while its closing clip plays; PushSent removes it after.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "events/push_sent.h"
#include "views/view_shell.h"

namespace pfapp {

namespace {

using namespace palette;

// When the window first saw each item, and when it started closing: the slide animations.
struct Seen {
  double openedAt = 0, closingAt = -1;
  bool alive = false;
};

float ease(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return 1 - (1 - t) * (1 - t) * (1 - t);
}

// Light cards: the game colours its amounts for a light background (green, red, blue).
const TextOpts kSender{.sizeDp = 12, .color = 0x2F6FB0FF, .bold = true, .wrap = false};
const TextOpts kBody{.sizeDp = 13, .color = kInk};
const TextOpts kAmount{.sizeDp = 14, .color = kInk, .align = 2, .bold = true, .wrap = false};

float messageHeight(const pf::SmsItem& it, float w) {
  const float inner = w - dp(20);
  float h = dp(10) + dp(16);
  if (!it.texts[1].text.empty()) h += textHeight(it.texts[1].text, inner, kBody) + dp(2);
  if (!it.texts[0].text.empty()) h += dp(18);
  return h + dp(8);
}

float levelHeight(const pf::SmsItem& it, float w);

float itemHeight(const pf::SmsItem& it, float w) {
  switch (it.sms.id) {
    case 1:
      return dp(64);
    case 2:
      return levelHeight(it, w);
    default:
      return messageHeight(it, w);
  }
}

void message(const pf::SmsItem& it, Rect r) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(ImVec2(r.x, r.y + dp(2)), ImVec2(r.right(), r.bottom() + dp(2)),
                    rgba(0x00000030), dp(12));
  dl->AddRectFilled(r.min(), r.max(), rgba(0xF7F4EEF2), dp(12));
  dl->AddRectFilled(r.min(), ImVec2(r.x + dp(4), r.bottom()), rgba(kAccentBlue), dp(12),
                    ImDrawFlags_RoundCornersLeft);
  Rect in = r.inset(dp(10), dp(5));
  Rect head = in.cutTop(dp(16), dp(2));
  glyph("✉️", head.cutLeft(dp(14), dp(5)).centered(dp(14), dp(14)));
  dl->PushClipRect(head.min(), head.max(), true);
  text(it.texts[2], head, kSender);
  dl->PopClipRect();
  if (!it.texts[1].text.empty()) {
    const float h = textHeight(it.texts[1].text, in.w, kBody);
    text(it.texts[1], in.cutTop(h, dp(2)), kBody);
  }
  if (!it.texts[0].text.empty()) text(it.texts[0], in.cutTop(dp(18)), kAmount);
}

void bonus(const pf::SmsItem& it, Rect r) {
  ImDrawList* dl = drawList();
  const float pulse = 0.5f + 0.5f * static_cast<float>(std::sin(uiTime() * 4.0));
  dl->AddRectFilled(r.min(), r.max(), rgba(mix(0xE8B33AFF, 0xF4CF6AFF, pulse)), dp(14));
  // The whole card is the gift: pressing it takes the prize once.
  button(it.prize, r, ButtonOpts{0x00000000, kNightDeep, 14, 15, nullptr, " "});
  const float g = r.h * 0.72f;
  const float wobble = static_cast<float>(std::sin(uiTime() * 7.0)) * dp(2);
  glyph("🎁", Rect{r.center().x - g * 0.5f + wobble, r.center().y - g * 0.5f, g, g});
  glyph("🐈", Rect{r.x + dp(8), r.bottom() - dp(30), dp(24), dp(24)});
  glyph("✨", Rect{r.right() - dp(30), r.y + dp(6), dp(22), dp(22)});
}

const TextOpts kLevelTitle{.sizeDp = 13, .color = 0xF8E7A8FF, .bold = true};
const TextOpts kLevelGrant{.sizeDp = 12, .color = kWhite};
constexpr float kStarDp = 40;

float levelHeight(const pf::SmsItem& it, float w) {
  const float inner = w - dp(20) - dp(kStarDp + 8);
  const float h = textHeight(it.texts[2].text, inner, kLevelTitle) + dp(2) +
                  textHeight(it.texts[0].text, inner, kLevelGrant);
  return std::max(h, dp(kStarDp)) + dp(14);
}

void levelUp(const pf::SmsItem& it, Rect r) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(0x4A3A9AF0), dp(12));
  dl->AddRect(r.min(), r.max(), rgba(0xF0C860FF), dp(12), 0, std::max(1.0f, dp(2)));
  Rect in = r.inset(dp(10), dp(7));
  const Rect s = in.cutLeft(dp(kStarDp), dp(8)).centered(dp(kStarDp), dp(kStarDp));
  glyph("⭐", s);
  label(it.texts[1].text, s.offset(0, dp(2)),
        {.sizeDp = 13, .color = kNightDeep, .align = 1, .valign = 1, .bold = true, .wrap = false});
  const float th = textHeight(it.texts[2].text, in.w, kLevelTitle);
  text(it.texts[2], in.cutTop(th, dp(2)), kLevelTitle);
  text(it.texts[0], in, kLevelGrant);
}

}  // namespace

void drawSms(Rect column) {
  const pf::PushSent* push = pf::PushSent::get();
  static std::unordered_map<std::uint64_t, Seen> seen;
  for (auto& [key, s] : seen) s.alive = false;
  if (!push || !push->PanelInf.visible() || column.empty()) {
    seen.clear();
    return;
  }
  const double now = uiTime();
  ImDrawList* dl = drawList();
  dl->PushClipRect(ImVec2(column.x - dp(8), column.y), column.max(), true);
  float y = column.y;
  const float gap = dp(6);
  for (const pf::SmsItem& it : push->smsItems) {
    auto [pos, fresh] = seen.try_emplace(it.key);
    Seen& s = pos->second;
    s.alive = true;
    if (fresh) s.openedAt = now;
    if (it.closing && s.closingAt < 0) s.closingAt = now;
    const float h = itemHeight(it, column.w);
    if (y + h > column.bottom()) break;  // the oldest wait below the edge until there is room
    // In from the left edge; out the same way while the closing clip plays.
    float shown = ease(static_cast<float>(now - s.openedAt) / pf::PushSent::kOpenClip);
    if (s.closingAt >= 0)
      shown = std::min(shown,
                       1 - ease(static_cast<float>(now - s.closingAt) / pf::PushSent::kCloseClip));
    const Rect r{column.x - (column.w + dp(12)) * (1 - shown), y, column.w, h};
    switch (it.sms.id) {
      case 1:
        bonus(it, r);
        break;
      case 2:
        levelUp(it, r);
        break;
      default:
        message(it, r);
    }
    y += h + gap;
  }
  dl->PopClipRect();
  std::erase_if(seen, [](const auto& kv) { return !kv.second.alive; });
}

}  // namespace pfapp

// The message log over the whole screen: its title and close, the four filter tabs, and the
// entries the filter lets through, newest first, each as a card with its date, sender and text.
#include <algorithm>

#include "events/message_log.h"
#include "state/lang_manager.h"
#include "views/views.h"

namespace pfapp {

namespace {

using namespace palette;

// Indexed by the entry's kind, as is the colour table below; entryCard clamps the kind to 0..2, so
// both tables need exactly these three slots.
constexpr const char* kKindGlyph[3] = {"💵", "✉️", "📰"};
constexpr std::uint32_t kKindColor[3] = {0x2E6B50FF, 0x3A4380FF, 0x6B4E2EFF};

const TextOpts kDateO{.sizeDp = 12, .color = 0xAEB6DCFF, .align = 2, .bold = true, .wrap = false};
const TextOpts kSenderO{
    .sizeDp = 14, .color = kWhite, .bold = true, .wrap = false, .ellipsis = true};
const TextOpts kBodyO{.sizeDp = 14, .color = 0xE4E8F8FF};
const TextOpts kAmountO{.sizeDp = 14, .color = kWhite, .bold = true, .wrap = false};

// Only news without a sender of its own borrows the language's name; any other kind with an empty
// sender stays blank.
std::string senderOf(const pf::LogEntry& e) {
  return e.sender.empty() && e.kind == static_cast<int>(pf::LogKind::News)
             ? pf::L().LogTexts.NewsSender
             : e.sender;
}

// Must add up the same pieces that entryCard cuts, or the text outgrows its card: 10 dp inset, 18
// head, 4 gap, the text at width w, 10 inset, and 4 + 18 more for an amount. The 56 dp floor
// leaves room for the 34 dp picture between its two insets (54 dp) when the text is very short.
float entryHeight(const pf::LogEntry& e, float w) {
  float h = dp(10) + dp(18) + dp(4) + textHeight(e.text, w, kBodyO) + dp(10);
  if (!e.amount.empty()) h += dp(4) + dp(18);
  return std::max(h, dp(56));
}

void entryCard(const pf::LogEntry& e, Rect box, float glyphW) {
  const int kind = std::clamp(e.kind, 0, 2);
  card(box, 0x2A3158FF, 12, false);
  Rect in = box.inset(dp(10), dp(10));
  Rect pic = in.cutLeft(glyphW, dp(10)).top(glyphW);
  drawList()->AddCircleFilled(pic.center(), pic.w * 0.5f, rgba(kKindColor[kind]), 24);
  glyph(kKindGlyph[kind], pic.inset(pic.w * 0.2f));
  Rect head = in.cutTop(dp(18), dp(4));
  const std::string date = pf::MessageLog::dateText(e);
  // The date takes its measured width from the right first, so a long sender loses room and the
  // date never does.
  label(date, head.cutRight(textWidth(date, kDateO) + dp(2), dp(8)), kDateO);
  drawList()->PushClipRect(head.min(), head.max(), true);
  label(senderOf(e), head, kSenderO);
  drawList()->PopClipRect();
  label(e.text, in.cutTop(textHeight(e.text, in.w, kBodyO), dp(4)), kBodyO);
  if (!e.amount.empty()) label(e.amount, in.cutTop(dp(18)), kAmountO);
}

}  // namespace

void drawMessageLog() {
  auto* log = pf::MessageLog::get();
  if (!log || !log->LogPanel.visible()) return;
  // The earlier blocking state is kept and put back on both ways out below, so what is drawn
  // afterwards isn't left blocked by this screen.
  const bool wasBlocked = inputBlocked();
  blockInput(wasBlocked || messageOnTop());
  Rect head;
  Rect page = fullPage(log->closeButton, head);
  glyph("📜", head.cutLeft(dp(40), dp(10)).centered(dp(34), dp(34)));
  text(log->titleText, head,
       {.sizeDp = 20, .color = kWhite, .valign = 1, .bold = true, .wrap = false, .ellipsis = true});

  // The tabs, the chosen one lit.
  Rect tabs = page.cutTop(dp(44), dp(12));
  for (int k = 0; k < pf::MessageLog::kFilters; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const bool selected = log->filter() == k;
    button(log->filterButtons[i], tabs.column(k, pf::MessageLog::kFilters, dp(6)),
           {.fill = selected ? kAccentBlue : 0x2A3158FFu, .roundingDp = 12, .textDp = 13});
  }

  if (log->noticeText.visible()) {
    const TextOpts o{.sizeDp = 13, .color = 0xFFE08AFF};
    text(log->noticeText, page.cutTop(textHeight(log->noticeText.text, page.w, o), dp(10)), o);
  }

  if (log->languageNote.visible()) {
    const TextOpts o{.sizeDp = 12, .color = 0xAEB6DCFF};
    text(log->languageNote, page.cutTop(textHeight(log->languageNote.text, page.w, o), dp(8)), o);
  }

  const auto shown = log->shown();
  if (shown.empty()) {
    text(log->emptyText, page.top(dp(60)),
         {.sizeDp = 15, .color = 0xAEB6DCFF, .align = 1, .valign = 1});
    blockInput(wasBlocked);
    return;
  }
  const float glyphW = dp(34), gap = dp(8);
  // The width left for text inside entryCard: a 360 dp page gives 360 - 20 - 34 - 10 = 296 dp.
  // Measuring at another width would wrap the text differently from how it is drawn.
  const float textW = page.w - dp(20) - glyphW - dp(10);
  std::vector<float> heights;
  heights.reserve(shown.size());
  float total = 0;
  for (const auto* e : shown) {
    heights.push_back(entryHeight(*e, textW));
    // The gap is counted after the last card too, matching the steps of y below: cards of 60 and
    // 80 dp make 156.
    total += heights.back() + gap;
  }
  float y = beginScroll("message_log", page, total);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Rect box{page.x, y, page.w, heights[i]};
    // Moves on before the visibility test, so a skipped card still takes up its place in the list.
    y += heights[i] + gap;
    if (box.bottom() < page.y || box.y > page.bottom()) continue;  // out of sight
    entryCard(*shown[i], box, glyphW);
  }
  endScroll();
  blockInput(wasBlocked);
}

}  // namespace pfapp

// The jobs panel: the freelance offers and taking one.
#include <algorithm>

#include "production/frilance.h"
#include "render/icons.h"
#include "state/lang_manager.h"
#include "ui/menu_manager.h"
#include "views/view_market_parts.h"
#include "views/views.h"

namespace pfapp {

namespace {

using namespace palette;

// These sizes are shared by the measuring code (textColumnWidth, slotHeight) and by the drawing in
// offerCard, so both follow a change here. The fixed parts across a card add up to 12 * 2 + 54 +
// 10 * 2 + 104 = 202 dp; a card 360 dp wide leaves 158 dp for its text.
constexpr float kPadDp = 12, kPicDp = 54, kGapDp = 10, kRightDp = 104, kRowDp = 42;

const TextOpts kName{.sizeDp = 16, .color = kInk, .bold = true};
const TextOpts kLine1{.sizeDp = 15, .color = kInk};
const TextOpts kLine2{.sizeDp = 13, .color = kInkSoft};

// Mirrors the cuts offerCard makes: padding on both sides, the picture and the money column, each
// with its gap. If the two disagree, the text wraps differently when drawn than when measured.
float textColumnWidth(float cardW) {
  return cardW - dp(kPadDp) * 2 - dp(kPicDp) - dp(kGapDp) * 2 - dp(kRightDp);
}

// Measures with the same three styles offerCard draws with; dp(4) stands for the two dp(2) gaps
// between the three texts.
float linesHeight(const pf::Frilance& f, std::size_t i, float w) {
  return textHeight(f.clientText[i].text, w, kName) + textHeight(f.WorkInf1TE[i].text, w, kLine1) +
         textHeight(f.WorkInf2TE[i].text, w, kLine2) + dp(4);
}

// Zero means the slot shows nothing, and both offers and offersHeight skip it. An offer wins over
// a waiting card if both are visible. With text no taller than the picture, an offer takes 24 + 54
// + 10 + 42 = 130 dp; longer text raises the 54.
float slotHeight(const pf::Frilance& f, std::size_t i, float w) {
  if (f.offerCards[i].visible()) {
    const float top = std::max(dp(kPicDp), linesHeight(f, i, textColumnWidth(w)));
    return dp(kPadDp) * 2 + top + dp(kGapDp) + dp(kRowDp);
  }
  if (f.waitingCards[i].visible()) return dp(64);
  return 0;
}

// An amount of work: the ball of its kind and the number beside it.
void amountChip(Rect r, int kind, const pf::ui::Text& t) {
  drawList()->AddRectFilled(r.min(), r.max(), rgba(0x1E22330F), r.h * 0.5f);
  const float rad = r.h * 0.36f;
  // The ball's centre sits half the chip's height from the left edge, in the middle of the rounded
  // end; the number starts just past it, at 0.95 of the height.
  ballIcon(ImVec2(r.x + r.h * 0.5f, r.center().y), rad, kind);
  text(t, Rect{r.x + r.h * 0.95f, r.y, r.w - r.h, r.h},
       TextOpts{.sizeDp = 16, .color = kInk, .valign = 1, .bold = true, .wrap = false});
}

void offerCard(const pf::Frilance& f, std::size_t i, Rect r) {
  card(r, kPaper, 14, false);
  Rect in = r.inset(dp(kPadDp));
  // The bottom row comes off first, so the picture, the money column and the text share only the
  // space above it, as slotHeight reckons.
  Rect row = in.cutBottom(dp(kRowDp), dp(kGapDp));
  // The client's picture.
  Rect pic = in.cutLeft(dp(kPicDp), dp(kGapDp)).top(dp(kPicDp));
  image(f.clientImage[i], pic.inset(dp(4)));
  // Money and deadline on the right.
  Rect right = in.cutRight(dp(kRightDp), dp(kGapDp));
  Rect money = right.cutTop(dp(30), dp(4));
  drawList()->AddRectFilled(money.min(), money.max(), rgba(0x2E6B50FF), money.h * 0.5f);
  Rect mi = money.inset(dp(8), 0);
  glyph("💵", mi.cutLeft(dp(20), dp(4)).centered(dp(20), dp(20)));
  text(f.MoneyTE[i], mi,
       TextOpts{
           .sizeDp = 15, .color = kWhite, .align = 1, .valign = 1, .bold = true, .wrap = false});
  text(f.SrokTE[i], right, TextOpts{.sizeDp = 13, .color = kInk, .align = 1, .bold = true});
  // Client, job and its description.
  for (const auto& [t, o] :
       {std::pair{&f.clientText[i], &kName}, std::pair{&f.WorkInf1TE[i], &kLine1},
        std::pair{&f.WorkInf2TE[i], &kLine2}}) {
    // After the picture and the money column are cut away, in.w is the width textColumnWidth
    // computes. Each pass takes one text's height off the top, so the next starts below it.
    const float h = textHeight(t->text, in.w, *o);
    text(*t, in.cutTop(h, dp(2)), *o);
  }
  // The work asked for, and the take button.
  const float chipW = dp(76);
  amountChip(row.cutLeft(chipW, dp(8)).centered(chipW, dp(34)), 0, f.techShareText[i]);
  amountChip(row.cutLeft(chipW, dp(8)).centered(chipW, dp(34)), 1, f.designShareText[i]);
  const pf::ui::Image& look = f.WaitButton[i];
  // The model's wait image is not drawn itself: its set and sprite only look up a glyph for the
  // button. Without an icon the button shows its caption alone.
  const Icon* icon = iconFor(look.set, look.sprite);
  const bool busy = !f.JobSelectButton[i].interactable;
  // By now the row has lost both chips, so the button takes the right end of what remains, at most
  // 150 dp.
  button(f.JobSelectButton[i], row.cutRight(std::min(row.w, dp(150))),
         ButtonOpts{.fill = busy ? kGrey : kAccent,
                    .roundingDp = 12,
                    .textDp = 16,
                    .glyph = icon ? icon->glyph : nullptr,
                    .caption = pf::L().Select});
}

void waitingCard(const pf::Frilance& f, std::size_t i, Rect r) {
  card(r, 0xE6E1D8FF, 14, false);
  Rect in = r.inset(dp(kPadDp), dp(8));
  glyph("⏳", in.cutLeft(dp(36), dp(kGapDp)).centered(dp(32), dp(32)));
  text(f.delayWork[i], in, TextOpts{.sizeDp = 14, .color = kInkSoft, .align = 1, .valign = 1});
}

// Stacks the cards from top, which already includes the scroll offset. The list must be as wide as
// the width given to offersHeight, or the cards and the scroll range drift apart.
void offers(const pf::Frilance& f, Rect list, float top) {
  float y = top;
  for (std::size_t i = 0; i < pf::Frilance::kSlots; ++i) {
    const float h = slotHeight(f, i, list.w);
    if (h <= 0) continue;
    const Rect r{list.x, y, list.w, h};
    if (f.offerCards[i].visible())
      offerCard(f, i, r);
    else
      waitingCard(f, i, r);
    y += h + dp(10);
  }
}

float offersHeight(const pf::Frilance& f, float w) {
  float total = 0;
  for (std::size_t i = 0; i < pf::Frilance::kSlots; ++i)
    if (const float h = slotHeight(f, i, w); h > 0) total += h + dp(10);
  // Every card added a gap after itself, so the last one is taken back: cards of 130 and 64 dp
  // give 140 + 74 - 10 = 204. With no cards the result would be -10, hence the floor at zero.
  return std::max(0.0f, total - dp(10));
}

int g_openings = 0;  // every opening gets a fresh scroll, starting at the top
bool g_wasOpen = false;

}  // namespace

void drawJobsPanel(Rect sheet) {
  auto* menu = pf::MenuManager::get();
  const auto* f = pf::Frilance::get();
  const bool open = menu && f && menu->barPanels[pf::MenuManager::Jobs].visible();
  // Counts only the change from closed to open. g_wasOpen is stored before the early return, so a
  // closed frame is remembered too and the next opening is noticed.
  if (open && !g_wasOpen) ++g_openings;
  g_wasOpen = open;
  if (!open) return;

  ImGui::PushID("jobs");
  Rect box = sheet.inset(dp(8), dp(6));
  card(box, kNight, 18, true);
  drawList()->AddRect(box.min(), box.max(), rgba(0xFFFFFF26), dp(18), 0, std::max(1.0f, dp(1.5f)));
  Rect in = box.inset(dp(10));
  Rect head = in.cutTop(dp(40), dp(8));
  button(menu->barButtons[pf::MenuManager::Jobs], head.cutRight(dp(40)),
         ButtonOpts{.fill = 0xFFFFFF22, .roundingDp = 20, .glyph = "✖️", .caption = {}});
  glyph("💼", head.cutLeft(dp(40), dp(8)).centered(dp(32), dp(32)));

  // The counter becomes part of the ImGui ID, so the list of a new opening does not find the
  // scroll position of the previous one.
  ImGui::PushID(g_openings);
  ClipScroll scroll;
  Rect list = in;
  list.w -= dp(6);  // a gutter for the scroll thumb
  // The height is measured at the narrowed width, the same one offers draws with.
  const float top = scroll.begin("offers", in, offersHeight(*f, list.w));
  offers(*f, list, top);
  scroll.end();
  ImGui::PopID();
  ImGui::PopID();
}

}  // namespace pfapp

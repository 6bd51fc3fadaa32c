// One good of the shop's pools as a card: picture, name, description, characteristics, and a
// footer with the price (or the study progress) beside the button that shows the good's state.
#include <algorithm>
#include <string>
#include <unordered_map>

#include "state/lang_manager.h"
#include "views/view_shop_parts.h"

namespace pfapp::shop {

namespace {

using namespace palette;

constexpr float kPad = 12, kPicture = 60, kFooter = 44, kNameDp = 17, kBodyTextDp = 14;

const TextOpts kName{kNameDp, kWhite, 0, 0, true};
const TextOpts kInf{kBodyTextDp, kSoft};
const TextOpts kHar{kBodyTextDp, kWhite};

float shownHeight(const pf::ui::Text* t, float w, const TextOpts& o) {
  return t && t->visible() && !t->text.empty() ? textHeight(t->text, w, o) : 0;
}

float columnWidth(const Good& g, float width) {
  return width - dp(2 * kPad) - (g.picture ? dp(kPicture + kPad) : 0);
}

// The texts' heights with the gaps between the ones that are there.
float textsHeight(const Good& g, float w) {
  float h = 0;
  for (auto [t, o] :
       {std::pair{g.name, &kName}, std::pair{g.inf, &kInf}, std::pair{g.har, &kHar}}) {
    const float th = shownHeight(t, w, *o);
    if (th > 0) h += (h > 0 ? dp(5) : 0) + th;
  }
  return h;
}

// How the button looks follows the state its caption names; pressing it is the model's affair.
ButtonOpts styleFor(const pf::ui::Text* caption) {
  const pf::Lang& l = pf::L();
  const std::string& c = caption ? caption->text : std::string();
  ButtonOpts o;
  o.textDp = 16;
  if (c.rfind("LVL ", 0) == 0) {
    o.fill = 0x4A5070FF, o.glyph = "🔒";
  } else if (c == l.Selected || c == l.Studied) {
    o.fill = kAccent, o.ink = 0x8EE3B0FF, o.outline = true, o.glyph = "✅";
  } else if (c == l.Select) {
    o.fill = kAccentBlue, o.glyph = "🔧";
  } else if (c == l.Buy) {
    o.fill = kAccent, o.glyph = "🛒";
  } else {  // the study progress of a book
    o.fill = kAccentBlue, o.glyph = "📖";
  }
  return o;
}

}  // namespace

float goodHeight(const Good& g, float width) {
  const float body = std::max(g.picture ? dp(kPicture) : 0, textsHeight(g, columnWidth(g, width)));
  return dp(kPad) + body + dp(10) + dp(kFooter) + dp(kPad);
}

void drawGood(const Good& g, Rect r) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(kBlock), dp(14));
  dl->AddRect(r.min(), r.max(), rgba(kBlockEdge), dp(14), 0, std::max(1.0f, dp(1)));
  Rect in = r.inset(dp(kPad));
  Rect footer = in.cutBottom(dp(kFooter), dp(10));
  if (g.picture) {
    Rect pic = in.cutLeft(dp(kPicture), dp(kPad)).top(dp(kPicture));
    dl->AddRectFilled(pic.min(), pic.max(), rgba(0x3A4380FF), dp(12));
    image(*g.picture, pic.inset(dp(7)));
  }
  for (auto [t, o] :
       {std::pair{g.name, &kName}, std::pair{g.inf, &kInf}, std::pair{g.har, &kHar}}) {
    const float th = shownHeight(t, in.w, *o);
    if (th > 0) text(*t, in.cutTop(th, dp(5)), *o);
  }

  if (g.button) {
    const float bw = std::min(dp(170), footer.w * 0.55f);
    button(*g.button, footer.cutRight(bw, dp(10)), styleFor(g.caption));
  }
  // A good on sale has its price on the buy button; the footer's price is for the others.
  const bool pricedButton = g.button && g.button->visible() && g.button->price > 0;
  if (g.price && g.price->visible() && !pricedButton) {
    Rect coin = footer.cutLeft(dp(24), dp(6)).centered(dp(24), dp(24));
    glyph("💵", coin);
    text(*g.price, footer, {18, kPrice, 0, 1, true, false, false});
  }
  if (g.progress && g.progress->visible()) {
    Rect bar = footer.centered(footer.w, dp(10));
    dl->AddRectFilled(bar.min(), bar.max(), rgba(0x151931FF), bar.h * 0.5f);
    image(*g.progress, bar);
  }
}

// ---- scrolling ----

Scroll::Scroll(const char* id, Rect r, float contentH) : top_(clip_.begin(id, r, contentH)) {}

Scroll::~Scroll() { clip_.end(); }

void goodsList(const char* id, Rect page, const std::vector<Good>& goods, float headerH,
               const std::function<void(Rect)>& header) {
  Rect col = page.inset(dp(10), 0);
  const float gap = dp(10);
  float total = dp(10) + (headerH > 0 ? headerH + gap : 0);
  std::vector<float> heights;
  for (const Good& g : goods)
    heights.push_back(goodHeight(g, col.w)), total += heights.back() + gap;
  Scroll scroll(id, page, total);
  float y = scroll.top() + dp(10);
  if (headerH > 0 && header) header(Rect{col.x, y, col.w, headerH}), y += headerH + gap;
  for (std::size_t i = 0; i < goods.size(); ++i) {
    drawGood(goods[i], Rect{col.x, y, col.w, heights[i]});
    y += heights[i] + gap;
  }
}

}  // namespace pfapp::shop

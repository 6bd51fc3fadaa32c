// Tab 6, the recruiting agency's site: its masthead, the three page tabs on their coloured title
// bars, and the open page: the budget and speed choices on their plates, the chances, and the
// order button, or the countdown while a search runs. The gold page only informs.
#include <algorithm>

#include "shop/agency_pages.h"
#include "shop/shop_script.h"
#include "state/lang_manager.h"
#include "views/view_shop_parts.h"

namespace pfapp::shop {

namespace {

using namespace palette;

// The agency's own colours: a teal masthead, so its site reads apart from the shops.
constexpr std::uint32_t kBrandTop = 0x138A7EFF, kBrandBottom = 0x1D5E8CFF;
// Card classes as the game colours them (common, special, gold), for the page's pictures.
constexpr std::uint32_t kClassColours[3] = {0x2374BFFF, 0x7529D3FF, 0xF8D97FFF};
// Indexed by a speed choice's place in BttnTimeCardCommon, so that pool must not outgrow these two
// entries.
constexpr const char* kSpeedGlyphs[2] = {"🐢", "🐇"};

// Sizes in dp, read both by pageHeight and by the functions that draw. The gaps between blocks (6,
// 14, 12) are literals repeated in both places, so a changed gap must be changed twice.
constexpr float kMast = 58, kTabs = 40, kPad = 14, kHead = 20, kPriceRow = 48, kSpeedRow = 42,
                kChances = 96, kAction = 52;

const TextOpts kHeadText{14, kSoft, 0, 1, true, false, false};
const TextOpts kChancesText{15, kWhite, 0, 0, true};
// pageHeight and goldPage both measure with these options and the label is drawn with them; a
// different size in one place would make the banner and its text disagree.
const TextOpts kGoldText{14, 0xF4E7C0FF, 0, 1};

// Two flat bands make the background: the whole plate in the lower colour, then its upper half
// painted over with only the top corners rounded, so the bands meet in a straight edge.
void masthead(Rect r) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(kBrandBottom), dp(12));
  dl->AddRectFilled(r.min(), ImVec2(r.right(), r.center().y), rgba(kBrandTop), dp(12),
                    ImDrawFlags_RoundCornersTop);
  Rect in = r.inset(dp(12), dp(8));
  Rect logo = in.cutLeft(in.h, dp(10));
  dl->AddCircleFilled(logo.center(), logo.w * 0.5f, rgba(0xFFFFFF26), 32);
  dl->AddCircle(logo.center(), logo.w * 0.5f, rgba(0xFFFFFF80), 32, std::max(1.0f, dp(2)));
  glyph("🎯", logo.inset(dp(7)));
  const auto& t = pf::L();
  // Name and tagline share the height left by the insets, 58 - 16 = 42 dp: about 24 for the name
  // and 18 for the tagline.
  label(t.CardTexts.AgencyName, in.top(in.h * 0.58f),
        {.sizeDp = 22, .valign = 2, .bold = true, .shadow = true, .wrap = false});
  label(t.CardWindowTexts.Tagline, in.bottomPart(in.h * 0.42f),
        {.sizeDp = 12, .color = 0xD8F2EEFF, .valign = 1, .wrap = false});
}

// The three page tabs: each title bar in the colour the agency gives it, the open one joined
// to the page below.
void pageTabs(const pf::AgencyPages& m, Rect r, std::uint32_t* openColour) {
  const auto& titles = pf::L().CardWindowTexts.PageTitles;
  for (std::size_t k = 0; k < m.codehuntButtons.size(); ++k) {
    const Rect cell = r.column(static_cast<int>(k), 3, dp(4));
    const std::uint32_t bar = m.ShapkiCodehunt[k].color;
    const bool open = m.agencyPages[k].visible();
    if (open) *openColour = bar;
    ImDrawList* dl = drawList();
    // The open tab's bar runs 4 dp past its cell. agencyPage paints the page block afterwards,
    // starting right at the cells' foot, so no gap shows between them.
    dl->AddRectFilled(cell.min(), ImVec2(cell.right(), cell.bottom() + (open ? dp(4) : 0)),
                      rgba(open ? bar : mix(bar, kPage, 0.35f)), dp(10),
                      ImDrawFlags_RoundCornersTop);
    // The fill is fully transparent because the bar above is already painted; the button adds the
    // caption, the glyph and the press.
    button(m.codehuntButtons[k], cell,
           {.fill = 0,
            .ink = open ? kWhite : 0xE4E8EDFF,
            .roundingDp = 10,
            .textDp = 13,
            .glyph = k == 2 ? "🥇" : nullptr,
            .caption = pf::textAt(titles, static_cast<int>(k)),
            .outline = true});
  }
}

// A price or speed choice: the plate is the choice's image, in the colour that marks it chosen.
void choice(const pf::CodeButton& c, Rect r, const char* emoji) {
  // A hidden choice leaves its column empty: callers place choices by index, so the others do not
  // move up.
  if (!c.button.visible()) return;
  const std::uint32_t plate = c.image.visible() ? c.image.color : kBlockEdge;
  button(c.button, r,
         {.fill = plate, .ink = inkOn(plate), .roundingDp = 12, .textDp = 15, .glyph = emoji});
}

// Three small cards of the classes, fanned, beside the chances they stand for.
void classFan(Rect r) {
  ImDrawList* dl = drawList();
  // In the chances block the fan gets 96 - 16 = 80 dp of height, so a card is 64 dp high and about
  // 45 wide. The 70 dp cap matters only if that block grows.
  const float h = std::min(r.h * 0.8f, dp(70)), w = h * 0.7f;
  const ImVec2 c = r.center();
  for (int i = 0; i < 3; ++i) {
    // Neighbours stand 0.62 of a card apart and so overlap by 0.38. They are painted left to
    // right, each over the one before, with the middle card raised 6 dp.
    const float dx = static_cast<float>(i - 1) * w * 0.62f;
    const float dy = i == 1 ? -dp(6) : 0;
    const Rect card{c.x + dx - w * 0.5f, c.y + dy - h * 0.5f, w, h};
    const std::uint32_t col = kClassColours[i];
    dl->AddRectFilled(ImVec2(card.x + dp(2), card.y + dp(3)),
                      ImVec2(card.right() + dp(2), card.bottom() + dp(3)), rgba(0x00000060), dp(7));
    dl->AddRectFilled(card.min(), card.max(), rgba(col), dp(7));
    dl->AddRectFilled(card.min(), ImVec2(card.right(), card.y + h * 0.45f),
                      rgba(fade(kWhite, 0.18f)), dp(7), ImDrawFlags_RoundCornersTop);
    dl->AddRect(card.min(), card.max(), rgba(mix(col, kWhite, 0.6f)), dp(7), 0,
                std::max(1.0f, dp(2)));
    dl->AddCircleFilled(ImVec2(card.center().x, card.y + h * 0.36f), w * 0.2f,
                        rgba(fade(kWhite, 0.7f)), 20);
    dl->AddRectFilled(ImVec2(card.x + w * 0.22f, card.y + h * 0.62f),
                      ImVec2(card.right() - w * 0.22f, card.y + h * 0.7f), rgba(fade(kWhite, 0.6f)),
                      dp(2));
  }
}

// With the text hidden nothing is drawn, yet the callers have already set the room aside, so what
// follows keeps its place.
void chances(const pf::ui::Text& t, Rect r) {
  if (!t.visible()) return;
  drawList()->AddRectFilled(r.min(), r.max(), rgba(0x1E2342FF), dp(12));
  Rect in = r.inset(dp(12), dp(8));
  // Cut before the text is drawn, so that the text wraps in the remaining width and does not run
  // under the cards.
  classFan(in.cutRight(in.w * 0.42f));
  text(t, in, kChancesText);
}

// The search under way: an hourglass that turns, and the days left as the agency counts them.
void countdown(const pf::ui::Text& t, Rect r) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(0x1E2342FF), dp(12));
  dl->AddRect(r.min(), r.max(), rgba(fade(kPrice, 0.5f)), dp(12), 0, std::max(1.0f, dp(1.5f)));
  Rect in = r.inset(dp(12), dp(6));
  const Rect mark = in.cutLeft(dp(40), dp(12)).centered(dp(40), dp(40));
  spinner(mark.center(), dp(18), engine().loop.now(), kPrice);
  glyph("⏳", mark.inset(dp(9)));
  text(t, in, {16, kWhite, 0, 1, true});
}

// Adds up what searchPage or goldPage will draw, before anything is drawn, since the scroll area
// needs its content height first. `w` is the width inside the block's padding. Both sides must
// test the same visibility flags. Page 0 with its choices and order button comes to 14 + 88 + 82 +
// 110 + 52 + 14 = 360 dp.
float pageHeight(const pf::ShopScript& s, int page, float w) {
  float h = dp(kPad);
  // The 24 is the banner's inset on both sides, the 70 the trophy's 58 dp slot with its 12 dp gap,
  // as goldPage cuts them.
  if (page == 2)
    return h + textHeight(pf::L().CardWindowTexts.GoldInfo, w - dp(24 + 70), kGoldText) + dp(24) +
           dp(12) + dp(kChances) + dp(kPad);
  const auto p = static_cast<std::size_t>(page);
  if (s.SelectParametr[p].visible()) {
    h += dp(kHead + 6 + kPriceRow + 14);
    if (page == 0) h += dp(kHead + 6 + kSpeedRow + 14);
  }
  h += dp(kChances + 14);
  // A countdown grows with its wrapped text but is never under 64 dp; the order button has a fixed
  // height.
  const float action =
      s.TimeDelay[p].visible()
          ? std::max(dp(64), textHeight(s.TimeCH[p].text, w - dp(64), {16, kWhite}) + dp(16))
          : dp(kAction);
  return h + action + dp(kPad);
}

// Pages 0 and 1: the order, or the countdown of the order under way.
void searchPage(const pf::ShopScript& s, int page, Rect col) {
  const auto p = static_cast<std::size_t>(page);
  const auto& w = pf::L().CardWindowTexts;
  if (s.SelectParametr[p].visible()) {
    label(w.PriceHead, col.cutTop(dp(kHead), dp(6)), kHeadText);
    Rect row = col.cutTop(dp(kPriceRow), dp(14));
    // Page 0 takes the common pool, page 1 the special one; only page 0 has a speed row as well.
    const auto& prices = page == 0 ? s.BttnMoneyCardCommon : s.BttnMoneyCardSpecial;
    for (std::size_t i = 0; i < prices.size(); ++i)
      choice(prices[i], row.column(static_cast<int>(i), 3, dp(8)), "💵");
    if (page == 0) {
      label(w.SpeedHead, col.cutTop(dp(kHead), dp(6)), kHeadText);
      Rect speed = col.cutTop(dp(kSpeedRow), dp(14));
      for (std::size_t i = 0; i < s.BttnTimeCardCommon.size(); ++i)
        choice(s.BttnTimeCardCommon[i], speed.column(static_cast<int>(i), 2, dp(8)),
               kSpeedGlyphs[i]);
    }
  }
  chances(s.HarPriceCH[p], col.cutTop(dp(kChances), dp(14)));
  if (s.TimeDelay[p].visible()) {
    // The countdown fills whatever is left of the column, which is the action height pageHeight
    // counted.
    countdown(s.TimeCH[p], col);
  } else {
    button(s.BuyCodeButton[p], col.top(dp(kAction)), {.fill = kAccent, .glyph = "📨"});
  }
}

void goldPage(const pf::ShopScript& s, Rect col) {
  const std::string& info = pf::L().CardWindowTexts.GoldInfo;
  const float th = textHeight(info, col.w - dp(24 + 70), kGoldText);
  Rect banner = col.cutTop(th + dp(24), dp(12));
  ImDrawList* dl = drawList();
  // ImGui takes the corner colours clockwise from the upper left, so the equal first and last ones
  // give a gradient running from left to right.
  dl->AddRectFilledMultiColor(banner.min(), banner.max(), rgba(0x5A4A1AFF), rgba(0x3A3220FF),
                              rgba(0x3A3220FF), rgba(0x5A4A1AFF));
  dl->AddRect(banner.min(), banner.max(), rgba(kClassColours[2]), dp(12), 0,
              std::max(1.0f, dp(1.5f)));
  Rect in = banner.inset(dp(12));
  glyph("🏆", in.cutLeft(dp(58), dp(12)).centered(dp(52), dp(52)));
  label(info, in, kGoldText);
  chances(s.HarPriceCH[2], col.top(dp(kChances)));
}

}  // namespace

// Finds the open page, measures it, then cuts one column from the top down: masthead, tabs, block.
// The tabs are cut without a gap so that the block touches them.
void agencyPage(const pf::AgencyPages& m, const pf::ShopScript& s, Rect page) {
  int open = -1;
  // Should several pages be visible, the last one wins, as it does for the colour pageTabs hands
  // back.
  for (std::size_t k = 0; k < m.agencyPages.size(); ++k)
    if (m.agencyPages[k].visible()) open = static_cast<int>(k);
  const float w = page.w - dp(20);
  // The width passed must equal that of `in` below, or texts would wrap differently when measured
  // and when drawn.
  const float blockH = open >= 0 ? pageHeight(s, open, w - dp(2 * kPad)) : 0;
  // With page 0 at 360 dp: 10 + 58 + 10 + 40 + 360 + 10 = 488 dp.
  const float total = dp(10) + dp(kMast) + dp(10) + dp(kTabs) + blockH + dp(10);
  Scroll scroll("shop_agency", page, total);
  Rect col{page.x + dp(10), scroll.top(), w, total};
  col.cutTop(dp(10));
  masthead(col.cutTop(dp(kMast), dp(10)));
  std::uint32_t bar = kAccentBlue;
  pageTabs(m, col.cutTop(dp(kTabs)), &bar);
  // With no page open only the masthead and tabs show; the Scroll destructor still ends the clip
  // on this return.
  if (open < 0) return;
  Rect block = col.top(blockH);
  ImDrawList* dl = drawList();
  dl->AddRectFilled(block.min(), block.max(), rgba(kBlock), dp(12), ImDrawFlags_RoundCornersBottom);
  dl->AddLine(block.min(), ImVec2(block.right(), block.y), rgba(bar), std::max(1.0f, dp(3)));
  Rect in = block.inset(dp(kPad));
  if (open == 2)
    goldPage(s, in);
  else
    searchPage(s, open, in);
}

}  // namespace pfapp::shop

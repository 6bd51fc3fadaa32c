/*
 * Draws two tabs of the statistics panel: the filed games as cards grouped under three size
 * headings, and the career chart with its games listed below it. Both tabs work the same way: they
 * add up the height of their content, open a ClipScroll with it, walk down from the y it returns
 * drawing the rows that overlap the tab, and close it. The height added up first and the steps of
 * the walk must agree, or the scroll range no longer fits what is drawn. Data comes from
 * PlayerStats on each call, and nothing is kept here between calls.
 */
#include "views/view_stats_tabs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "player/player_stats.h"
#include "render/icons.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/short_number.h"
#include "views/view_market_parts.h"
#include "views/views.h"

namespace pfapp {

namespace {

using namespace palette;

// Fits what historyRow cuts from it: 124 less 8 of padding above and below leaves 108; the title,
// name and counts strips with their gaps take 26, 20 and 34, so 28 remain for a 12 caption and its
// value.
constexpr float kRowDp = 124;
constexpr float kHeadDp = 34;
constexpr std::uint32_t kRowCard = 0x2A3158FF;
// The income and spending colours are written out again as hex tags in careerRow, so change both
// places together.
constexpr std::uint32_t kIncome = 0x30B454FF, kSpending = 0xC93131FF, kRating = 0xF2C14EFF,
                        kFans = 0x5AB4FFFF;

// Size 0 and 1 pick the first two pools and anything else the third. The result refers into s,
// with no copy made.
const std::array<pf::HistoryRow, 10>& rowsOfSize(const pf::PlayerStats& s, int size) {
  return size == 0 ? s.PoolObjectIndi : size == 1 ? s.PoolObjectMedium : s.PoolObjectAAA;
}

// Hidden rows may sit anywhere among the ten: each is tested, here and in the drawing loop, so the
// two agree on the count.
int shownRows(const std::array<pf::HistoryRow, 10>& rows) {
  int n = 0;
  for (const auto& r : rows) n += r.root.visible() ? 1 : 0;
  return n;
}

// Draws nothing when no icon is found for the sprite.
void sizeIcon(int sprite, Rect r) {
  if (const Icon* icon = iconFor("size", sprite))
    Icons::instance().drawIcon(drawList(), *icon, r.min(), r.max());
}

// The clip is intersected with the one already in force, so a long text stays inside r and inside
// the scrolled area too.
void clippedText(const pf::ui::Text& t, Rect r, const TextOpts& o) {
  drawList()->PushClipRect(r.min(), r.max(), true);
  text(t, r, o);
  drawList()->PopClipRect();
}

// One filed game: rank, pictures, name, rating; its counts, eleven weekly bars and its money.
void historyRow(const pf::HistoryRow& row, Rect r) {
  card(r, kRowCard, 14, false);
  Rect in = r.inset(dp(10), dp(8));
  const auto& t = row.texts;
  const auto& img = row.images;

  // The strip is eaten from both ends: rank and pictures from the left, the rating pill from the
  // right. The name gets what is left, so it has to come after those cuts.
  Rect top = in.cutTop(dp(24), dp(2));
  Rect rank = top.cutLeft(dp(24), dp(6));
  drawList()->AddCircleFilled(rank.center(), rank.w * 0.5f, rgba(0x454E8AFF), 20);
  text(t[10], rank,
       {.sizeDp = 12, .color = kWhite, .align = 1, .valign = 1, .bold = true, .wrap = false});
  image(img[20], top.cutLeft(dp(22), dp(2)).centered(dp(22), dp(22)));
  image(img[21], top.cutLeft(dp(22), dp(6)).centered(dp(20), dp(20)));
  const TextOpts ro{.sizeDp = 13, .color = kInk, .valign = 1, .bold = true, .wrap = false};
  // The 28 added to the number's width covers 5 of padding at each end, the 14 star and its 3 gap,
  // with 1 to spare. Measuring uses the same options as drawing, so the pill fits its number.
  Rect pill = top.cutRight(textWidth(t[5].text, ro) + dp(28), dp(6));
  // The pill is a button: it opens the review of how the rating came about.
  if (row.ratingButton.visible())
    button(row.ratingButton, pill, {.fill = kRating, .roundingDp = 12, .caption = " "});
  else
    drawList()->AddRectFilled(pill.min(), pill.max(), rgba(kRating), pill.h * 0.5f);
  // Star and number are painted after the pill because later draws cover earlier ones.
  Rect pin = pill.inset(dp(5), dp(1));
  glyph("⭐", pin.cutLeft(dp(14), dp(3)).centered(dp(14), dp(14)));
  text(t[5], pin, ro);
  clippedText(t[3], top, {.sizeDp = 15, .color = kWhite, .valign = 1, .bold = true, .wrap = false});
  clippedText(t[4], in.cutTop(dp(16), dp(4)),
              {.sizeDp = 11, .color = 0xAEB6D8FF, .valign = 1, .wrap = false});

  // Technology, design and bugs on the left; the weekly sales beside them.
  Rect mid = in.cutTop(dp(30), dp(4));
  Rect counts = mid.cutLeft(std::min(dp(170), mid.w * 0.5f), dp(8));
  for (int k = 0; k < 3; ++k) {
    Rect c = counts.column(k, 3, dp(4));
    ballIcon(c.cutLeft(dp(16), dp(4)).center(), dp(8), k);
    clippedText(t[static_cast<std::size_t>(k)], c,
                {.sizeDp = 13, .color = kWhite, .valign = 1, .bold = true, .wrap = false});
  }
  // The bars are pictures 9 to 19, passed as one run, so they must stay adjacent; 20 and 21 are
  // the two beside the rank.
  weekBars(&img[9], 11, mid, 0x52C98AFF);

  // Downloads and income over spending, each under its template caption.
  Rect foot = in;
  const TextOpts cap{.sizeDp = 10, .color = 0x9AA3C8FF, .wrap = false};
  const TextOpts val{.sizeDp = 13, .color = kWhite, .bold = true, .wrap = false};
  for (int k = 0; k < 2; ++k) {
    Rect c = foot.column(k, 2, dp(8));
    // Texts 8 and 9 are the captions, 6 and 7 the values under them.
    clippedText(t[static_cast<std::size_t>(8 + k)], c.cutTop(dp(12)), cap);
    clippedText(t[k == 0 ? 6 : 7], c, val);
  }
}

// 7.46 gives "7.5". The buffer bounds the result to 15 characters.
std::string oneDecimal(float v) {
  char b[16];
  std::snprintf(b, sizeof b, "%.1f", static_cast<double>(v));
  return b;
}

// Money and fans on an axis: short, with the language's word for thousands and millions.
std::string compact(double v) { return pf::shortNumber(std::llround(v)); }

// Diagonal stripes over a spending bar: told from income by their pattern as well as their
// colour, which red-green colour blindness does not tell apart.
static void hatch(ImDrawList* dl, ImVec2 lo, ImVec2 hi, float alpha) {
  // A bar thinner or lower than one pixel has no room for stripes.
  if (hi.x - lo.x < 1 || hi.y - lo.y < 1) return;
  dl->PushClipRect(lo, hi, true);
  const float step = std::max(3.0f, dp(4));
  // Each stripe climbs to the right by the bar's full height, so the first starts one height left
  // of the bar; starting at its edge would leave the upper left bare. For a bar 10 wide and 40
  // high, x runs from 40 left of it up to its right edge, and the clip cuts the overhang.
  for (float x = lo.x - (hi.y - lo.y); x < hi.x; x += step)
    dl->AddLine(ImVec2(x, hi.y), ImVec2(x + (hi.y - lo.y), lo.y),
                rgba(fade(kNightDeep, 0.75f * alpha)), std::max(1.0f, dp(1.2f)));
  dl->PopClipRect();
}

// Rating (gold points on the 0-10 scale of the left axis), income and spending (bars, the right
// axis) and the player's fans when each game came out (a blue line on its own scale, its peak
// written at its top), in the order the games came out; games still on sale are drawn lighter,
// their income not final. Resting the pointer on a game names it.
void careerChart(const std::vector<pf::CareerChartEntry>& games, Rect r) {
  ImDrawList* dl = drawList();
  card(r, kRowCard, 14, false);
  Rect in = r.inset(dp(10), dp(10));
  // The legend: what each colour is.
  Rect legend = in.cutTop(dp(18), dp(8));
  struct Key {
    const char* emoji;
    std::uint32_t ink;
  } keys[] = {{"💵", kIncome}, {"💸", kSpending}, {"⭐", kRating}, {"👥", kFans}};
  for (int k = 0; k < 4; ++k) {
    Rect c = legend.column(k, 4, dp(6));
    dl->AddRectFilled(ImVec2(c.x, c.center().y - dp(4)), ImVec2(c.x + dp(14), c.center().y + dp(4)),
                      rgba(keys[k].ink), dp(2));
    // The legend's swatch gets the same stripes as the bars it explains.
    if (keys[k].ink == kSpending)
      hatch(dl, ImVec2(c.x, c.center().y - dp(4)), ImVec2(c.x + dp(14), c.center().y + dp(4)), 1);
    glyph(keys[k].emoji, Rect{c.x + dp(18), c.y, dp(18), c.h});
  }
  const TextOpts axis{.sizeDp = 9, .color = 0x9AA3C8FF, .valign = 1, .wrap = false};
  Rect plot = in;
  plot.cutBottom(dp(14));                     // the games' numbers
  Rect left = plot.cutLeft(dp(22), dp(4));    // the rating scale
  Rect right = plot.cutRight(dp(30), dp(4));  // money
  plot.cutTop(dp(6));                         // room for the top labels
  // The side scales were cut before the room for the top labels was taken, so they take over the
  // plot's final top and height.
  left.y = right.y = plot.y, left.h = right.h = plot.h;
  dl->AddLine(ImVec2(plot.x, plot.bottom()), ImVec2(plot.right(), plot.bottom()), rgba(0xFFFFFF40),
              std::max(1.0f, dp(1)));
  dl->AddLine(ImVec2(plot.x, plot.y), ImVec2(plot.x, plot.bottom()), rgba(0xFFFFFF30), 1);
  dl->AddLine(ImVec2(plot.right(), plot.y), ImVec2(plot.right(), plot.bottom()), rgba(0xFFFFFF30),
              1);
  // Income and spending share this scale so that their bars compare directly. Starting at 1 keeps
  // the divisions below from dividing by zero when no game has any money.
  float top = 1;
  for (const auto& g : games)
    top = std::max({top, static_cast<float>(g.Money), static_cast<float>(g.minusMoney)});
  for (int k = 0; k <= 4; ++k) {  // guides at every 2.5 points, money at every quarter
    const float y = plot.bottom() - plot.h * static_cast<float>(k) / 4;
    if (k > 0) dl->AddLine(ImVec2(plot.x, y), ImVec2(plot.right(), y), rgba(0xFFFFFF14), 1);
    TextOpts ro = axis;
    ro.color = kRating, ro.align = 2;
    // Odd steps give 2.5 and 7.5; even ones give 0, 5 and 10, where the integer division is exact.
    label(k % 2 ? oneDecimal(2.5f * static_cast<float>(k)) : std::to_string(k * 5 / 2),
          Rect{left.x, y - dp(6), left.w, dp(12)}, ro);
    // Without games, top is just its starting 1 and would label an axis that measures nothing.
    if (!games.empty())
      label(compact(static_cast<double>(top) * k / 4), Rect{right.x, y - dp(6), right.w, dp(12)},
            axis);
  }
  // Leaving here also keeps the slot width below from being divided by zero games.
  if (games.empty()) {
    label("—", plot, {.sizeDp = 28, .color = kGrey, .align = 1, .valign = 1, .wrap = false});
    return;
  }
  // A negative count stands for unknown fans; starting at 0 keeps it out of the peak.
  std::int64_t fansTop = 0;
  for (const auto& g : games) fansTop = std::max(fansTop, g.fans);
  const int n = static_cast<int>(games.size());
  const float slot = plot.w / static_cast<float>(n);
  // One bar lies on each side of the slot's centre. A slot of 20dp gives bars of 6.4dp, a pair of
  // 12.8dp; wide slots stop at 14dp a bar.
  const float barW = std::max(dp(2), std::min(dp(14), slot * 0.32f));
  // Ratings outside 0 to 10 are held at the plot's edges. A 7.5 lands three quarters up, on the
  // third guide.
  auto ratingAt = [&](int i) {
    const auto& g = games[static_cast<std::size_t>(i)];
    const float cx = plot.x + slot * (static_cast<float>(i) + 0.5f);
    return ImVec2(cx, plot.bottom() - plot.h * std::clamp(g.rate, 0.0f, 10.0f) / 10);
  };
  // Height is the share of the highest count, or the baseline when that is zero. Callers check
  // first that the game's fans are not negative.
  auto fansAt = [&](int i) {
    const auto& g = games[static_cast<std::size_t>(i)];
    const float cx = plot.x + slot * (static_cast<float>(i) + 0.5f);
    const float share = fansTop > 0 ? static_cast<float>(g.fans) / static_cast<float>(fansTop) : 0;
    return ImVec2(cx, plot.bottom() - plot.h * share);
  };
  // Set by the bar loop, then read by the marker loop and the tooltip, so the loops must keep this
  // order.
  int hovered = -1;
  for (int i = 0; i < n; ++i) {
    const auto& g = games[static_cast<std::size_t>(i)];
    const float cx = plot.x + slot * (static_cast<float>(i) + 0.5f);
    const Rect column{cx - slot * 0.5f, plot.y, slot, plot.h};
    if (ImGui::IsMouseHoveringRect(column.min(), column.max())) {
      hovered = i;
      dl->AddRectFilled(column.min(), column.max(), rgba(0xFFFFFF12));
    }
    const float a = g.onSale ? 0.55f : 1.0f;
    const float hi = plot.h * static_cast<float>(g.Money) / top;
    const float hs = plot.h * static_cast<float>(g.minusMoney) / top;
    dl->AddRectFilled(ImVec2(cx - barW, plot.bottom() - hi), ImVec2(cx, plot.bottom()),
                      rgba(fade(kIncome, a)), dp(1.5f));
    dl->AddRectFilled(ImVec2(cx, plot.bottom() - hs), ImVec2(cx + barW, plot.bottom()),
                      rgba(fade(kSpending, a)), dp(1.5f));
    hatch(dl, ImVec2(cx, plot.bottom() - hs), ImVec2(cx + barW, plot.bottom()), a);
    // Each segment runs back to the game before, whose bars are already painted, so the line lies
    // over both pairs.
    if (i > 0)
      dl->AddLine(ratingAt(i - 1), ratingAt(i), rgba(fade(kRating, 0.8f)), std::max(1.0f, dp(2)));
    // The fans line joins the games whose fans are known (their reviews were kept).
    if (i > 0 && g.fans >= 0 && games[static_cast<std::size_t>(i - 1)].fans >= 0)
      dl->AddLine(fansAt(i - 1), fansAt(i), rgba(kFans), std::max(1.0f, dp(2)));
    // Narrower slots would run the numbers together; the list below still shows them.
    if (slot >= dp(14))
      label(std::to_string(i + 1), Rect{cx - slot * 0.5f, plot.bottom() + dp(2), slot, dp(12)},
            {.sizeDp = 10, .color = 0x9AA3C8FF, .align = 1, .wrap = false});
  }
  // Markers wait for a second pass so that no later bar or line covers them.
  int peak = -1;
  for (int i = 0; i < n; ++i) {
    const auto& g = games[static_cast<std::size_t>(i)];
    const float rad = std::max(dp(2), std::min(dp(4.5f), slot * 0.25f));
    dl->AddCircleFilled(ratingAt(i), i == hovered ? rad * 1.5f : rad, rgba(kRating), 12);
    if (g.fans >= 0) {
      // Fans are marked by squares, the rating by dots: told apart by shape as well as colour.
      const ImVec2 f = fansAt(i);
      const float h = rad * 0.75f;
      dl->AddRectFilled(ImVec2(f.x - h, f.y - h), ImVec2(f.x + h, f.y + h), rgba(kFans));
      // On a tie the earlier game keeps the peak, since a later one must exceed it.
      if (peak < 0 || g.fans > games[static_cast<std::size_t>(peak)].fans) peak = i;
    }
  }
  // No label when no fans are known or every known count is zero.
  if (peak >= 0 && fansTop > 0) {
    const ImVec2 p = fansAt(peak);
    TextOpts fo = axis;
    fo.color = kFans, fo.align = 1;
    label(compact(static_cast<double>(fansTop)), Rect{p.x - dp(40), p.y - dp(14), dp(80), dp(10)},
          fo);
  }
  if (hovered >= 0) {
    const auto& g = games[static_cast<std::size_t>(hovered)];
    std::string tip = std::to_string(hovered + 1) + ". " + g.nameGame + "\n★ " + oneDecimal(g.rate);
    if (g.fans >= 0)
      tip += "\n" + pf::fillIn(pf::L().ReviewTexts.ChartFans,
                               {{"v", shownAmount(std::to_string(g.fans))}});
    const float cx = plot.x + slot * (static_cast<float>(hovered) + 0.5f);
    tooltip(Rect{cx - slot * 0.5f, plot.y, slot, plot.h}, tip);
  }
}

// The same games as a list, numbered as on the chart.
void careerRow(const pf::CareerChartEntry& g, int number, Rect r) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(number % 2 ? 0x262C50FFu : 0x2A3158FFu), dp(8));
  Rect in = r.inset(dp(8), dp(2));
  label(std::to_string(number), in.cutLeft(dp(22), dp(4)),
        {.sizeDp = 11, .color = 0x9AA3C8FF, .valign = 1, .bold = true, .wrap = false});
  // Stored sizes 1 to 3 become sprites 0 to 2; values outside that range take the nearest one.
  sizeIcon(std::clamp(g.idGamesize, 1, 3) - 1, in.cutLeft(dp(18), dp(6)).centered(dp(18), dp(18)));
  const std::string money = "<color=#30B454>" + shownAmount(std::to_string(g.Money)) +
                            "</color>/<color=#C93131>" + shownAmount(std::to_string(g.minusMoney)) +
                            "</color>";
  const TextOpts small{.sizeDp = 12, .color = kWhite, .valign = 1, .bold = true, .wrap = false};
  // Of the 70 added, the star and rating take 54 and their gap 4. The block is held to half the
  // row so the name keeps some room, and the money is clipped if it does not fit.
  Rect right = in.cutRight(std::min(in.w * 0.5f, textWidth(money, small) + dp(70)), dp(6));
  Rect star = right.cutLeft(dp(54), dp(4));
  glyph("⭐", star.cutLeft(dp(14), dp(3)).centered(dp(14), dp(14)));
  label(oneDecimal(g.rate), star, small);
  dl->PushClipRect(right.min(), right.max(), true);
  label(money, right, small);
  dl->PopClipRect();
  // The cart is cut off before the name is drawn, so the name is clipped short of it.
  if (g.onSale) glyph("🛒", in.cutRight(dp(16), dp(4)).centered(dp(16), dp(16)));
  dl->PushClipRect(in.min(), in.max(), true);
  label(g.nameGame, in, {.sizeDp = 13, .color = kWhite, .valign = 1, .wrap = false});
  dl->PopClipRect();
}

}  // namespace

void drawHistoryTab(pf::PlayerStats& s, Rect r) {
  if (!s.Parent.visible()) return;
  float content = 0;
  // Three headings and five filed games make 3 × 34 + 5 × 132 = 762dp, the 8 added to each row
  // being the gap below it.
  for (int size = 0; size < 3; ++size)
    content += dp(kHeadDp) + static_cast<float>(shownRows(rowsOfSize(s, size))) * dp(kRowDp + 8);
  ClipScroll scroll;
  float y = scroll.begin("history", r, content);
  for (int size = 0; size < 3; ++size) {
    const auto& rows = rowsOfSize(s, size);
    const int n = shownRows(rows);
    // The size's heading: its picture and how many of its ten places are taken.
    Rect head{r.x, y, r.w, dp(kHeadDp)};
    sizeIcon(s.Sizesprite[static_cast<std::size_t>(size)],
             head.cutLeft(dp(28), dp(8)).centered(dp(26), dp(26)));
    label(std::to_string(n) + " / 10", head,
          {.sizeDp = 14, .color = 0xAEB6D8FF, .valign = 1, .bold = true, .wrap = false});
    drawList()->AddLine(ImVec2(head.x + dp(110), head.center().y),
                        ImVec2(head.right(), head.center().y), rgba(0xFFFFFF22), 1);
    y += dp(kHeadDp);
    for (const auto& row : rows) {
      if (!row.root.visible()) continue;
      const Rect rr{r.x, y, r.w - dp(6), dp(kRowDp)};
      // Rows out of view are skipped, but y still advances below, so the rest keep their places.
      if (rr.bottom() >= r.y && rr.y <= r.bottom()) historyRow(row, rr);
      y += dp(kRowDp + 8);
    }
  }
  scroll.end();
}

void drawCareerChartTab(pf::PlayerStats& s, Rect r) {
  const auto& games = s.CareerChart;
  // The chart takes 45% of the height within limits: 500dp gives 225dp, and a tall tab stops at
  // 300dp. The list scrolls in what remains.
  Rect chart = r.cutTop(std::clamp(r.h * 0.45f, dp(180), dp(300)), dp(12));
  careerChart(games, chart);
  const float rowH = dp(30);
  // Uses the same row height and 4dp gap as the loop's step.
  const float content = static_cast<float>(games.size()) * (rowH + dp(4));
  ClipScroll scroll;
  float y = scroll.begin("career", r, content);
  // Both the chart and this list walk the vector in its own order and count from 1, which keeps
  // their numbers matched.
  for (std::size_t i = 0; i < games.size(); ++i) {
    const Rect row{r.x, y, r.w - dp(6), rowH};
    if (row.bottom() >= r.y && row.y <= r.bottom())
      careerRow(games[i], static_cast<int>(i) + 1, row);
    y += rowH + dp(4);
  }
  scroll.end();
}

}  // namespace pfapp

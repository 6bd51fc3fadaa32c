// The games on sale: one small panel each at the top of the information column, newest first,
// with its twelve weekly bars and the campaign drawer that slides open under it.
#include <algorithm>

#include "market/reliz_game_script.h"
#include "render/icons.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "ui/menu_manager.h"
#include "views/view_market_parts.h"
#include "views/views.h"

namespace pfapp {

namespace {

using namespace palette;

constexpr float kPanelDp = 94;    // a panel with its drawer shut
constexpr float kCompactDp = 52;  // the same without its genre line and weekly bars
constexpr float kDrawerDp = 62;   // what the open drawer adds
constexpr float kGapDp = 6;
// From this many games on sale the panels go compact, so that the column keeps room for the
// messages and the flat's radio and wardrobe stay in sight.
constexpr int kCompactFrom = 2;

constexpr std::uint32_t kCard = 0x222849EE;
constexpr std::uint32_t kBarInk = 0x52C98AFF;
// Each campaign kind keeps its colour in the drawer, so a player learns them apart.
constexpr std::uint32_t kKindInk[4] = {0x2F9E6BFF, 0x2F7FC1FF, 0x8E5BD8FF, 0xD9822BFF};

float panelHeight(const pf::SalesPanel& p, bool compact) {
  return dp(compact ? kCompactDp : kPanelDp) + (p.drawer.visible() ? dp(kDrawerDp) : 0);
}

// `amount`: the downloads, their digits grouped as the window shows large numbers.
void clipped(const pf::ui::Text& t, Rect r, const TextOpts& o, bool amount = false) {
  if (!t.visible()) return;
  drawList()->PushClipRect(r.min(), r.max(), true);
  label(amount ? fittedAmount(t.text, r.w, o) : t.text, r, o);
  drawList()->PopClipRect();
}

// A slot of the drawer: its picture fills as the model's fill image says, the price under it,
// and a strip along the foot while it runs (time left) or cools down (time done).
void campaignTile(const pf::SalesPanel& p, const pf::RelizGame* g, std::size_t c, Rect r) {
  const bool running = g && c < g->Adboost.size() && g->Adboost[c];
  const bool cooling = g && c < g->CooldownTime.size() && g->CooldownTime[c];
  const bool locked = p.lock[c].visible();
  std::uint32_t fill = locked ? 0x3A4060FFu : running ? kKindInk[c] : 0x313860FFu;
  button(p.campaign[c], r, {.fill = fill, .roundingDp = 9, .caption = "", .showPrice = false});
  ImDrawList* dl = drawList();
  if (!running && !cooling && !locked)
    dl->AddRect(r.min(), r.max(), rgba(kKindInk[c]), dp(9), 0, std::max(1.0f, dp(1.5f)));
  Rect in = r.inset(dp(4), dp(4));
  Rect priceRow = in.cutBottom(dp(14), dp(2));
  const float s = std::min(in.w, in.h);
  Rect pic = in.centered(s, s);
  if (locked) {  // the book that opens it is not read yet: only the lock shows
    image(p.lock[c], pic.centered(s * 0.8f, s * 0.8f));
    return;
  }
  if (const Icon* icon = iconFor(p.fill[c].set, p.fill[c].sprite))
    Icons::instance().drawIcon(dl, *icon, pic.min(), pic.max(), 0xFFFFFF50);
  image(p.fill[c], pic);
  text(p.price[c], priceRow,
       {.sizeDp = 11,
        .color = running ? kWhite : 0xFFD9A0FF,
        .align = 1,
        .valign = 1,
        .bold = true,
        .wrap = false});
  if (running || cooling) {
    Rect strip{r.x + dp(6), r.bottom() - dp(4), r.w - dp(12), dp(2.5f)};
    dl->AddRectFilled(strip.min(), strip.max(), rgba(0x00000060), dp(1));
    dl->AddRectFilled(
        strip.min(),
        ImVec2(strip.x + strip.w * std::clamp(p.fill[c].fill, 0.0f, 1.0f), strip.bottom()),
        rgba(running ? kWhite : kGrey), dp(1));
  }
}

void salesPanel(const pf::SalesPanel& p, const pf::RelizGame* g, Rect r, bool compact) {
  const pf::stringHelpTexts& help = pf::L().HelpTexts;
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(kCard), dp(12));
  Rect in = r.inset(dp(8), dp(6));

  // The name with its store badge, and the rating in a gold pill (compact: the drawer's handle
  // at the row's end).
  Rect row = in.cutTop(dp(compact ? 22 : 18), dp(compact ? 4 : 1));
  const bool open = p.drawer.visible();
  const ButtonOpts handleO{.fill = open ? 0x3A4380FFu : kWarn,
                           .roundingDp = 9,
                           .glyph = "📣",
                           .caption = "",
                           .tip = help.Campaigns};
  if (compact) button(p.drawerButton, row.cutRight(dp(34), dp(6)), handleO);
  for (const pf::ui::Image* badge : {&p.Lougle, &p.Discount})
    if (badge->visible()) image(*badge, row.cutLeft(dp(18), dp(4)));
  if (p.rating.visible()) {
    const TextOpts ro{.sizeDp = 12, .color = kInk, .valign = 1, .bold = true, .wrap = false};
    const float tw = textWidth(p.rating.text, ro);
    Rect pill = row.cutRight(tw + dp(26), dp(4));
    // The pill is a button: it opens the review of how the rating came about.
    if (p.ratingButton.visible())
      button(p.ratingButton, pill, {.fill = 0xF2C14EFF, .roundingDp = 9, .caption = " "});
    else
      dl->AddRectFilled(pill.min(), pill.max(), rgba(0xF2C14EFF), pill.h * 0.5f);
    Rect pin = pill.inset(dp(4), dp(1));
    glyph("⭐", pin.cutLeft(dp(13), dp(2)).centered(dp(13), dp(13)));
    text(p.rating, pin, ro);
    tooltip(pill, help.Rating);
  }
  clipped(
      p.name, row,
      {.sizeDp = 13, .color = kWhite, .valign = 1, .bold = true, .wrap = false, .ellipsis = true});

  if (!compact)
    clipped(p.genre, in.cutTop(dp(14), dp(4)),
            {.sizeDp = 11, .color = 0xAEB6D8FF, .valign = 1, .wrap = false, .ellipsis = true});

  // The weekly bars, and the drawer's handle beside them.
  if (!compact) {
    Rect chart = in.cutTop(dp(30), dp(4));
    button(p.drawerButton, chart.cutRight(dp(34), dp(6)), handleO);
    weekBars(p.bars.data(), static_cast<int>(p.bars.size()), chart, kBarInk);
  }

  // Downloads this week / in all, and the hype.
  Rect nums = in.cutTop(dp(14));
  const TextOpts small{.sizeDp = 11, .color = 0xDDE2F5FF, .valign = 1, .wrap = false};
  // The hype keeps its whole text; the downloads take the rest and clip if they must.
  const float hypeW =
      std::min(nums.w * 0.55f, textWidth(p.hype.visible() ? p.hype.text : "", small) + dp(16));
  Rect hype = nums.cutRight(hypeW, dp(4));
  Rect down = nums;
  tooltip(down, help.Downloads);
  tooltip(hype, help.Hype);
  glyph("⬇️", down.cutLeft(dp(12), dp(3)).centered(dp(12), dp(12)));
  clipped(p.downloads, down, small, true);
  glyph("🔥", hype.cutLeft(dp(12), dp(3)).centered(dp(12), dp(12)));
  clipped(p.hype, hype, small);

  if (!open) return;
  in.cutTop(dp(6));
  Rect tiles = in.cutTop(dp(kDrawerDp - 8));
  for (std::size_t c = 0; c < 4; ++c)
    if (p.campaign[c].visible()) campaignTile(p, g, c, tiles.column(static_cast<int>(c), 4, dp(5)));
}

}  // namespace

float drawSalesPanels(Rect column) {
  auto* releaseScript = pf::RelizGameScript::get();
  if (!releaseScript || !releaseScript->PanelInf.visible() || column.empty()) return 0;
  const auto& panels = releaseScript->Panelgames;
  int shown = 0;
  for (const auto& p : panels) shown += p->root.visible();
  if (shown == 0) return 0;
  const bool compact = shown >= kCompactFrom;
  float content = 0;
  for (const auto& p : panels)
    if (p->root.visible()) content += panelHeight(*p, compact) + dp(kGapDp);
  content -= dp(kGapDp);

  // Up to twelve games can be on sale: past about a third of the column (three compact panels)
  // the panels scroll, leaving room under them for the messages and the radio in sight.
  const float height = std::min(content, std::max(dp(kPanelDp), column.h * 0.34f));
  ClipScroll scroll;
  float y = scroll.begin("sales", column.top(height), content);
  const auto& games = pf::SV().releasedGames;
  for (std::size_t k = panels.size(); k-- > 0;) {  // newest on top
    const pf::SalesPanel& p = *panels[k];
    if (!p.root.visible()) continue;
    const float h = panelHeight(p, compact);
    const Rect r{column.x, y, column.w, h};
    if (r.bottom() >= column.y && r.y <= column.y + height)
      salesPanel(p, k < games.size() ? &games[k] : nullptr, r, compact);
    y += h + dp(kGapDp);
  }
  scroll.end();
  return height + dp(kGapDp);
}

}  // namespace pfapp

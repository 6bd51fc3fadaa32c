// The top bar: date, money and fans; the player (or the studio) with the level; energy with its
// trend, the paid rest, the statistics and the pause.
#include <algorithm>
#include <cmath>

#include "events/message_log.h"
#include "market/statistics_panel.h"
#include "player/player_stats.h"
#include "player/times.h"
#include "render/icons.h"
#include "render/rich_text.h"
#include "state/lang_manager.h"
#include "state/player_settings.h"
#include "ui/menu_manager.h"
#include "views/view_shell.h"

namespace pfapp {

namespace {

using namespace palette;

constexpr float kPad = 8, kRow1 = 34, kRow2 = 48, kGap = 8;

std::string shown(const pf::ui::Text& t) {
  return t.visible() && !t.text.empty() ? t.text : std::string("—");
}

// A thin rounded bar filled from the left.
void bar(Rect r, float fill, std::uint32_t color) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(0x00000055), r.h * 0.5f);
  const float f = std::clamp(fill, 0.0f, 1.0f);
  if (f > 0)
    dl->AddRectFilled(r.min(), ImVec2(r.x + std::max(r.h, r.w * f), r.bottom()), rgba(color),
                      r.h * 0.5f);
}

// Date, money and fans, each in its own pill, and the statistics button at the end.
void balances(Rect row) {
  const pf::Times* times = pf::Times::get();
  const pf::PlayerStats* stats = pf::PlayerStats::get();
  const pf::StatisticsPanel* statsPanel = pf::StatisticsPanel::get();
  ImDrawList* dl = drawList();
  if (statsPanel && statsPanel->statsOpenButton.visible()) {
    Rect b = row.cutRight(row.h * 1.15f, dp(6));
    button(statsPanel->statsOpenButton, b, ButtonOpts{0x4C5A9AFF, kWhite, 10, 15, "📊", {}});
  }
  if (const pf::MessageLog* log = pf::MessageLog::get(); log && log->openButton.visible()) {
    Rect b = row.cutRight(row.h * 1.15f, dp(6));
    button(log->openButton, b, ButtonOpts{0x4C5A9AFF, kWhite, 10, 15, "📜", {}});
  }
  struct Item {
    const char* emoji;
    std::string text;
    std::uint32_t fill;
    float weight;
    bool amount;  // digits grouped, shortened when they do not fit
  } items[] = {{"📅", times ? shown(times->dateText_) : "—", 0x3A4380FF, 1.0f, false},
               {"💵", stats ? shown(stats->moneyText) : "—", 0x2E6B50FF, 1.15f, true},
               {"❤️", stats ? shown(stats->fansText) : "—", 0x6B2E4EFF, 0.95f, true}};
  // A debt reads at a glance: the money pill turns red.
  if (stats && rich::negativeAmount(stats->moneyText.text)) items[1].fill = 0x8E2B2BFF;
  float total = 0;
  for (const Item& it : items) total += it.weight;
  const float gap = dp(6), free = row.w - gap * 2;
  float x = row.x;
  for (const Item& it : items) {
    const Rect cell{x, row.y, free * it.weight / total, row.h};
    x += cell.w + gap;
    dl->AddRectFilled(cell.min(), cell.max(), rgba(it.fill), row.h * 0.5f);
    Rect c = cell.inset(dp(7), 0);
    const float g = row.h * 0.6f;
    glyph(it.emoji, c.cutLeft(g, dp(5)).centered(g, g));
    dl->PushClipRect(c.min(), c.max(), true);
    const TextOpts o{.sizeDp = 14, .color = kWhite, .valign = 1, .bold = true, .wrap = false};
    label(it.amount ? fittedAmount(it.text, c.w, o) : it.text, c, o);
    dl->PopClipRect();
  }
}

// The player's picture (it opens the avatar change), the name and the level with its bar; in
// the studio view the studio's name and level instead.
void player(Rect r) {
  const pf::PlayerStats* stats = pf::PlayerStats::get();
  const pf::MenuManager* menu = pf::MenuManager::get();
  if (!stats) return;
  ImDrawList* dl = drawList();
  Rect face = r.cutLeft(r.h, dp(8));
  dl->AddCircleFilled(face.center(), face.w * 0.5f, rgba(0x454E8AFF), 32);
  button(stats->changeAvatarOpen, face,
         ButtonOpts{0x00000000, kWhite, face.w * 0.5f / theme().s, 12, nullptr, " "});
  dl->AddCircle(face.center(), face.w * 0.5f, rgba(0xFFFFFF40), 32, std::max(1.0f, dp(1.5f)));
  if (stats->avatarPictures[0].visible()) image(stats->avatarPictures[0], face.inset(dp(5)));
  const bool studioView = menu && menu->paramPanels[2].visible();
  Rect top = r.top(r.h * 0.5f), low = r.bottomPart(r.h * 0.5f);
  if (studioView) {
    const float g = top.h * 0.8f;
    glyph("🏢", top.cutLeft(g, dp(4)).centered(g, g));
  }
  dl->PushClipRect(top.min(), top.max(), true);
  // A long studio or player name shrinks to fit, down to a size still easy to read.
  const std::string name = shown(studioView ? menu->studioNameText : stats->nameText);
  TextOpts nameOpts{.sizeDp = 15, .color = 0xE4E8F8FF, .valign = 1, .bold = true, .wrap = false};
  if (const float w = textWidth(name, nameOpts); w > top.w && w > 0)
    nameOpts.sizeDp = std::max(11.0f, nameOpts.sizeDp * top.w / w);
  label(name, top, nameOpts);
  dl->PopClipRect();
  // The level in a star badge, then the bar toward the next one.
  const float bh = low.h * 0.9f;
  Rect badge = low.cutLeft(bh * 1.5f, dp(6)).centered(bh * 1.5f, bh);
  dl->AddRectFilled(badge.min(), badge.max(), rgba(studioView ? 0x3E8FC8FFu : 0xE8B33AFFu),
                    bh * 0.5f);
  const pf::ui::Text& lvl = studioView ? menu->studioLvlText : stats->lvlText;
  label("★" + shown(lvl), badge,
        {.sizeDp = 13, .color = kNightDeep, .align = 1, .valign = 1, .bold = true, .wrap = false});
  if (!studioView && stats->lvlBar.visible())
    bar(low.centered(low.w, dp(8)), stats->lvlBar.fill, 0xE8B33AFF);
}

// Energy: the value, the trend arrow on its side, the bar; then the paid rest.
void energy(Rect r) {
  const pf::PlayerStats* stats = pf::PlayerStats::get();
  if (!stats) return;
  ImDrawList* dl = drawList();
  if (stats->restButton.visible()) {
    Rect b = r.cutRight(r.h, dp(6));
    ButtonOpts ro{kWarn, kWhite, 12, 15, "🍔", {}};
    ro.showPrice = false;
    ro.tip = stats->restButton.interactable ? std::string_view() : stats->restButton.refusal;
    button(stats->restButton, b, ro);
    if (stats->restButton.price > 0) {  // the meal's price on a tag along the button's foot
      const Rect tag{b.x - dp(4), b.bottom() - dp(8), b.w + dp(8), dp(14)};
      dl->AddRectFilled(tag.min(), tag.max(), rgba(0x1B2036E8), dp(7));
      label(priceCaption(stats->restButton.price), tag,
            {.sizeDp = 10,
             .color = 0xFFE08AFF,
             .align = 1,
             .valign = 1,
             .bold = true,
             .wrap = false});
    }
    if (stats->restIndicator.visible()) {
      // A beating dot: rest is on offer.
      const float pulse = 0.5f + 0.5f * static_cast<float>(std::sin(uiTime() * 5.0));
      dl->AddCircleFilled(ImVec2(b.right() - dp(4), b.y + dp(4)), dp(4.5f + 1.5f * pulse),
                          rgba(kDanger), 16);
    }
  }
  const float e = stats->energyBar.fill;
  const std::uint32_t color = e > 0.5f ? 0x5CCB6AFF : e > 0.25f ? 0xE8B33AFF : 0xE0534AFF;
  Rect top = r.top(r.h * 0.55f), low = r.bottomPart(r.h * 0.45f);
  const float g = top.h * 0.8f;
  glyph("⚡", top.cutLeft(g, dp(4)).centered(g, g));
  std::string value = shown(stats->energyText);
  if (stats->energyArrow.visible() && !stats->energyArrow.text.empty()) {
    // The arrow sits on the side the energy moves to: left while it drains.
    const char* arrow = stats->energyArrowLeft ? "◀" : "▶";
    const std::string tinted =
        std::string(stats->energyArrowLeft ? "<color=#FF8A80>" : "<color=#8CE99A>") + arrow +
        "</color>";
    value = stats->energyArrowLeft ? tinted + " " + value : value + " " + tinted;
  }
  label(value, top, {.sizeDp = 15, .color = kWhite, .valign = 1, .bold = true, .wrap = false});
  if (stats->energyBar.visible()) bar(low.centered(low.w, dp(8)), e, color);
}

void pause(Rect r) {
  const pf::MenuManager* menu = pf::MenuManager::get();
  if (!menu) return;
  const bool paused = menu->pauseIndicator.visible();
  button(menu->pauseButton, r,
         ButtonOpts{paused ? kWarn : 0x4C5A9AFF, kWhite, 12, 15, nullptr, " "});
  if (!menu->pauseButton.visible()) return;
  // The mark shows the state: bars while running, a play triangle while paused.
  ImDrawList* dl = drawList();
  const Rect m = r.centered(r.h * 0.46f, r.h * 0.46f);
  if (paused) {
    dl->AddTriangleFilled(ImVec2(m.x + m.w * 0.15f, m.y), ImVec2(m.right(), m.center().y),
                          ImVec2(m.x + m.w * 0.15f, m.bottom()), rgba(kWhite));
  } else if (menu->pauseIndicatorRun.visible()) {
    Icons::drawShape(dl, Shape::Pause, m.min(), m.max(), kWhite);
  }
}

// The game speed beside the pause: its caption is the speed, a press asks for the next one.
void speed(Rect r) {
  const pf::MenuManager* menu = pf::MenuManager::get();
  if (!menu || !menu->speedButton.visible()) return;
  const bool fast = pf::PlayerSettings::instance().values().gameSpeed > 1;
  ButtonOpts o{fast ? 0x2E8B6EFFu : 0x4C5A9AFFu, kWhite, 12, 14, nullptr, {}};
  o.tip = pf::L().ComfortTexts.SpeedTip;
  button(menu->speedButton, r, o);
}

}  // namespace

float topBarHeight() { return dp(kPad * 2 + kRow1 + kGap + kRow2); }

void drawTopBar(Rect r) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(kBar), dp(18), ImDrawFlags_RoundCornersBottom);
  Rect in = r.inset(dp(10), dp(kPad));
  balances(in.cutTop(dp(kRow1), dp(kGap)));
  Rect row = in.cutTop(dp(kRow2));
  pause(row.cutRight(dp(kRow2), dp(8)));
  speed(row.cutRight(dp(kRow2), dp(8)));
  const float energyW = std::min(dp(150), row.w * 0.42f);
  energy(row.cutRight(energyW, dp(12)));
  player(row);
}

}  // namespace pfapp

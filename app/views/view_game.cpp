// The game screen: the top bar, the flat in the middle with the information column and the work
// panel over it, the bar of panel buttons below; then the sheets, panels and cards over them.
#include <algorithm>
#include <cmath>

#include "events/push_sent.h"
#include "player/player_stats.h"
#include "production/concept_game.h"
#include "production/mini_game.h"
#include "production/mini_indi.h"
#include "render/icons.h"
#include "ui/menu_manager.h"
#include "ui/tutors.h"
#include "views/view_shell.h"

namespace pfapp {

namespace {

using namespace palette;

// The six panel buttons in bar order, then the flat/studio switch; the seventh slot is the back
// control while a panel is open.
constexpr const char* kBarGlyphs[pf::MenuManager::kBarCount] = {"💼", "📚", "🛒", "🏆", "🎮", "🏢"};
constexpr std::uint32_t kBarFills[pf::MenuManager::kBarCount] = {
    0x3E6FB0FF, 0x6A4EC8FF, 0x2E8E6AFF, 0xC8902EFF, 0xC8503EFF, 0x2F8FA8FF};

bool anyPanelOpen(const pf::MenuManager& m) {
  for (const auto& [name, open] : m.barAnimator.bools)
    if (open) return true;
  return false;
}

void panelBar(Rect r) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(kBar), dp(18), ImDrawFlags_RoundCornersTop);
  const pf::MenuManager* menu = pf::MenuManager::get();
  if (!menu) return;
  Rect in = r.inset(dp(8), dp(10));
  constexpr int kSlots = pf::MenuManager::kBarCount + 1;
  const float gap = dp(6);
  const float slot = std::min(in.h, (in.w - gap * (kSlots - 1)) / kSlots);
  const Rect row = in.centered(slot * kSlots + gap * (kSlots - 1), slot);
  for (int i = 0; i < pf::MenuManager::kBarCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Rect c = row.column(i, kSlots, gap);
    const auto open = menu->barAnimator.bools.find(pf::MenuManager::kBarParam[i]);
    const bool lit = open != menu->barAnimator.bools.end() && open->second;
    if (lit) {  // the open panel's button stands up out of the bar
      dl->AddRectFilled(ImVec2(c.x - dp(3), c.y - dp(3)),
                        ImVec2(c.right() + dp(3), c.bottom() + dp(3)), rgba(0xFFFFFFE0), dp(14));
    }
    button(menu->barButtons[k], lit ? c.offset(0, -dp(2)) : c,
           ButtonOpts{lit ? kBarFills[i] : mix(kBarFills[i], kNight, 0.45f),
                      kWhite,
                      12,
                      15,
                      kBarGlyphs[i],
                      {}});
    if (i == pf::MenuManager::Creat && menu->creatLock.visible()) {
      const Rect lock{c.right() - c.w * 0.42f, c.y - c.w * 0.08f, c.w * 0.46f, c.w * 0.46f};
      dl->AddCircleFilled(lock.center(), lock.w * 0.55f, rgba(kNightDeep), 20);
      glyph("🔒", lock.inset(lock.w * 0.12f));
    }
    if (i == pf::MenuManager::Creat && menu->creatReady.visible()) {
      // The game can be released: a green tag over the development button says so.
      const TextOpts o{
          .sizeDp = 10, .color = kWhite, .align = 1, .valign = 1, .bold = true, .wrap = false};
      const float w = std::max(c.w, textWidth(menu->creatReady.text, o) + dp(10));
      const Rect tag{c.center().x - w * 0.5f, c.y - dp(12), w, dp(16)};
      dl->AddRectFilled(tag.min(), tag.max(), rgba(kAccent), dp(8));
      text(menu->creatReady, tag, o);
    }
  }
  const Rect last = row.column(kSlots - 1, kSlots, gap);
  if (anyPanelOpen(*menu) && menu->backButton.visible())
    button(menu->backButton, last, ButtonOpts{0x5A6275FF, kWhite, 12, 22, nullptr, "✕"});
  else
    button(menu->studioButton, last,
           ButtonOpts{0x4C5A9AFF, kWhite, 12, 15, menu->isStudio ? "🏠" : "🏙️", {}});
}

// The joke line along the top of the middle.
float jokeLine(Rect middle) {
  const pf::PushSent* push = pf::PushSent::get();
  if (!push || !push->jokeLine.visible() || push->jokeLine.text.empty()) return 0;
  const TextOpts o{.sizeDp = 12, .color = 0xF2F4FAFF};
  const Rect strip = middle.inset(dp(8), 0).top(0);
  const float h = std::min(textHeight(push->jokeLine.text, strip.w - dp(40), o), dp(32)) + dp(10);
  const Rect box{strip.x, middle.y + dp(6), strip.w, h};
  drawList()->AddRectFilled(box.min(), box.max(), rgba(0x151931A8), dp(10));
  Rect in = box.inset(dp(8), dp(5));
  glyph("💬", in.cutLeft(dp(18), dp(6)).centered(dp(16), dp(16)));
  drawList()->PushClipRect(in.min(), in.max(), true);
  text(push->jokeLine, in, o);
  drawList()->PopClipRect();
  return box.bottom() - middle.y + dp(6);
}

// The flat/studio switch's overlay: it darkens and clears again over the clip's length.
void changeOverlay(Rect middle) {
  const pf::MenuManager* menu = pf::MenuManager::get();
  static double shownAt = -1;
  if (!menu || !menu->changePanel.visible()) {
    shownAt = -1;
    return;
  }
  if (shownAt < 0) shownAt = uiTime();
  const float t = static_cast<float>(uiTime() - shownAt);
  const float a = std::clamp(1.0f - std::fabs(t - 0.5f) * 2.0f, 0.0f, 1.0f);
  drawList()->AddRectFilled(middle.min(), middle.max(), rgba(fade(kNightDeep, a)));
}

// A card or a full-screen panel lies over the main screen: its layers only show, so that a press
// on the card never reaches a button under it.

// While the clock stands, the room says so: a pause mark over the middle.
void pausedMark(Rect middle) {
  const pf::MenuManager* menu = pf::MenuManager::get();
  if (!menu || !menu->pauseIndicator.visible()) return;
  ImDrawList* dl = drawList();
  dl->AddRectFilled(middle.min(), middle.max(), rgba(0x15193140));
  const Rect mark = middle.centered(dp(84), dp(84));
  dl->AddCircleFilled(mark.center(), mark.w * 0.5f, rgba(0x151931B0), 40);
  Icons::drawShape(dl, Shape::Pause, mark.inset(dp(22)).min(), mark.inset(dp(22)).max(),
                   menu->pauseIndicator.color);
}

GameLayout g_layout;

}  // namespace

const GameLayout& gameLayout() { return g_layout; }

void drawGame() {
  GameLayout& L = g_layout;
  L.screen = screenRect();
  Rect page = L.screen;
  L.top = page.cutTop(topBarHeight());
  L.bar = page.cutBottom(std::clamp(page.h * 0.11f, dp(72), dp(96)));
  L.middle = page;
  // The room covers the middle whole: the night backdrop only under the two bars, not a third
  // full-screen layer for a software renderer to fill every frame.
  backdrop(L.top, 0x1B1F38FF, mix(0x1B1F38FF, kNightDeep, L.top.h / L.screen.h));
  backdrop(L.bar, mix(0x1B1F38FF, kNightDeep, L.bar.y / L.screen.h), kNightDeep);

  // ImGui gives a press to the first control drawn under the pointer, so every layer takes
  // presses only while nothing drawn after it covers it.
  const bool wasBlocked = inputBlocked();
  const bool covered = wasBlocked || mainScreenCovered();
  bool sheet = false;
  if (const pf::MenuManager* menu = pf::MenuManager::get())
    for (const auto& p : menu->barPanels) sheet = sheet || p.visible();
  blockInput(covered || sheet);
  L.figure = drawFlat(L.middle);
  const float joke = jokeLine(L.middle);
  Rect mid = L.middle.inset(dp(8), dp(8));
  L.work = mid.cutBottom(dp(86), dp(8));
  // In the studio the cards start under the studio's sign (40 dp down, 30 dp tall), never on it.
  const pf::MenuManager* shell = pf::MenuManager::get();
  const float sign = shell && shell->isStudio && shell->studioScreen.visible() ? dp(74) : 0;
  mid.cutTop(std::max({0.0f, joke - dp(8), sign - dp(8)}));
  L.column = mid.leftPart(std::min(mid.w * 0.46f, dp(210)));

  drawWorkBalls(L.figure);
  drawWorkPanel(L.work);
  const float sales = drawSalesPanels(L.column);
  Rect sms = L.column;
  sms.cutTop(sales);
  drawSms(sms);
  changeOverlay(L.middle);
  pausedMark(L.middle);
  blockInput(covered);
  drawTopBar(L.top);
  panelBar(L.bar);

  drawJobsPanel(L.middle);
  drawKnowledgePanel(L.middle);
  drawShopPanel(L.middle);
  drawAchievementsPanel(L.middle);
  drawReleasePanel(L.middle);
  drawStudioPanel(L.middle);

  blockInput(wasBlocked || messageOnTop());
  drawConcept();
  drawStageSetup();
  drawMiniGame();
  drawStatsPanel();
  drawMessageLog();
  drawPlayerPanels();
  drawPlatformScreen();
  blockInput(wasBlocked || newsOnTop() || cardViewOnTop());
  drawReviewCard();
  blockInput(wasBlocked || newsOnTop());
  drawCardView();
  blockInput(wasBlocked || confirmOnTop());
  drawNews();
  drawEpilogue();
  drawTutorial();
  blockInput(wasBlocked);
  drawConfirmation();
  drawCelebration();
  drawSponsorCard();
}

}  // namespace pfapp

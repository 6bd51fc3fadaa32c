// The shop panel: a small phone browser over the middle of the screen. The address bar, the back
// control and the tab strip are ShopBrowser's; each tab's page draws what its pools show.
#include <algorithm>

#include "events/push_sent.h"
#include "shop/agency_pages.h"
#include "shop/shop_browser.h"
#include "shop/shop_script.h"
#include "ui/menu_manager.h"
#include "ui/tutors.h"
#include "views/view_shop_parts.h"

namespace pfapp {

namespace {

using namespace palette;

// The tab strip's pictures, by tab number (there is no tab 5).
constexpr const char* kTabGlyphs[7] = {"🏠", "🖥️", "🎮", "📚", "💬", nullptr, "🃏"};

// A news card or a tutorial covers the screen: the browser under it only shows.
void addressBar(const pf::ShopBrowser& m, Rect r) {
  ImDrawList* dl = drawList();
  button(m.shopBack, r.cutLeft(dp(48), dp(8)),
         {.fill = 0x3A4380FF, .roundingDp = 12, .textDp = 18, .glyph = "⬅️"});
  dl->AddRectFilled(r.min(), r.max(), rgba(0xECEFF5FF), r.h * 0.5f);
  Rect in = r.inset(dp(12), 0);
  glyph("🔒", in.cutLeft(dp(18), dp(8)).centered(dp(18), dp(18)));
  dl->PushClipRect(in.min(), in.max(), true);
  text(m.shopAddress, in, {.sizeDp = 14, .color = kInkSoft, .valign = 1, .wrap = false});
  dl->PopClipRect();
}

void tabStrip(const pf::ShopBrowser& m, Rect r) {
  int shown = 0;
  for (const auto& b : m.shopTabButtons) shown += b.visible() ? 1 : 0;
  if (shown == 0) return;
  int col = 0;
  for (std::size_t k = 0; k < m.shopTabButtons.size(); ++k) {
    const auto& b = m.shopTabButtons[k];
    if (!b.visible()) continue;
    const bool open = m.openShopTab == static_cast<int>(k);
    Rect cell = r.column(col++, shown, dp(6));
    button(b, cell,
           {.fill = open ? kAccentBlue : 0x2E3560FFu,
            .roundingDp = 10,
            .textDp = 15,
            .glyph = kTabGlyphs[k] ? kTabGlyphs[k] : "❔"});
    if (open)  // the open tab reads as joined to the page below it
      drawList()->AddRectFilled(ImVec2(cell.x + dp(10), cell.bottom() + dp(2)),
                                ImVec2(cell.right() - dp(10), cell.bottom() + dp(5)),
                                rgba(kAccentBlue), dp(2));
  }
}

}  // namespace

void drawShopPanel(Rect sheet) {
  const auto* menu = pf::MenuManager::get();
  const auto* m = pf::ShopBrowser::get();
  if (!menu || !m || !menu->ShopB || !menu->barPanels[pf::MenuManager::Shop].visible()) return;
  const auto* s = pf::ShopScript::get();

  Rect frame = sheet.inset(dp(6), dp(6));
  card(frame, 0x161A33FF, 18);
  Rect in = frame.inset(dp(8), dp(8));
  addressBar(*m, in.cutTop(dp(40), dp(8)));
  tabStrip(*m, in.cutTop(dp(44), dp(8)));
  drawList()->AddRectFilled(in.min(), in.max(), rgba(shop::kPage), dp(14));

  if (m->shopPages[0].visible()) shop::homePage(*m, in);
  if (m->shopPages[1].visible()) shop::hardwarePage(*m, s, in);
  if (m->shopPages[2].visible()) shop::devicesPage(*m, s, in);
  if (m->shopPages[3].visible() && s) shop::booksPage(*s, in);
  if (m->shopPages[4].visible()) shop::forumPage(*m, in);
  if (m->shopPages[6].visible() && s) shop::agencyPage(pf::AgencyPages::instance(), *s, in);
}

}  // namespace pfapp

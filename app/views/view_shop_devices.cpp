// Tab 2, the console and phone store: its index page with the two departments, then the goods
// of one of them (only those already on the market are shown by the store).
#include <string>

#include "shop/shop_browser.h"
#include "shop/shop_script.h"
#include "views/view_shop_parts.h"

namespace pfapp::shop {

namespace {

using namespace palette;

constexpr const char* kDepartmentGlyphs[2] = {"🎮", "📱"};

void storeIndex(const pf::ShopBrowser& m, Rect page) {
  Rect in = page.inset(dp(12));
  const float tileH = std::min(dp(200), in.h);
  Rect row = in.top(tileH);
  for (std::size_t i = 0; i < m.ividelButtons.size(); ++i)
    button(m.ividelButtons[i], row.column(static_cast<int>(i), 2, dp(12)),
           {.fill = i == 0 ? 0x3B3F8CFFu : 0x2E6B6BFFu,
            .roundingDp = 18,
            .textDp = 44,
            .glyph = kDepartmentGlyphs[i]});
}

}  // namespace

void devicesPage(const pf::ShopBrowser& m, const pf::ShopScript* s, Rect page) {
  if (m.deviceStorePages[0].visible()) storeIndex(m, page);
  if (!s || !m.deviceStorePages[1].visible()) return;
  std::vector<Good> goods;
  for (const pf::IvidelBlock& b : s->PoolBlockIvidel)
    if (b.block.visible())
      goods.push_back({&b.NameIvidelTE, &b.InfIvidelTE, nullptr, &b.PriceIvidelTE, &b.BuyIvidelTE,
                       &b.ImgBlockIvidel, nullptr, &b.button});
  const int dept = m.openDeviceStorePage;
  const std::string id = "shop_store_" + std::to_string(dept);
  goodsList(id.c_str(), page, goods, dp(40), [dept](Rect r) {
    if (dept == 1 || dept == 2)
      glyph(kDepartmentGlyphs[dept - 1], r.leftPart(r.h).centered(r.h * 0.9f, r.h * 0.9f));
  });
}

}  // namespace pfapp::shop

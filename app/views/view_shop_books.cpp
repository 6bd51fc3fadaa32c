// Tab 3, the literature page: the books the player may study, each press one research point,
// with the points left to spend above the list.
#include "shop/shop_script.h"
#include "state/lang_manager.h"
#include "views/view_shop_parts.h"

namespace pfapp::shop {

void booksPage(const pf::ShopScript& s, Rect page) {
  std::vector<Good> goods;
  for (const pf::LitraBlock& b : s.PoolBlockLitra)
    if (b.block.visible())
      goods.push_back({&b.NameLitraTE, &b.InfLitraTE, nullptr, nullptr, &b.BuyLitraTE, &b.picture,
                       &b.progress, &b.button});
  goodsList("shop_books", page, goods, s.researchBooks.visible() ? dp(36) : 0, [&s](Rect r) {
    if (s.researchBooks.text.empty()) return;
    // The research points as a pill at the right, where the study buttons line up below.
    const float w =
        textWidth(s.researchBooks.text, {.sizeDp = 17, .bold = true}) + dp(12 + 22 + 6 + 12);
    Rect pill = r.rightPart(w);
    drawList()->AddRectFilled(pill.min(), pill.max(), rgba(0x3A4380FF), pill.h * 0.5f);
    Rect in = pill.inset(dp(12), 0);
    glyph("🔬", in.cutLeft(dp(22), dp(6)).centered(dp(22), dp(22)));
    tooltip(pill, pf::L().HelpTexts.researchPointsText);
    text(s.researchBooks, in, {17, palette::kWhite, 0, 1, true, false, false});
  });
}

}  // namespace pfapp::shop

// Tab 1, the parts shop: the list of the six categories, then a category's goods with their
// characteristics and the buy / equip button.
#include <algorithm>
#include <array>
#include <string>

#include "render/icons.h"
#include "shop/shop_browser.h"
#include "shop/shop_script.h"
#include "views/view_shop_parts.h"

namespace pfapp::shop {

namespace {

using namespace palette;

// The picture on each category's button: the best part of the category's set.
struct CategoryPicture {
  const char* set;
  int sprite;
};
// Indexed with the same i as m.avitoButtons, so the entries must follow the order of the buttons
// and there must be one for each button.
constexpr CategoryPicture kCategoryPictures[6] = {
    {"cpu", 10}, {"motherboard", 4}, {"gpu", 8}, {"memory", 3}, {"case", 6}, {"monitor", 3}};

void categoryList(const pf::ShopBrowser& m, Rect page) {
  const float rowH = dp(62), gap = dp(10);
  // One gap above the rows and one below each: six buttons give 10 + 6 * 72 = 442 dp. Hidden
  // buttons count here but take no row in the loop, so the visible ones close up and the spare
  // height stays at the bottom.
  const float total = gap + static_cast<float>(m.avitoButtons.size()) * (rowH + gap);
  Scroll scroll("shop_parts", page, total);
  Rect col{page.x + dp(10), scroll.top() + gap, page.w - dp(20), total};
  for (std::size_t i = 0; i < m.avitoButtons.size(); ++i) {
    const pf::ui::Button& b = m.avitoButtons[i];
    if (!b.visible()) continue;
    Rect row = col.cutTop(rowH, gap);
    button(b, row, {.fill = kBlock, .roundingDp = 14, .textDp = 17});
    const Rect pic = row.leftPart(rowH).inset(dp(10));
    if (const Icon* icon = iconFor(kCategoryPictures[i].set, kCategoryPictures[i].sprite))
      Icons::instance().drawIcon(drawList(), *icon, pic.min(), pic.max());
    // A chevron: the row opens a page.
    const Rect mark = row.rightPart(dp(34)).centered(dp(8), dp(16));
    drawList()->AddPolyline(std::array<ImVec2, 3>{mark.min(), ImVec2(mark.right(), mark.center().y),
                                                  ImVec2(mark.x, mark.bottom())}
                                .data(),
                            3, rgba(kSoft), 0, std::max(1.5f, dp(2.5f)));
  }
}

}  // namespace

void hardwarePage(const pf::ShopBrowser& m, const pf::ShopScript* s, Rect page) {
  if (m.hardwarePages[0].visible()) categoryList(m, page);
  if (!s || !m.hardwarePages[1].visible()) return;
  // The goods hold pointers into the script's blocks, so the list is built for this call and must
  // not outlive them.
  std::vector<Good> goods;
  for (const pf::ShopBlock& b : s->PoolBlock)
    if (b.block.visible())
      goods.push_back(
          {&b.NameTE, &b.InfTE, &b.HarTE, &b.PriceTE, &b.BuyTE, &b.ImgBlock, nullptr, &b.button});
  // The open category is part of the id, so its list does not share a scroll id with another
  // category or with the category list itself.
  const std::string id = "shop_parts_" + std::to_string(m.openHardwareCategory);
  goodsList(id.c_str(), page, goods, s->PanelName.visible() ? dp(34) : 0, [s](Rect r) {
    text(s->PanelName, r, {.sizeDp = 21, .color = kWhite, .valign = 1, .bold = true});
  });
}

}  // namespace pfapp::shop

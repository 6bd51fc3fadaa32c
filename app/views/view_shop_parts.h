// The shop panel's pages. view_shop.cpp draws the browser (address bar, back control, tabs) and
// hands the page area to the page of the open tab; the pages share the goods card below.
//
//   view_shop_home.cpp      tab 0, the home page with the trends; tab 4, the forum
//   view_shop_hardware.cpp  tab 1, the parts shop: category list and a category's goods
//   view_shop_devices.cpp   tab 2, the console and phone store
//   view_shop_books.cpp     tab 3, the literature page
//   view_shop_agency.cpp    tab 6, the recruiting agency: its three pages, the order, the countdown
//   view_shop_goods.cpp     one good as a card, lists of them, the page's scrolling
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "views/views.h"

namespace pf {
class AgencyPages;
class ShopBrowser;
class ShopScript;
}  // namespace pf

namespace pfapp::shop {

// The browser's pages are dark web pages, so the colour tags of the game's texts stay legible.
inline constexpr std::uint32_t kPage = 0x1E2342FF;
inline constexpr std::uint32_t kBlock = 0x2B3259FF;
inline constexpr std::uint32_t kBlockEdge = 0x3C4475FF;
inline constexpr std::uint32_t kSoft = 0xB9C0DCFF;  // descriptions
inline constexpr std::uint32_t kPrice = 0x8EE3B0FF;

void homePage(const pf::ShopBrowser& m, Rect page);
void forumPage(const pf::ShopBrowser& m, Rect page);
void hardwarePage(const pf::ShopBrowser& m, const pf::ShopScript* s, Rect page);
void devicesPage(const pf::ShopBrowser& m, const pf::ShopScript* s, Rect page);
void booksPage(const pf::ShopScript& s, Rect page);
void agencyPage(const pf::AgencyPages& m, const pf::ShopScript& s, Rect page);

// One good of a pool, by the widgets its block holds; a null member is not part of that pool.
struct Good {
  const pf::ui::Text* name = nullptr;
  const pf::ui::Text* inf = nullptr;
  const pf::ui::Text* har = nullptr;  // characteristics (parts only)
  const pf::ui::Text* price = nullptr;
  const pf::ui::Text* caption = nullptr;  // the state the button shows
  const pf::ui::Image* picture = nullptr;
  const pf::ui::Image* progress = nullptr;  // study progress (books only)
  const pf::ui::Button* button = nullptr;
};

float goodHeight(const Good& g, float width);
void drawGood(const Good& g, Rect r);

// A page region that scrolls when its content is taller than it, for the length of a scope.
class Scroll {
 public:
  Scroll(const char* id, Rect r, float contentH);
  ~Scroll();
  Scroll(const Scroll&) = delete;
  Scroll& operator=(const Scroll&) = delete;
  float top() const { return top_; }  // y of the content's top edge

 private:
  ClipScroll clip_;
  float top_ = 0;
};

// The goods in a scrolling list, under a header `headerH` tall that `header` draws (if any).
void goodsList(const char* id, Rect page, const std::vector<Good>& goods, float headerH = 0,
               const std::function<void(Rect)>& header = {});

}  // namespace pfapp::shop

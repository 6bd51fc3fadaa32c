// The shop panel's web browser: its tabs, the parts shop's categories, the device store's pages,
// the back control, the address bar, the home page's trend pictures and the forum's front page.
// The goods on the pages are ShopScript's. The names are the main screen's
// ("MenuManager.SelectVkladka").
#pragma once

#include <array>
#include <cstddef>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

class ShopBrowser {
 public:
  explicit ShopBrowser(const ui::Panel* shopPanel);
  ~ShopBrowser();
  static ShopBrowser& instance();
  static ShopBrowser* get();

  void selectShopTab(int k);               // tab k: its page, the address bar, the tab's action
  void shopBackPressed();                  // the back control
  void selectHardwareCategory(int k);      // hardware: 0 the category list, 1..6 a category
  void selectDeviceStorePage(int k);       // device store: 0 the index page, 1 consoles, 2 phones
  void UpdateTrend();                      // the home page's three trend themes
  int openShopTab = 0;                     // open tab (not stored)
  int openHardwareCategory = 0;            // open hardware category
  int openDeviceStorePage = 0;             // open store page
  std::array<ui::Panel, 7> shopPages;      // one page per tab; there is no tab 5
  std::array<ui::Panel, 2> hardwarePages;  // category list, goods page
  std::array<ui::Panel, 2> deviceStorePages;   // index page, goods page
  ui::Text shopAddress;                        // the address bar
  std::array<ui::Image, 3> TrendImg;           // "theme" pictures of the trends
  std::array<ui::Button, 7> shopTabButtons;    // selectShopTab(k); none for tab 5
  static constexpr std::size_t kCardsTab = 6;  // the hiring agency, pressable only with a studio
  std::array<ui::Button, 6> avitoButtons;      // selectHardwareCategory(1..6)
  std::array<ui::Button, 2> ividelButtons;     // selectDeviceStorePage(1..2)
  ui::Button shopBack;                         // shopBackPressed
  std::array<ui::Text, 4> forumPage;           // tab 4: a static forum front page

 private:
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

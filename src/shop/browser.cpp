// The in-game web browser of the shop panel: its tabs, sub-pages, back control, address bar and
// the home page with the day's trends. The goods on the pages are ShopScript's.
#include <cassert>
#include <string>

#include "engine/engine.h"
#include "shop/agency_pages.h"
#include "shop/shop_browser.h"
#include "shop/shop_script.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {

// Addresses of the tabs that are not shops with sub-pages; tabs 1 and 2 read the shop table,
// and the home page is named in the player's language.
// chosen: made-up addresses that say what each page sells, so the bar reads as a real browser's.
const std::string& homeAddress() { return L().PlayTexts.HomePage; }
constexpr const char* kBooksAddress = "www.pagecorner.books";
constexpr const char* kForumAddress = "www.devkitchen.forum";
constexpr const char* kCardsAddress = "www.codehunt.work";
constexpr int kNoTab = 5;  // the pages are numbered as the tabs, and tab 5 was never built

bool validTab(int k) { return k >= 0 && k < 7 && k != kNoTab; }

// Entry `page` of the shop-address row `row`, or nullptr when the table has no such entry.
const char* addressOf(int row, int page) {
  if (row < 0 || row >= 2 || page < 0 || page >= ToolBox::kShopAddressCount[row]) return nullptr;
  return ToolBox::shopAddresses[static_cast<std::size_t>(row)][static_cast<std::size_t>(page)];
}

// The static page of tab 4: the front page of a game developers' forum.
// The category buttons of the parts shop carry the categories' titles.
constexpr std::string Lang::*kCategoryTitles[6] = {&Lang::cpuTE,    &Lang::motherBoardTE,
                                                   &Lang::gpuTE,    &Lang::operaTE,
                                                   &Lang::corpusTE, &Lang::moniTE};

ShopBrowser* g_browser = nullptr;

}  // namespace

ShopBrowser& ShopBrowser::instance() {
  assert(g_browser);
  return *g_browser;
}
ShopBrowser* ShopBrowser::get() { return g_browser; }

ShopBrowser::~ShopBrowser() {
  if (g_browser == this) g_browser = nullptr;
}

ShopBrowser::ShopBrowser(const ui::Panel* shop) {
  g_browser = this;
  for (auto& p : shopPages) p.parent = shop, p.active = false;
  shopPages[0].active = true;
  for (auto& p : hardwarePages) p.parent = &shopPages[1];
  for (auto& p : deviceStorePages) p.parent = &shopPages[2];
  hardwarePages[0].active = deviceStorePages[0].active = true;
  hardwarePages[1].active = deviceStorePages[1].active = false;
  shopAddress.parent = shop;
  shopAddress.text = homeAddress();
  shopBack.parent = shop;
  shopBack.op = "MenuManager.CloseVkladkiShop";
  for (auto& img : TrendImg) img.parent = &shopPages[0], img.set = "theme";
  for (std::size_t i = 0; i < shopTabButtons.size(); ++i) {
    auto& b = shopTabButtons[i];
    b.parent = shop;
    b.op = "MenuManager.SelectVkladka";
    b.args = {std::to_string(i)};
    b.active = validTab(static_cast<int>(i));
  }
  for (std::size_t i = 0; i < avitoButtons.size(); ++i) {
    avitoButtons[i].parent = &hardwarePages[0];
    avitoButtons[i].op = "MenuManager.SelectVkladkaAvito";
    avitoButtons[i].args = {std::to_string(i + 1)};
  }
  for (std::size_t i = 0; i < ividelButtons.size(); ++i) {
    ividelButtons[i].parent = &deviceStorePages[0];
    ividelButtons[i].op = "MenuManager.SelectVkladkaIvidel";
    ividelButtons[i].args = {std::to_string(i + 1)};
  }
  for (std::size_t i = 0; i < forumPage.size(); ++i)
    forumPage[i].parent = &shopPages[4],
    forumPage[i].text = textAt(L().ForumPage, static_cast<int>(i));

  table_.field("CloseVkladka", openShopTab)
      .field("CloseVkladkaAvito", openHardwareCategory)
      .field("CloseVkladkaIvidel", openDeviceStorePage)
      .widget("shopAddress", shopAddress)
      .widget("shopBack", shopBack)
      .widgets("ShopVkladki", shopPages)
      .widgets("ShopVkladkiAvito", hardwarePages)
      .widgets("ShopVkladkiIvidel", deviceStorePages)
      .widgets("TrendImg", TrendImg)
      .widgets("shopTabButtons", shopTabButtons)
      .widgets("avitoButtons", avitoButtons)
      .widgets("ividelButtons", ividelButtons)
      .widgets("forumPage", forumPage);

  auto& e = Engine::instance();
  opsToken_ =
      OpsScope(e.ops)
          .add("MenuManager.SelectVkladka", [this](int k) { selectShopTab(k); })
          .add("MenuManager.CloseVkladkiShop", [this] { shopBackPressed(); })
          .add("MenuManager.SelectVkladkaAvito", [this](int k) { selectHardwareCategory(k); })
          .add("MenuManager.SelectVkladkaIvidel", [this](int k) { selectDeviceStorePage(k); })
          .done();
  catalogToken_ = e.catalog.add("MenuManager", &table_);
}

void ShopBrowser::selectShopTab(int k) {
  if (!validTab(k)) return;
  if (validTab(openShopTab)) shopPages[static_cast<std::size_t>(openShopTab)].active = false;
  shopPages[static_cast<std::size_t>(k)].active = true;
  openShopTab = k;
  switch (k) {
    case 0:
      shopAddress.text = homeAddress();
      UpdateTrend();
      break;
    case 1:
      shopAddress.text = addressOf(0, 0);
      selectHardwareCategory(0);
      break;
    case 2:
      shopAddress.text = addressOf(1, 0);
      selectDeviceStorePage(0);
      break;
    case 3:
      shopAddress.text = kBooksAddress;
      if (auto* s = ShopScript::get()) s->ViewLitra();
      break;
    case 4:
      shopAddress.text = kForumAddress;
      break;
    case 6:
      shopAddress.text = kCardsAddress;
      if (auto* agency = AgencyPages::get()) agency->selectAgencyPage(0);
      break;
  }
}

void ShopBrowser::shopBackPressed() {
  if (openShopTab == 1 && openHardwareCategory > 0)
    selectHardwareCategory(0);
  else if (openShopTab == 2 && openDeviceStorePage > 0)
    selectDeviceStorePage(0);
  else
    selectShopTab(0);
}

void ShopBrowser::selectHardwareCategory(int k) {
  if (k < 0 || k > 6) return;  // the list and its six categories
  hardwarePages[0].active = k == 0;
  hardwarePages[1].active = k > 0;
  openHardwareCategory = k;
  for (std::size_t i = 0; i < avitoButtons.size(); ++i)
    avitoButtons[i].label = L().*kCategoryTitles[i];
  if (auto* s = ShopScript::get()) s->View();
  if (const char* a = addressOf(openShopTab - 1, k)) shopAddress.text = a;
}

void ShopBrowser::selectDeviceStorePage(int k) {
  if (k < 0 || k > 2) return;  // the index page, consoles, phones
  deviceStorePages[0].active = k == 0;
  deviceStorePages[1].active = k > 0;
  openDeviceStorePage = k;
  if (auto* s = ShopScript::get()) s->ViewIvidel();
  if (const char* a = addressOf(1, k)) shopAddress.text = a;
}

void ShopBrowser::UpdateTrend() {
  const Save& sv = SV();
  for (std::size_t i = 0; i < TrendImg.size(); ++i)
    TrendImg[i].sprite = i < sv.TrendId.size() ? sv.TrendId[i] + 1 : 0;  // sprite 0: no theme
}

}  // namespace pf

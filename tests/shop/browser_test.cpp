/*
 * Drives the shop browser through named operations and checks its tab, category and page numbers,
 * address bar, visible pages and trend pictures. ShopGame starts with the shop already open on the
 * home page, so most tests go straight to the tab operations. The language test builds its own
 * game and opens the shop itself. The operations act on one shared ShopBrowser, so each step
 * starts from the state the previous one left.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/media.h"
#include "shop/agency_pages.h"
#include "shop/shop_browser.h"
#include "shop/shop_fixture.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {
namespace {

using test::ShopGame;

const std::string kHome = "Главная страница";  // the home page's address in Russian

// The address bar names the home page in the player's language.
TEST(ShopBrowser, HomeAddressInEachLanguage) {
  for (const auto& [code, home] : {std::pair<std::string, std::string>{"ru_RU", kHome},
                                   std::pair<std::string, std::string>{"en_US", "Home page"}}) {
    test::TestGame g;
    // The language is stored and loaded before the career starts and the shop opens, so the
    // address is already written in it.
    g.engine.store.set("Language", code);
    LangManager::instance().LangLoad();
    g.newCareer();
    ASSERT_TRUE(g.engine.ops.call("MenuManager.ShopPanel", {}).ok);
    EXPECT_EQ(ShopBrowser::instance().shopAddress.text, home) << code;
    // Visiting tab 4 and going back writes the home address by a second path, which must use the
    // same language as opening does.
    ASSERT_TRUE(g.engine.ops.call("MenuManager.SelectVkladka", {"4"}).ok);
    ASSERT_TRUE(g.engine.ops.call("MenuManager.CloseVkladkiShop", {}).ok);
    EXPECT_EQ(ShopBrowser::instance().shopAddress.text, home) << code;
  }
}

TEST(ShopBrowser, OpensOnTheHomePageWithFreshTrendsEveryTime) {
  ShopGame s;
  auto& m = s.menu();
  EXPECT_TRUE(m.ShopB);
  EXPECT_EQ(ShopBrowser::instance().openShopTab, 0);
  EXPECT_TRUE(ShopBrowser::instance().shopPages[0].visible());
  EXPECT_EQ(ShopBrowser::instance().shopAddress.text, kHome);

  // Leaves the browser inside category 2 of tab 1, so the reopening below shows that the position
  // is reset and not kept.
  s.call("MenuManager.SelectVkladka", 1);
  s.call("MenuManager.SelectVkladkaAvito", 2);
  EXPECT_FALSE(ShopBrowser::instance().shopPages[0].visible());
  // The same operation toggles the shop: it closes an open one and opens a closed one.
  s.call("MenuManager.ShopPanel");  // close
  EXPECT_FALSE(m.ShopB);
  EXPECT_EQ(s.lastSound(), sound::kClose);

  // The trends change while the shop is closed, so reopening has to redraw them. A sprite number
  // is the trend id plus one: 3, 7 and 0 give 4, 8 and 1.
  s.g.sv().TrendId = {3, 7, 0};
  s.call("MenuManager.ShopPanel");  // reopen
  EXPECT_EQ(ShopBrowser::instance().openShopTab, 0);
  EXPECT_TRUE(ShopBrowser::instance().shopPages[0].visible());
  EXPECT_FALSE(ShopBrowser::instance().shopPages[1].visible());
  EXPECT_EQ(ShopBrowser::instance().shopAddress.text, kHome);
  EXPECT_EQ(ShopBrowser::instance().TrendImg[0].sprite, 4);
  EXPECT_EQ(ShopBrowser::instance().TrendImg[1].sprite, 8);
  EXPECT_EQ(ShopBrowser::instance().TrendImg[2].sprite, 1);
  EXPECT_EQ(ShopBrowser::instance().TrendImg[0].set, "theme");

  // Another panel closes the shop without the browser's closing sound.
  s.call("MenuManager.JobsPanel");
  EXPECT_FALSE(m.ShopB);
  EXPECT_EQ(s.lastSound(), sound::kPanel);
}

TEST(ShopBrowser, DailyTrendStepRedrawsTheHomePage) {
  ShopGame s;
  // With no delay left, the next daily step reaches the trend update while the shop stays open, so
  // the pictures must follow without a reopening.
  s.g.sv().delayTrend = 0;
  s.g.days(1);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(ShopBrowser::instance().TrendImg[i].sprite, s.g.sv().TrendId[i] + 1) << i;
}

TEST(ShopBrowser, TabsSubPagesAddressesAndBackControl) {
  ShopGame s;
  // The first index is the tab minus one, the second the category or page, with 0 for the tab's
  // own index: a[0][6] is category 6 of tab 1.
  const auto& a = ToolBox::shopAddresses;
  // Each row holds an operation and the whole state expected after it. The rows run in one
  // session, so their order matters, and a refused operation repeats the state of the row above.
  struct Step {
    const char* op;
    int arg;  // -1: no argument
    int tab, category, page;
    std::string address;
  } steps[] = {
      {"MenuManager.SelectVkladka", 1, 1, 0, 0, a[0][0]},
      {"MenuManager.SelectVkladkaAvito", 6, 1, 6, 0, a[0][6]},
      {"MenuManager.CloseVkladkiShop", -1, 1, 0, 0, a[0][0]},  // category -> category list
      {"MenuManager.CloseVkladkiShop", -1, 0, 0, 0, kHome},    // category list -> home
      {"MenuManager.SelectVkladka", 2, 2, 0, 0, a[1][0]},
      {"MenuManager.SelectVkladkaIvidel", 2, 2, 0, 2, a[1][2]},
      {"MenuManager.CloseVkladkiShop", -1, 2, 0, 0, a[1][0]},  // phones -> store index
      {"MenuManager.CloseVkladkiShop", -1, 0, 0, 0, kHome},
      {"MenuManager.SelectVkladka", 3, 3, 0, 0, "www.pagecorner.books"},
      {"MenuManager.SelectVkladka", 5, 3, 0, 0, "www.pagecorner.books"},  // no tab 5: refused
      {"MenuManager.SelectVkladka", 4, 4, 0, 0, "www.devkitchen.forum"},
      {"MenuManager.CloseVkladkiShop", -1, 0, 0, 0, kHome},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(std::string(st.op) + " " + std::to_string(st.arg));
    if (st.arg < 0)
      s.call(st.op);
    else
      s.call(st.op, st.arg);
    EXPECT_EQ(ShopBrowser::instance().openShopTab, st.tab);
    EXPECT_EQ(ShopBrowser::instance().openHardwareCategory, st.category);
    EXPECT_EQ(ShopBrowser::instance().openDeviceStorePage, st.page);
    EXPECT_EQ(ShopBrowser::instance().shopAddress.text, st.address);
    // Exactly the open tab's page may be visible, so a page left showing by an earlier step fails
    // here.
    for (int k = 0; k < 7; ++k)
      EXPECT_EQ(ShopBrowser::instance().shopPages[static_cast<std::size_t>(k)].visible(),
                k == st.tab)
          << k;
  }
  // The list and goods pages swap.
  s.call("MenuManager.SelectVkladka", 1);
  s.call("MenuManager.SelectVkladkaAvito", 3);
  EXPECT_FALSE(ShopBrowser::instance().hardwarePages[0].visible());
  EXPECT_TRUE(ShopBrowser::instance().hardwarePages[1].visible());
  // Category 0 is the list itself, so choosing it swaps the pages back without the back control.
  s.call("MenuManager.SelectVkladkaAvito", 0);
  EXPECT_TRUE(ShopBrowser::instance().hardwarePages[0].visible());
  EXPECT_FALSE(ShopBrowser::instance().hardwarePages[1].visible());
  // The category buttons are captioned with the titles their goods pages carry.
  for (int k = 1; k <= 6; ++k) {
    // Buttons count from 0 and categories from 1, so category 1 reads button 0.
    const std::string caption =
        ShopBrowser::instance().avitoButtons[static_cast<std::size_t>(k - 1)].label;
    s.call("MenuManager.SelectVkladkaAvito", k);
    // Two empty texts would pass the comparison below, so emptiness is checked separately.
    EXPECT_FALSE(caption.empty()) << k;
    EXPECT_EQ(caption, s.shop().PanelName.text) << k;
  }
}

TEST(ShopBrowser, CardsTabRunsItsPageAndStaticForumPageShowsText) {
  ShopGame s;
  auto& agency = AgencyPages::instance();
  // Moves the agency off its first page beforehand; otherwise page 0 below would not show that
  // opening tab 6 resets it.
  agency.selectAgencyPage(2);
  s.call("MenuManager.SelectVkladka", 6);
  EXPECT_EQ(agency.openAgencyPage, 0);  // the agency opens on its first page
  EXPECT_TRUE(agency.agencyPages[0].active);
  EXPECT_EQ(ShopBrowser::instance().openShopTab, 6);
  // The forum is opened straight from the agency tab, without returning home in between.
  s.call("MenuManager.SelectVkladka", 4);
  for (const auto& t : ShopBrowser::instance().forumPage) {
    EXPECT_TRUE(t.visible());
    EXPECT_FALSE(t.text.empty());
  }
}

}  // namespace
}  // namespace pf

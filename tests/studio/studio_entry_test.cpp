#include <gtest/gtest.h>

#include "events/push_sent.h"
#include "production/work_panel.h"
#include "shop/agency_pages.h"
#include "shop/shop_browser.h"
#include "shop/shop_script.h"
#include "studio/studio_fixture.h"
#include "ui/menu_manager.h"
#include "ui/tutors.h"

namespace pf {
namespace {

// Yes to the offer: the studio view opens before the studio does, its tutorial runs, and when
// it ends the studio is open with the player's figure in place.
TEST(StudioEntry, AcceptedOfferOpensTheViewAndTheTutorial) {
  test::TestGame g;
  g.newCareer("Вера");
  auto& m = MenuManager::instance();
  auto& push = PushSent::instance();
  PlayerStats::instance().Data.Money = Securelong(400000);
  ASSERT_TRUE(g.engine.ops.call("MenuManager.ChangePlace", {}).ok);
  ASSERT_EQ(push._newpaper.size(), 1u);
  EXPECT_EQ(push._newpaper.front().Idact, 1);
  g.frames(0.5f, 6);  // the offer's buttons show
  push.PressBuy(true);
  EXPECT_TRUE(m.isStudio);
  g.frames(0.5f, 4);  // the view changes behind the overlay
  EXPECT_TRUE(m.studioScreen.active);
  ASSERT_NE(Tutors::get(), nullptr);
  EXPECT_TRUE(ToolBox::pauseBool);
  EXPECT_EQ(StudioScript::instance().StudioImg.sprite, 0);  // building 0 shows meanwhile
  ASSERT_TRUE(g.engine.ops.call("Tutors.PressNameStudio", {"Тест"}).ok);
  for (int i = 0; i < 100 && Tutors::get(); ++i)
    ASSERT_TRUE(g.engine.ops.call("Tutors.NextPage_Studio", {}).ok);
  EXPECT_TRUE(g.sv().isStudio);
  EXPECT_TRUE(m.isStudio);
  EXPECT_TRUE(StudioScript::instance().GGobj.obj.visible());

  // The player's balls are mirrored over the figure while the studio view shows.
  WorkPanel::instance().addBugBall();
  EXPECT_EQ(StudioScript::instance().bugBallPoolGG[0].text.text, "+1");
  EXPECT_EQ(StudioScript::instance().bugBallPoolGG[0].anim.triggers, 1);
}

// Before the studio opens, even while its tutorial shows the studio view, the studio panel and
// the hiring agency take no press and a direct call buys nothing; once it is open they serve.
TEST(StudioEntry, StudioControlsWaitForTheStudio) {
  test::TestGame g;
  g.newCareer("Вера");
  auto& m = MenuManager::instance();
  auto& ops = g.engine.ops;
  auto& stats = PlayerStats::instance();
  auto& shop = ShopScript::instance();
  auto closed = [&](const char* when) {
    EXPECT_EQ(ops.press(m.barButtons[MenuManager::Studio]), ui::PressResult::NotInteractable)
        << when;
    m.ShopPanel();
    EXPECT_EQ(ops.press(ShopBrowser::instance().shopTabButtons[ShopBrowser::kCardsTab]),
              ui::PressResult::NotInteractable)
        << when;
    m.ShopPanel();
    stats.Data.Money = Securelong(900000);
    stats.Data.Fans = Securelong(60000);
    StudioScript::instance().ViewStudioPanel();
    EXPECT_FALSE(StudioScript::instance().StudioUpdate.active) << when;
    AgencyPages::instance().openAgencyPage = 0;
    shop.BuyCode();
    EXPECT_EQ(stats.Data.Money.value(), 900000) << when;
    EXPECT_EQ(g.sv().CardCreat.delayTime, -1) << when;
  };
  closed("no studio");

  ASSERT_TRUE(ops.call("MenuManager.ChangePlace", {}).ok);
  g.frames(0.5f, 6);
  PushSent::instance().PressBuy(true);
  g.frames(0.5f, 4);
  ASSERT_NE(Tutors::get(), nullptr);
  closed("during the studio's tutorial");

  ASSERT_TRUE(ops.call("Tutors.PressNameStudio", {"Тест"}).ok);
  for (int i = 0; i < 100 && Tutors::get(); ++i)
    ASSERT_TRUE(ops.call("Tutors.NextPage_Studio", {}).ok);
  ASSERT_TRUE(g.sv().isStudio);
  EXPECT_TRUE(m.barButtons[MenuManager::Studio].interactable);
  EXPECT_TRUE(ShopBrowser::instance().shopTabButtons[ShopBrowser::kCardsTab].interactable);
  stats.Data.Money = Securelong(900000);
  StudioScript::instance().ViewStudioPanel();
  EXPECT_TRUE(StudioScript::instance().StudioUpdate.active);
  AgencyPages::instance().openAgencyPage = 0;
  shop.BuyCode();
  EXPECT_LT(stats.Data.Money.value(), 900000);
  EXPECT_GE(g.sv().CardCreat.delayTime, 0);
}

}  // namespace
}  // namespace pf

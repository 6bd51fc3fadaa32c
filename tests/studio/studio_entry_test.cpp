#include <gtest/gtest.h>

#include "events/push_sent.h"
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
  m.PlusBag();
  EXPECT_EQ(StudioScript::instance().SharikPoolBagGG[0].text.text, "+1");
  EXPECT_EQ(StudioScript::instance().SharikPoolBagGG[0].anim.triggers, 1);
}

}  // namespace
}  // namespace pf

#include <gtest/gtest.h>

#include <set>

#include "player/player_stats.h"
#include "services/ad_manager.h"
#include "services/local_video.h"
#include "test_game.h"

namespace pf {
namespace {

using test::TestGame;

TEST(Avatar, CurrentAvatarShowsEverywhereAndItsFigureReacts) {
  TestGame g;
  g.newCareer();
  auto& ps = PlayerStats::instance();
  g.sv().avatarId = 3;
  ps.VieweSpritePalyer();
  for (const auto& pic : ps.avatarPictures) EXPECT_EQ(pic.sprite, 3);
  for (int i = 0; i < PlayerStats::kAvatarCount; ++i)
    EXPECT_EQ(ps.playerFigures[static_cast<std::size_t>(i)].active, i == 3);
  EXPECT_EQ(ps.idAvatar, 3);
  std::set<std::string> triggers;
  for (int i = 0; i < 60; ++i) {
    ps.AnimPlayer();
    triggers.insert(ps.figureAnimators[3].lastTrigger);
  }
  EXPECT_EQ(triggers, (std::set<std::string>{"Anim1", "Anim2", "Anim3"}));
  EXPECT_EQ(ps.figureAnimators[0].triggers, 0);
}

TEST(Avatar, ChangePanelHighlightsTheChoiceAndConfirmWaitsForAVideo) {
  TestGame g;
  g.newCareer();
  auto& ps = PlayerStats::instance();
  EXPECT_FALSE(ps.changeAvatarClose.visible());
  EXPECT_EQ(g.engine.ops.press(ps.changeAvatarOpen), ui::PressResult::Pressed);
  EXPECT_TRUE(ps.changeAvatarPanel.active);
  EXPECT_EQ(g.engine.ops.press(ps.changeAvatarClose), ui::PressResult::Pressed);
  EXPECT_FALSE(ps.changeAvatarPanel.active);
  ASSERT_TRUE(g.engine.ops.call("PlayerStats.OpenChangeAvatar", {"true"}).ok);
  EXPECT_TRUE(ps.changeAvatarPanel.active);
  EXPECT_EQ(g.engine.ops.press(ps.avatarChoices[2]), ui::PressResult::Pressed);
  EXPECT_EQ(ps.idAvatar, 2);
  for (int i = 0; i < PlayerStats::kAvatarCount; ++i)
    EXPECT_EQ(ps.avatarHighlights[static_cast<std::size_t>(i)].color,
              ps.highlightColor[i == 2 ? 1 : 0]);
  // No video ready: the change cannot be confirmed, and asking anyway shows nothing.
  LocalVideo::instance().setMode(LocalVideo::Mode::Off);
  g.frames(0.1f);  // the panel follows readiness as it changes
  EXPECT_EQ(g.engine.ops.press(ps.confirmAvatar), ui::PressResult::NotInteractable);
  EXPECT_TRUE(g.engine.ops.call("PlayerStats.ReklamaChangeAvatar", {}).ok);
  EXPECT_FALSE(AdManager::instance().showing());
  EXPECT_EQ(g.sv().avatarId, 0);

  // A video becomes ready: the confirm opens up without touching the panel; it asks for reward 1
  // and the sponsor card's end changes the avatar.
  LocalVideo::instance().setMode(LocalVideo::Mode::Auto);
  g.frames(0.1f);
  ASSERT_TRUE(ps.confirmAvatar.interactable);
  EXPECT_EQ(g.engine.ops.press(ps.confirmAvatar), ui::PressResult::Pressed);
  EXPECT_EQ(AdManager::instance().idReklama, 1);
  ASSERT_TRUE(AdManager::instance().showing());
  g.frames(0.5f, 40);  // 20 s: longer than the card runs
  EXPECT_FALSE(AdManager::instance().showing());
  EXPECT_EQ(g.sv().avatarId, 2);
  EXPECT_EQ(ps.avatarPictures[0].sprite, 2);
  EXPECT_FALSE(ps.changeAvatarPanel.active);
  ps.OpenChangeAvatar(true);
  EXPECT_FALSE(ps.confirmAvatar.interactable);  // the same avatar again
  ps.SelectAvatar(PlayerStats::kAvatarCount);   // no such avatar
  EXPECT_EQ(ps.idAvatar, 2);
}

}  // namespace
}  // namespace pf

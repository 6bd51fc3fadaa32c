// The career's epilogue: the day of the calendar's last article brings, once its news is read,
// a card that sums the career up and pauses the game; closing it lets the career go on.
#include "ui/epilogue.h"

#include <gtest/gtest.h>

#include "../market/market_fixture.h"
#include "player/player_stats.h"
#include "state/toolbox.h"
#include "test_game.h"

namespace pf {
namespace {

using test::TestGame;

void dayBeforeTheLastArticle(TestGame& g) {
  Save& s = g.sv();
  s.day = 4, s.month = 12, s.year = 17;  // the last article is dated 5 December 2017
}

TEST(Epilogue, AfterTheLastArticleTheCardSumsUpAndTheCareerGoesOn) {
  TestGame g;
  g.newCareer("Вера");
  dayBeforeTheLastArticle(g);
  Save& s = g.sv();
  s.statsPlayer.gamesReleased = 3;
  // Two still on sale; the best one's sales ended and the statistics filed it.
  s.releasedGames = {test::saleGame("Тихий лес", 6.5f), test::saleGame("Ветер", 7.0f)};
  s.statsPlayer.MediumList[0] = test::saleGame("Лунный сад", 8.4f);
  PlayerStats::instance().Data.Money = 1234567;
  PlayerStats::instance().Data.Fans = 890;
  Epilogue& ep = *Epilogue::get();
  g.frames(0.5f);
  for (int i = 0; i < 40 && s.day == 4; ++i) g.frames(0.5f);
  ASSERT_EQ(s.day, 5);
  // The article comes first; the card waits until it is read.
  EXPECT_TRUE(ep.waiting);
  EXPECT_FALSE(ep.card.visible());
  // The article, then the review request (and any offer): read, and declined.
  g.autoclose = true;
  auto& push = PushSent::instance();
  for (int i = 0; i < 200 && !ep.card.visible(); ++i) {
    g.closeReadNews();
    for (ui::Button* no : {&push.reviewClose, &push.yesNoNo, &push.buyNo})
      if (no->visible()) g.engine.ops.press(*no);
    g.frames(0.1f);
  }
  ASSERT_TRUE(ep.card.visible());
  EXPECT_TRUE(ToolBox::pauseBool);
  EXPECT_EQ(ep.lines[Epilogue::Games].text, "Выпущено игр: 3");
  EXPECT_EQ(ep.lines[Epilogue::Best].text, "Лучшая игра: «Лунный сад», оценка 8.4");
  EXPECT_EQ(ep.lines[Epilogue::Money].text, "Деньги: 1234567");
  EXPECT_EQ(ep.lines[Epilogue::Fans].text, "Фанаты: 890");
  EXPECT_EQ(ep.lines[Epilogue::Studio].text, "Студия не открыта");
  EXPECT_EQ(ep.lines[Epilogue::Boards].text, "В таблицах рекордов пока пусто");

  ASSERT_EQ(g.engine.ops.press(ep.goOnButton), ui::PressResult::Pressed);
  EXPECT_FALSE(ep.card.visible());
  EXPECT_FALSE(ToolBox::pauseBool);
  g.frames(1.0f, 6);
  EXPECT_EQ(s.day, 6);  // the career goes on
  EXPECT_FALSE(ep.card.visible());
}

TEST(Epilogue, ACareerLoadedOnThatDayIsNotShownItAgain) {
  TestGame g;
  g.newCareer();
  Save& s = g.sv();
  s.day = 5, s.month = 12, s.year = 17;
  g.frames(0.5f, 4);
  EXPECT_FALSE(Epilogue::get()->waiting);
  EXPECT_FALSE(Epilogue::get()->card.visible());
}

}  // namespace
}  // namespace pf

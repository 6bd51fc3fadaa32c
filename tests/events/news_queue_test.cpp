/*
 * Plays news and SMS through a running test game and checks what the player would see, hear and be
 * able to press. News goes into a queue whose front entry is the open panel; closing that entry
 * brings up the next, and the game's pause follows the queue. The choice buttons act on the open
 * entry, while SMS live in a separate column with their own order and lifetime. Both are reached
 * through one PushSent instance, so each case starts a new game and career before it posts.
 */
#include <gtest/gtest.h>

#include "events/push_sent.h"
#include "player/player_stats.h"
#include "player/times.h"
#include "state/toolbox.h"
#include "test_game.h"

namespace pf {
namespace {

using test::TestGame;

TEST(NewsQueue, NewsPostedTogetherOpenOneAfterTheOther) {
  struct Case {
    NewsKind secondKind;
    bool pausedBetween;
  } cases[] = {{NewsKind::Message, true},
               {NewsKind::Article, true},
               {NewsKind::CardPack, false}};  // a card pack with no card flow closes itself
  for (const auto& c : cases) {
    TestGame g;
    g.newCareer();
    auto& push = PushSent::instance();
    auto& audio = g.engine.audio;
    // Sounds are compared with this starting count, so whatever played before the first post does
    // not matter.
    const int sounds = audio.count();
    push.SetNews(NewsKind::Message, "", "первая", 0, 1, 0, 0);
    push.SetNews(c.secondKind, "", "вторая", 0, 1, 0, 0);
    // A panel that opens rings once; the one queued behind it waits for its turn.
    EXPECT_EQ(audio.count(), sounds + 1);
    EXPECT_EQ(audio.last(), "news");
    EXPECT_EQ(push.InfoSob.text, "первая");
    // The open news stays in the queue until it is closed, so both entries count here.
    EXPECT_EQ(push._newpaper.size(), 2u);
    EXPECT_TRUE(ToolBox::pauseBool);
    push.CloseNews();
    // The next panel rings as it opens; a card pack is no panel of its own.
    EXPECT_EQ(audio.count(), sounds + (c.pausedBetween ? 2 : 1)) << static_cast<int>(c.secondKind);
    EXPECT_EQ(ToolBox::pauseBool, c.pausedBetween) << static_cast<int>(c.secondKind);
    EXPECT_EQ(push.isNews, c.pausedBetween) << static_cast<int>(c.secondKind);
    // Only a second panel that stayed open needs its own close; after a card pack the first
    // CloseNews has already emptied the screen.
    if (c.pausedBetween) {
      EXPECT_TRUE(push.PanelNews[static_cast<std::size_t>(c.secondKind)].visible());
      push.CloseNews();
    }
    EXPECT_FALSE(push.isNews);
    EXPECT_FALSE(ToolBox::pauseBool);
  }
}

// With StageOn set, closing the last news hides Fons but must leave the game paused, since the
// stage panel is still up.
TEST(NewsQueue, ClosingDuringAStagePanelKeepsThePause) {
  TestGame g;
  g.newCareer();
  auto& push = PushSent::instance();
  push.StageOn = true;
  push.SetNews(NewsKind::Message, "", "сообщение", 0, 1, 0, 0);
  push.CloseNews();
  EXPECT_FALSE(push.Fons.active);
  EXPECT_TRUE(ToolBox::pauseBool);
}

TEST(NewsQueue, ButtonsShowAfterTheNewsDelay) {
  struct Case {
    NewsKind kind;
    int set;
    float delay;
  } cases[] = {{NewsKind::Article, 1, 0.5f},
               {NewsKind::Message, 1, 2.0f},
               {NewsKind::Message, 1, 0.0f},
               {NewsKind::Review, 2, 2.0f}};
  for (const auto& c : cases) {
    TestGame g;
    g.newCareer();
    auto& push = PushSent::instance();
    push.SetNews(c.kind, "", "текст", 0, c.set, c.delay, 0);
    const auto& set = push.PressNews[static_cast<std::size_t>(c.set)];
    // For a delay of 2.0 the set is still hidden at 1.95 s and visible by 2.05 s. A zero delay has
    // no hidden moment to check, so only the second half runs.
    if (c.delay > 0) {
      g.frames(c.delay - 0.05f);
      EXPECT_FALSE(set.visible()) << c.delay;
    }
    g.frames(0.1f);
    EXPECT_TRUE(set.visible()) << c.delay;
  }
}

// Action 7 belongs to none of the choices: yes, no and the yes/no set all leave the news open and
// queued.
TEST(NewsQueue, ChoiceButtonsIgnoreActionsTheyDoNotHandle) {
  TestGame g;
  g.newCareer();
  auto& push = PushSent::instance();
  push.SetNews(NewsKind::Message, "", "?", 0, 3, 0, 7);
  push.PressBuy(true);
  push.PressBuy(false);
  push.PressYesNo(true);
  EXPECT_EQ(push._newpaper.size(), 1u);
  EXPECT_TRUE(push.isNews);
}

TEST(NewsQueue, StudioOfferIsPostedOnceWithEnoughMoneyAndCanBePutOff) {
  TestGame g;
  g.newCareer("Лена");
  auto& push = PushSent::instance();
  auto& ps = PlayerStats::instance();
  // The counter is followed through the whole offer: 0 lets it come, -1 marks it as posted, and a
  // No sets it to 7.
  g.sv().delayStudioDelay = 0;
  // One short of the price posts nothing; exactly 325000 is enough.
  ps.Data.Money = 324999;
  g.days(1);
  EXPECT_FALSE(push.isNews);
  ps.Data.Money = 325000;
  g.days(1);
  ASSERT_EQ(push._newpaper.size(), 1u);
  // This refers into the queue, so it is read only before the No press closes the offer.
  const News& n = push._newpaper.front();
  EXPECT_EQ(n.IdPanel, 2);
  EXPECT_EQ(n.IdPress, 3);
  EXPECT_FLOAT_EQ(n.Time, 2.0f);
  EXPECT_EQ(n.Idact, 1);
  EXPECT_EQ(
      n.NewsTE,
      "Привет Лена!\nЯ думаю нам <color=#1A7EA7>пора расширяться</color>, я нашел нам "
      "площядку для начала деятельности, как большая студия!\n\nПриятная обстановка, полное "
      "спокойствие, хороший район!\n<color=#1A7EA7>Ты согласен подписать договор?</color>"
      // and our line of what the studio costs, now and each month
      "\n\n<color=#B23A3A>Аренда стоит 325\u00A0000 сразу, затем 4\u00A0600 в месяц за здание и "
      "зарплаты сотрудников.</color>");
  EXPECT_EQ(g.sv().delayStudioDelay, -1);
  // The buttons wait out the offer's 2-second delay, so frames must run before buyNo can be
  // pressed.
  g.frames(1.0f, 2);
  EXPECT_EQ(g.engine.ops.press(push.buyNo), ui::PressResult::Pressed);
  EXPECT_EQ(g.sv().delayStudioDelay, 7);
  EXPECT_EQ(push.smsItems.front().sms.Name, "Milo Brandt");
  EXPECT_FALSE(push.isNews);
}

TEST(Sms, LifetimeAndPlaceInTheColumn) {
  TestGame g;
  g.newCareer();
  auto& push = PushSent::instance();
  push.smsItems.clear();
  push.SetSMS("А", "первое", "", 0, 5.0f);
  push.SetSMS("", "", "", 1, 25.0f);
  push.SetSMS("Б", "второе", "<color=#30B454>+5</color>", 0, 5.0f);
  ASSERT_EQ(push.smsItems.size(), 3u);
  EXPECT_EQ(push.smsItems[0].sms.Name, "Б");  // nothing released: newest on top
  EXPECT_EQ(push.smsItems[0].texts[0].text, "<color=#30B454>+5</color>");
  EXPECT_EQ(push.smsItems[0].texts[2].text, "Б");
  EXPECT_EQ(push.smsItems[1].sms.id, 1);

  // A released game's sales panel sits under the pop-ups: new SMS go below the pop-ups.
  push.smsItems.clear();
  // A single released game, even an empty record, is enough to switch the column to the other
  // order.
  g.sv().releasedGames.resize(1);
  push.SetSMS("", "", "", 1, 25.0f);
  push.SetSMS("В", "третье", "", 0, 5.0f);
  push.SetSMS("Г", "четвёртое", "", 0, 5.0f);
  push.SetSMS("", "", "", 1, 25.0f);
  ASSERT_EQ(push.smsItems.size(), 4u);
  // Posted as pop-up, В, Г, pop-up: the second pop-up goes above both SMS, and Г lands under the
  // pop-ups but above the older В.
  EXPECT_EQ(push.smsItems[0].sms.id, 1);
  EXPECT_EQ(push.smsItems[1].sms.id, 1);
  EXPECT_EQ(push.smsItems[2].sms.Name, "Г");
  EXPECT_EQ(push.smsItems[3].sms.Name, "В");

  g.frames(5.0f);
  EXPECT_EQ(push.smsItems.size(), 4u);  // closing, not gone
  EXPECT_TRUE(push.smsItems[2].closing);
  // An expired SMS stays in the list while its closing clip plays, then leaves; the pop-ups were
  // given 25 seconds and outlast it.
  g.frames(PushSent::kCloseClip + 0.01f);
  EXPECT_EQ(push.smsItems.size(), 2u);  // the two pop-ups
}

}  // namespace
}  // namespace pf

/*
 * Plays careers over chosen calendar dates and checks what each date brings: articles and letters
 * queued in PushSent, phone messages, and goods unlocked in the save. A test either loads the day
 * before and steps over with g.days(1), or loads the date itself, because opening the game screen
 * runs that day's row too. Both ways read their results from the same save and single PushSent
 * instance. The last tests leave the calendar and repeat random draws of promotions and jokes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "events/push_sent.h"
#include "player/room_manager.h"
#include "player/times.h"
#include "production/concept_game.h"
#include "state/calendar.h"
#include "state/changes.h"
#include "state/lang_manager.h"
#include "state/toolbox.h"
#include "test_game.h"

namespace pf {
namespace {

using test::TestGame;

// A career whose game screen opens on the given date, as a saved game loads.
void loadOn(TestGame& g, int day, int month, int year,
            const std::function<void(Save&)>& more = {}) {
  Save& s = g.sv();
  // The whole save is replaced first, so nothing of an earlier career can leak into the date under
  // test.
  s = Save();
  s.Default();
  PlayerSaves::instance().sortThemes();
  s.namePlayer = "Оля";
  s.tutors[0] = true;
  s.day = day, s.month = month, s.year = year;
  s.money = 5000;
  // Runs after the standard values and before the screen opens, so a caller can override any of
  // them and the day's row already sees the change.
  if (more) more(s);
  g.session.openGame();
}

TEST(DatedEvents, EveryRowHasItsOwnValidDate) {
  std::set<std::string> keys;
  for (const char* k : PushSent::NewsTime) {
    const std::string key = k;
    ASSERT_EQ(key.size(), 6u) << key;
    // A key is day, month and year in two digits each: "130708" is 13 July 2008.
    const int day = std::stoi(key.substr(0, 2)), month = std::stoi(key.substr(2, 2)),
              year = std::stoi(key.substr(4, 2));
    ASSERT_TRUE(month >= 1 && month <= 12) << key;
    // A day the calendar never reaches would hide the row for good.
    EXPECT_TRUE(day >= 1 && day <= kMonthDays[static_cast<std::size_t>(month - 1)]) << key;
    EXPECT_TRUE(year >= 7 && year <= 17) << key;
    EXPECT_TRUE(keys.insert(key).second) << "two rows share " << key;
  }
  // Pins a row to its index. Article texts are matched to rows by index, as the next test does
  // with row 3, so a row inserted in the middle would shift every later one.
  EXPECT_STREQ(PushSent::NewsTime[26], "130708");
  // Single digits are padded: day 5 becomes "05", which keeps the key at six characters.
  EXPECT_EQ(PushSent::dateKey(5, 12, 17), "051217");
}

TEST(DatedEvents, AnArticleOnItsDayAndNothingOnOtherDays) {
  TestGame g;
  loadOn(g, 29, 3, 7);  // the day before row 3
  auto& push = PushSent::instance();
  EXPECT_FALSE(push.isNews);
  g.days(1);
  ASSERT_EQ(push._newpaper.size(), 1u);
  const News& n = push._newpaper.front();
  EXPECT_EQ(n.IdPanel, 1);
  EXPECT_EQ(n.IdPress, 1);
  EXPECT_FLOAT_EQ(n.Time, 0.5f);
  const auto& articles = L().NewsArray;
  // The texts are compared only when the loaded language has an entry for row 3.
  if (articles.size() > 3) {
    EXPECT_EQ(n.NewsZagol, articles[3].Text1);
    EXPECT_EQ(n.NewsTE, articles[3].Text2);
    EXPECT_EQ(n.IdFon, articles[3].id);
  }
  EXPECT_TRUE(ToolBox::pauseBool);
  // Just past the article's Time of 0.5, when the close button has to be showing even though the
  // game is paused.
  g.frames(0.6f);
  EXPECT_TRUE(push.closeButton.visible());
}

TEST(DatedEvents, ConsoleReleasePutsItOnSaleOpensThePlatformAndTellsTheStore) {
  TestGame g;
  g.autoclose = true;
  loadOn(g, 19, 4, 7);
  auto& push = PushSent::instance();
  int platformViews = 0, storeViews = 0;
  // The result is held in a local so that the listener stays registered while the day runs. Each
  // comparison adds 0 or 1, so a notice sent twice would show as 2.
  const auto listening = changes().listen([&](Change c) {
    platformViews += c == Change::PlatformOpened;
    storeViews += c == Change::GoodsOnSale;
  });
  // 30 lies below the 36 to 61 checked at the end, so a value in that range can only come from a
  // new draw.
  g.sv().delayProcPlatform = 30;
  g.days(1);
  EXPECT_TRUE(g.sv().unlockConsoleTime[2]);
  EXPECT_TRUE(g.sv().unlocPlatformsTime[5]);
  EXPECT_EQ(platformViews, 1);
  EXPECT_EQ(storeViews, 1);
  // Searches all messages, as the release need not be the only one that day.
  bool told = false;
  for (const auto& it : push.smsItems)
    told |= it.sms.Name == "Ividel" && it.sms.infText == "В магазине доступен новый продукт!";
  EXPECT_TRUE(told);
  // the countdown was reset that day, so the shares were drawn again at once
  EXPECT_GE(g.sv().delayProcPlatform, 36);
  EXPECT_LE(g.sv().delayProcPlatform, 61);
}

// The concept's platform page may be open on a release day: the new platform shows at once.
TEST(DatedEvents, ConsoleReleaseShowsOnTheConceptsPlatformPage) {
  TestGame g;
  g.autoclose = true;
  loadOn(g, 19, 4, 7);
  auto& block = ConceptGame::instance().PoolBlockPlatform[5];
  // The page is drawn while the platform is still locked and is not opened again, so the release
  // itself must switch the block on.
  ConceptGame::instance().ViewPlatforms();
  ASSERT_FALSE(block.block.active);
  g.days(1);
  EXPECT_TRUE(block.block.active);
  EXPECT_NE(block.license.text, "");
}

TEST(DatedEvents, EachReleaseRowSetsItsGoods) {
  struct Case {
    // Lists the indexes each date must unlock. `reset` tells whether the row also zeroes the
    // platform countdown, which not every console release does: 26 September 2014 leaves it alone.
    int day, month, year;
    std::vector<int> consoles, platforms, phones;
    bool reset;
  } cases[] = {
      {29, 6, 7, {}, {}, {1}, false},       {11, 7, 8, {}, {}, {2}, false},
      {24, 6, 10, {}, {}, {4, 5}, false},   {28, 11, 13, {4}, {7}, {}, true},
      {26, 9, 14, {5}, {8}, {}, false},     {10, 11, 16, {6}, {9}, {}, true},
      {12, 9, 17, {}, {}, {20, 21}, false}, {7, 11, 17, {7}, {10}, {}, true},
  };
  for (const auto& c : cases) {
    TestGame g;
    // Loads the date itself and steps no day, so the countdown shows the row's effect alone: 0
    // after 28 November 2013, still 30 after 29 June 2007.
    loadOn(g, c.day, c.month, c.year, [](Save& s) { s.delayProcPlatform = 30; });
    const Save& s = g.sv();
    for (int k : c.consoles)
      EXPECT_TRUE(s.unlockConsoleTime[static_cast<std::size_t>(k)]) << c.day << "." << c.month;
    for (int k : c.platforms)
      EXPECT_TRUE(s.unlocPlatformsTime[static_cast<std::size_t>(k)]) << c.day << "." << c.month;
    for (int k : c.phones)
      EXPECT_TRUE(s.unlockPhoneTime[static_cast<std::size_t>(k)]) << c.day << "." << c.month;
    EXPECT_EQ(s.delayProcPlatform, c.reset ? 0 : 30) << c.day << "." << c.month;
  }
}

TEST(DatedEvents, LoadingOnAReleaseDateRunsTheDayAgainWithoutUndoingAnything) {
  TestGame g;
  loadOn(g, 21, 4, 17, [](Save& s) {
    s.unlockPhoneTime[19] = true;  // already on sale from the first run of the day
    s.unlockPhoneTime[3] = true;
  });
  auto& push = PushSent::instance();
  EXPECT_TRUE(g.sv().unlockPhoneTime[19]);
  EXPECT_TRUE(g.sv().unlockPhoneTime[3]);
  // Phone 20 belongs to 12 September 2017, so loading 21 April must not put it on sale early.
  EXPECT_FALSE(g.sv().unlockPhoneTime[20]);
  ASSERT_EQ(push._newpaper.size(), 1u);  // the article again
  EXPECT_EQ(push._newpaper.front().IdPanel, 1);
  EXPECT_EQ(push.smsItems.back().sms.Name, "Ividel");
}

TEST(DatedEvents, TheCatArrivesOnNewYearsEve2007AndAgainWhenThatDayIsLoaded) {
  // The same evening is reached once by loading it and once by stepping from the 30th; the queue
  // must come out the same.
  for (bool loaded : {false, true}) {
    TestGame g;
    if (loaded)
      loadOn(g, 31, 12, 7);
    else
      loadOn(g, 30, 12, 7), g.days(1);
    auto& push = PushSent::instance();
    ASSERT_EQ(push._newpaper.size(), 2u) << loaded;
    EXPECT_EQ(push._newpaper[0].IdPanel, 1);  // the paper first
    const News& cat = push._newpaper[1];
    EXPECT_EQ(cat.IdPanel, 2);
    EXPECT_EQ(cat.IdPress, 1);
    EXPECT_FLOAT_EQ(cat.Time, 2.0f);
    // rfind from position 0 that returns 0 is a prefix test; the name is the one loadOn gave the
    // player.
    EXPECT_EQ(cat.NewsTE.rfind("<size=18>Оля!</size>\nТут такое дело...", 0), 0u);
    EXPECT_TRUE(RoomManager::instance().cat.active);
  }
}

TEST(DatedEvents, TheLastRowAsksForAReview) {
  TestGame g;
  loadOn(g, 4, 12, 17);
  g.days(1);
  auto& push = PushSent::instance();
  ASSERT_EQ(push._newpaper.size(), 2u);
  EXPECT_EQ(push._newpaper[0].IdPanel, 1);
  // A copy, because its text is still compared after CloseNews has changed the queue.
  const News r = push._newpaper[1];
  EXPECT_EQ(r.IdPanel, 3);
  EXPECT_EQ(r.IdPress, 2);
  EXPECT_FLOAT_EQ(r.Time, 2.0f);
  EXPECT_EQ(r.NewsTE.rfind("Привет, <size=18>Оля!</size>\n\nМы стараемся", 0), 0u);
  // Closing the paper brings up the next entry, whose IdPanel of 3 picks the panel expected below.
  push.CloseNews();
  EXPECT_TRUE(push.PanelNews[3].visible());
  EXPECT_EQ(push.InfoRate.text, r.NewsTE);
}

TEST(Promotions, StudioAgencyOnlyWithAStudioAndBooksAlways) {
  for (bool studio : {false, true}) {
    TestGame g(5);
    g.newCareer();
    g.sv().isStudio = studio;
    auto& push = PushSent::instance();
    std::map<std::string, int> seen;
    int none = 0;
    // The bounds fit four even outcomes of about 100 each in 400 draws: the agency, two book
    // messages and nothing. Without a studio the agency's share falls to nothing as well, giving
    // about 200 empty draws.
    for (int i = 0; i < 400; ++i) {
      // Emptied before each draw, so that one call is seen to add at most one message.
      push.smsItems.clear();
      push.PushPromotion();
      if (push.smsItems.empty()) {
        ++none;
        continue;
      }
      ASSERT_EQ(push.smsItems.size(), 1u);
      const auto& s = push.smsItems[0].sms;
      EXPECT_EQ(s.MonText, "");
      ++seen[s.Name + "/" + s.infText];
    }
    // count gives 0 or 1 for a map key, however often the message came, and unlike [] adds no
    // entry.
    EXPECT_EQ(seen.count("CodeHunter/Только у нас! Лучшие работники этой матрицы!"),
              studio ? 1u : 0u);
    EXPECT_GT(seen["Litra/У нас есть много книг с навыками!"], 60);
    EXPECT_GT(seen["Litra/На нашем сайте есть книги с разбором жанра! Они точно помогут!"], 60);
    EXPECT_GT(none, studio ? 60 : 160);
    EXPECT_LT(none, studio ? 140 : 240);
  }
}

TEST(Jokes, TheJokeLineIsOneOfTheLanguagesJokes) {
  TestGame g(9);
  g.newCareer();
  auto& push = PushSent::instance();
  const auto& jokes = L().Funs;
  ASSERT_FALSE(jokes.empty());
  std::set<std::string> shown;
  // One draw could repeat the line already shown; over 200, at least two different jokes must turn
  // up.
  for (int i = 0; i < 200; ++i) {
    push.changeJokeLine();
    EXPECT_NE(std::find(jokes.begin(), jokes.end(), push.jokeLine.text), jokes.end());
    shown.insert(push.jokeLine.text);
  }
  EXPECT_GT(shown.size(), 1u);
}

}  // namespace
}  // namespace pf

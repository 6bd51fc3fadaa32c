/*
 * Checks the store for consoles and phones, where a good passes from not on sale to on sale to
 * owned and then to placed in the room. Release flags decide what is visible, and a dated event
 * can add a good to the page already open. Buying and placing are two separate presses of the same
 * operation, with the save, the button captions and the room's picture expected to agree after
 * each.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/media.h"
#include "events/push_sent.h"
#include "player/room_manager.h"
#include "shop/shop_fixture.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {
namespace {

using test::ShopGame;

TEST(DeviceStore, OnlyGoodsOnSaleAreShown) {
  ShopGame s;
  s.call("MenuManager.SelectVkladka", 2);
  EXPECT_EQ(s.visible(s.shop().PoolBlockIvidel), 0);  // the index page
  auto& pool = s.shop().PoolBlockIvidel;
  s.g.sv().unlockConsole[3] = true;  // owned but not yet on sale: still hidden

  s.call("MenuManager.SelectVkladkaIvidel", 1);
  EXPECT_EQ(s.visible(pool), 2);
  EXPECT_EQ(pool[0].BuyIvidelTE.text, s.lang().Selected);
  EXPECT_EQ(pool[1].BuyIvidelTE.text, s.lang().Buy);
  EXPECT_EQ(pool[1].PriceIvidelTE.text, "14500");
  EXPECT_EQ(pool[1].ImgBlockIvidel.set, "console");
  // GetConsole gives 0 for a good not on sale, 1 for one that can be bought and 2 for one owned.
  // Console 3 gives 0 although its ownership flag is set, so the release is tested first.
  EXPECT_EQ(s.shop().GetConsole(3), 0);
  EXPECT_EQ(s.shop().GetConsole(1), 1);
  EXPECT_EQ(s.shop().GetConsole(0), 2);

  // The dated event that releases console 2 shows it on the open page at once.
  const std::string date = PushSent::NewsTime[4];
  // The date is cut into pairs of digits for day, month and year: a text such as 050312 would give
  // day 5, month 3, year 12.
  s.g.sv().day = std::stoi(date.substr(0, 2));
  s.g.sv().month = std::stoi(date.substr(2, 2));
  s.g.sv().year = std::stoi(date.substr(4, 2));
  PushSent::instance().checkDatedEvent();
  EXPECT_TRUE(pool[2].block.visible());
  EXPECT_EQ(pool[2].BuyIvidelTE.text, s.lang().Buy);
  EXPECT_EQ(pool[2].PriceIvidelTE.text, "25999");
  EXPECT_EQ(pool[2].NameIvidelTE.text, itemAt(s.lang().Console, 2).name);

  s.call("MenuManager.SelectVkladkaIvidel", 2);
  EXPECT_EQ(s.visible(pool), 1);
  EXPECT_EQ(pool[0].BuyIvidelTE.text, s.lang().Selected);
  EXPECT_EQ(pool[0].ImgBlockIvidel.set, "phone");
}

TEST(DeviceStore, BuyingKeepsThePlacedDeviceAndASecondPressPlacesIt) {
  ShopGame s;
  s.call("MenuManager.SelectVkladka", 2);
  s.call("MenuManager.SelectVkladkaIvidel", 1);
  auto& pool = s.shop().PoolBlockIvidel;
  auto& room = RoomManager::instance();
  s.setMoney(14500);

  // All the money: the press asks first, with the price; yes buys.
  auto& ops = s.g.engine.ops;
  ASSERT_EQ(ops.press(pool[1].button), ui::PressResult::Pressed);
  EXPECT_EQ(ops.confirmation.question.text, "Потратить 14500?");
  EXPECT_EQ(s.money(), 14500);
  ASSERT_EQ(ops.press(ops.confirmation.yes), ui::PressResult::Pressed);
  EXPECT_EQ(s.money(), 0);
  EXPECT_EQ(s.lastSound(), sound::kSend);
  EXPECT_EQ(s.shop().GetConsole(1), 2);
  // The purchase alone leaves the old console placed.
  EXPECT_EQ(s.g.sv().roomSetting.console, 0);
  EXPECT_EQ(pool[1].BuyIvidelTE.text, s.lang().Select);

  // The same operation on a good already owned places it and charges nothing.
  s.call("ShopScript.BuyIvidel", 1);
  EXPECT_EQ(s.g.sv().roomSetting.console, 1);
  EXPECT_EQ(room.consoleImage.sprite, 1);
  EXPECT_EQ(pool[1].BuyIvidelTE.text, s.lang().Selected);
  EXPECT_EQ(pool[0].BuyIvidelTE.text, s.lang().Select);
  EXPECT_EQ(room.forceKomp, 100);  // a console is no part of the computer
  EXPECT_EQ(s.money(), 0);

  // The placed one, and goods not on sale: nothing happens.
  const int sounds = s.sounds();
  // Console 1 is the one already placed, 5 is not on sale, and -1 lies below the range.
  for (int id : {1, 5, 8, -1}) s.call("ShopScript.BuyIvidel", id);
  EXPECT_EQ(s.sounds(), sounds);
  EXPECT_EQ(s.g.sv().roomSetting.console, 1);
  EXPECT_FALSE(s.g.sv().unlockConsole[5]);
}

TEST(DeviceStore, NotEnoughMoneyShowsTheMessageAndBuysNothing) {
  ShopGame s;
  // This flag puts the phone on sale. Ownership is kept separately in unlockPhone, which must stay
  // false below.
  s.g.sv().unlockPhoneTime[21] = true;
  s.call("MenuManager.SelectVkladka", 2);
  s.call("MenuManager.SelectVkladkaIvidel", 2);
  s.setMoney(89999);
  s.call("ShopScript.BuyIvidel", 21);
  EXPECT_EQ(s.money(), 89999);
  EXPECT_FALSE(s.g.sv().unlockPhone[21]);
  EXPECT_EQ(s.lastSound(), sound::kAttention);
  const auto& news = PushSent::instance()._newpaper;
  ASSERT_EQ(news.size(), 1u);
  EXPECT_EQ(news[0].IdPanel, 2);
  // The refusal reaches the player through the news queue, while the button goes on offering the
  // purchase.
  EXPECT_EQ(news[0].NewsTE, L().Messages.Offers.NoMoney);
  EXPECT_EQ(s.shop().PoolBlockIvidel[21].BuyIvidelTE.text, s.lang().Buy);
}

}  // namespace
}  // namespace pf

/*
 * Checks the computer parts shop: six categories share one pool of blocks, which is refilled
 * whenever a category is opened. A part needs a sufficient level and enough money to be bought,
 * and a second press then equips it. Equipping updates the room settings and recomputes the
 * computer's force, graphics and speed, so the tests follow a change from the button through to
 * RoomManager. Buy takes an item number within the open category, which means that a category must
 * be selected first.
 */
#include <gtest/gtest.h>

#include "engine/media.h"
#include "events/push_sent.h"
#include "player/room_manager.h"
#include "shop/shop_fixture.h"
#include "state/player_saves.h"

namespace pf {
namespace {

using test::ShopGame;

// Item 0 of each category is equipped from the start and item 1 is still locked, so one pass sees
// both captions.
TEST(HardwareShop, CategoryShowsItsGoodsWithLevelsAndOwnership) {
  ShopGame s;
  s.call("MenuManager.SelectVkladka", 1);
  struct Case {
    int category, goods;
    const char* picture;
    // A pointer to a member lets each row name its title field, which is read from the current
    // language when the row is checked.
    std::string Lang::*title;
    const char* lockedCaption;  // item 1 at level 0
  } cases[] = {
      {1, 11, "cpu", &Lang::cpuTE, "LVL 3"},
      {2, 5, "motherboard", &Lang::motherBoardTE, "LVL 2"},
      {3, 9, "gpu", &Lang::gpuTE, "LVL 4"},
      {4, 4, "memory", &Lang::operaTE, "LVL 5"},
      {5, 7, "case", &Lang::corpusTE, "LVL 4"},
      {6, 4, "monitor", &Lang::moniTE, "LVL 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    s.call("MenuManager.SelectVkladkaAvito", c.category);
    auto& pool = s.shop().PoolBlock;
    // The count also shows that blocks left over from a larger category are hidden: after eleven
    // processors only five motherboards remain.
    EXPECT_EQ(s.visible(pool), c.goods);
    EXPECT_EQ(s.shop().PanelName.text, s.lang().*c.title);
    EXPECT_EQ(pool[0].BuyTE.text, s.lang().Selected);
    EXPECT_EQ(pool[1].BuyTE.text, c.lockedCaption);
    EXPECT_EQ(pool[1].ImgBlock.set, c.picture);
    EXPECT_EQ(pool[1].ImgBlock.sprite, 1);
    EXPECT_EQ(pool[1].button.op, "ShopScript.Buy");
  }
  // Level 5 reaches memory item 1 (level 5) but not item 2 (level 10).
  s.g.sv().LVL = 5;
  s.call("MenuManager.SelectVkladkaAvito", 4);
  EXPECT_EQ(s.shop().PoolBlock[1].BuyTE.text, s.lang().Buy);
  EXPECT_EQ(s.shop().PoolBlock[2].BuyTE.text, "LVL 10");
  EXPECT_EQ(s.shop().PoolBlock[3].PriceTE.text, "11300");
  // Only a good that can be bought shows its price on the button.
  EXPECT_EQ(s.shop().PoolBlock[1].button.price, std::stoll(s.shop().PoolBlock[1].PriceTE.text));
  EXPECT_EQ(s.shop().PoolBlock[0].button.price, 0);  // owned
  EXPECT_EQ(s.shop().PoolBlock[2].button.price, 0);  // above the level
  // A press on a good above the level buys nothing and says which level opens it.
  const std::int64_t before = s.money();
  // The press goes through the button rather than a direct call, because the notice about the
  // level is read from the operations layer.
  s.g.engine.ops.press(s.shop().PoolBlock[2].button);
  EXPECT_EQ(s.money(), before);
  const std::string& need = s.lang().HelpTexts.NeedLevel;
  // The expected text is built by replacing the five characters of the {lvl} mark with 10, the
  // level of memory item 2.
  EXPECT_EQ(s.g.engine.ops.notice.text,
            need.substr(0, need.find("{lvl}")) + "10" + need.substr(need.find("{lvl}") + 5));
}

TEST(HardwareShop, CharacteristicsTextPerCategory) {
  ShopGame s;
  s.call("MenuManager.SelectVkladka", 1);
  const Lang& l = s.lang();
  struct Case {
    int category, item;
    std::string text;
  } cases[] = {
      {1, 10,
       "<color=#E05E5E>" + l.power + ": 460</color>\n" + l.graphic + ": 200<color=#6EA5FF>\n" +
           l.speed + ": 500</color>"},
      {2, 1,
       "<color=#E05E5E>" + l.power + ": 60</color>\n" + l.graphic + ": 25<color=#6EA5FF>\n" +
           l.speed + ": 30</color>"},
      {3, 2,
       "<color=#E05E5E>" + l.power + ": 55</color>\n" + l.graphic + ": 140<color=#6EA5FF>\n" +
           l.speed + ": 90</color>"},
      {4, 3, "<color=#6EA5FF>" + l.speed + ": 100</color>"},
      {5, 6, ""},
      {6, 2, l.graphic + ": 90"},
  };
  // Categories show different sets of figures: the first three give power, graphics and speed,
  // memory gives speed alone, monitors give graphics alone, and cases give an empty text.
  for (const Case& c : cases) {
    s.call("MenuManager.SelectVkladkaAvito", c.category);
    EXPECT_EQ(s.shop().PoolBlock[static_cast<std::size_t>(c.item)].HarTE.text, c.text)
        << c.category;
  }
}

TEST(HardwareShop, ExactMoneyBuysWithoutEquippingThenSecondPressEquipsAndRecomputes) {
  ShopGame s;
  s.g.sv().LVL = 4;
  s.call("MenuManager.SelectVkladka", 1);
  s.call("MenuManager.SelectVkladkaAvito", 3);  // graphics cards
  auto& room = RoomManager::instance();
  ASSERT_EQ(room.forceKomp, 100);
  // Exactly the price, so the purchase must be allowed and must leave 0.
  s.setMoney(4550);

  // All the money: the press asks first; yes buys.
  auto& ops = s.g.engine.ops;
  ASSERT_EQ(ops.press(s.shop().PoolBlock[1].button), ui::PressResult::Pressed);
  ASSERT_TRUE(ops.confirmation.card.visible());
  EXPECT_EQ(s.money(), 4550);
  ASSERT_EQ(ops.press(ops.confirmation.yes), ui::PressResult::Pressed);
  EXPECT_EQ(s.money(), 0);
  EXPECT_TRUE(s.shop().GetGPU(1));
  EXPECT_EQ(s.lastSound(), sound::kSend);
  EXPECT_EQ(s.shop().PoolBlock[1].BuyTE.text, s.lang().Select);
  EXPECT_EQ(s.shop().PoolBlock[0].BuyTE.text, s.lang().Selected);
  // Owning the card changes neither the equipped one nor the computer's totals.
  EXPECT_EQ(s.g.sv().roomSetting.gpu, 0);
  EXPECT_EQ(room.forceKomp, 100);

  s.call("ShopScript.Buy", 1);
  EXPECT_EQ(s.g.sv().roomSetting.gpu, 1);
  EXPECT_EQ(s.shop().PoolBlock[1].BuyTE.text, s.lang().Selected);
  EXPECT_EQ(s.shop().PoolBlock[0].BuyTE.text, s.lang().Select);
  // The totals are sums over the equipped parts. With the new card force rises from 100 to 145,
  // and it must return to 100 when the old card is put back.
  EXPECT_EQ(room.forceKomp, 60 + 10 + 75);
  EXPECT_EQ(room.graficaKomp, 10 + 10 + 100 + 25);
  EXPECT_EQ(room.speedKomp, 50 + 15 + 50 + 5);
  EXPECT_EQ(s.money(), 0);

  // Back to the old card: owned items switch freely, nothing is charged.
  s.call("ShopScript.Buy", 0);
  EXPECT_EQ(s.g.sv().roomSetting.gpu, 0);
  EXPECT_EQ(room.forceKomp, 100);

  // The equipped item: nothing changes, nothing is recomputed or redrawn in the flat.
  const int triggers = room.caseAnimator.triggers, sounds = s.sounds();
  // The animator's trigger count and the sound count were taken just before, so equal values
  // afterwards show that the press had no effect in the flat either.
  s.call("ShopScript.Buy", 0);
  EXPECT_EQ(room.caseAnimator.triggers, triggers);
  EXPECT_EQ(s.sounds(), sounds);
  EXPECT_EQ(s.g.sv().roomSetting.gpu, 0);
}

TEST(HardwareShop, RefusalsChangeNothing) {
  ShopGame s;
  s.call("MenuManager.SelectVkladka", 1);
  s.call("MenuManager.SelectVkladkaAvito", 1);  // processors
  auto& news = PushSent::instance()._newpaper;

  // Level too low: silent.
  s.setMoney(1000000);
  int sounds = s.sounds();
  // A direct call on a part above the level leaves no sound and no news, unlike the lack of money
  // further down.
  s.call("ShopScript.Buy", 1);
  EXPECT_FALSE(s.shop().GetCPU(1));
  EXPECT_EQ(s.money(), 1000000);
  EXPECT_EQ(s.sounds(), sounds);
  EXPECT_TRUE(news.empty());

  // One short of the price: the message panel and the alert.
  s.g.sv().LVL = 3;
  s.setMoney(3789);
  s.call("ShopScript.Buy", 1);
  EXPECT_FALSE(s.shop().GetCPU(1));
  EXPECT_EQ(s.money(), 3789);
  EXPECT_EQ(s.lastSound(), sound::kAttention);
  ASSERT_EQ(news.size(), 1u);
  EXPECT_EQ(news[0].IdPanel, 2);
  EXPECT_EQ(news[0].IdPress, 1);
  EXPECT_EQ(news[0].NewsTE,
            "К сожалению твои средства не позволят тебе это купить.\nИди работать!");
  // The caption still offers the part, as only the money was missing and not the level.
  EXPECT_EQ(s.shop().PoolBlock[1].BuyTE.text, s.lang().Buy);

  // Goods that do not exist: past the category's end, or the category list itself.
  s.call("MenuManager.SelectVkladkaAvito", 4);
  s.setMoney(1000000);
  s.g.sv().LVL = 50;
  // Memory has four goods, numbered 0 to 3, so 4 is the first number past the end. Money and level
  // are ample here, leaving the number as the only ground for refusal.
  for (int id : {4, 10, -1}) s.call("ShopScript.Buy", id);
  s.call("MenuManager.SelectVkladkaAvito", 0);
  EXPECT_EQ(s.visible(s.shop().PoolBlock), 0);
  // Category 0 is the list of categories and sells nothing, so item 1 must not fall through to a
  // processor.
  s.call("ShopScript.Buy", 1);
  EXPECT_EQ(s.money(), 1000000);
  for (int i = 1; i < 11; ++i) EXPECT_FALSE(s.g.sv().unlockOper[static_cast<std::size_t>(i)]) << i;
  EXPECT_FALSE(s.shop().GetCPU(1));
}

}  // namespace
}  // namespace pf

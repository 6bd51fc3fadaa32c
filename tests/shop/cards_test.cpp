/*
 * Drives the agency's card packs from ordering to hiring through ShopGame, calling operations by
 * name or pressing the controls a player sees. A search is paid for, counts down by day changes
 * and leaves either a pack in CardList or a message. Packs then open one after another: the
 * opening animation runs, three workers appear, and seating or skipping closes the pack and brings
 * up the next. The save, the news queue and the pause flag are shared by these steps, so the tests
 * check them together. Cards must not be read or turned until openAnimation has brought the state
 * to isSelect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/fields.h"
#include "market/reliz_game_script.h"
#include "shop/agency_pages.h"
#include "shop/shop_fixture.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "studio/studio_script.h"

namespace pf {
namespace {

using test::ShopGame;

// A career with a studio in the middle building (five workplaces) and the shop open.
struct CardGame : ShopGame {
  // Passing false gives a career without a studio, in which packs are stored but do not open. The
  // building number is set either way, so a test can switch isStudio on later.
  explicit CardGame(bool studio = true) {
    sv().isStudio = studio;
    sv().Studio.Number = 1;
  }
  Save& sv() { return g.sv(); }
  PushSent& push() { return PushSent::instance(); }
  // The opening animation runs on running time, paused game or not.
  void openAnimation() { g.frames(static_cast<float>(ShopScript::kPackOpenTime) + 0.05f); }
  bool logged(const std::string& line) { return g.engine.log.contains(line); }
  // Gives the first of the three animator flags that is set, or an empty string when none is. A
  // test can then compare a single name instead of three booleans.
  std::string state() {
    for (const char* s : {"Wait", "isSelect", "StudioSelect"})
      if (shop().CardAnim.bools[s]) return s;
    return "";
  }
  // Returns a copy, so a worker read here does not change when the save does.
  WorkerParametr seated(int k) { return sv().Studio.ListWorker[static_cast<std::size_t>(k)]; }
};

// Workers are compared through their JSON text, which covers the written fields in one check and
// prints them when a comparison fails.
std::string json(const WorkerParametr& w) { return fields::toJson(w); }

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Every generated field within its class's ranges; the fields a card never sets stay 0.
void expectProfile(const WorkerParametr& w, int packKind, const Lang& l) {
  // The top is indexed by the pack's kind and not by the worker's class: a class 0 worker drawn
  // from a kind 1 pack may have up to 129 energy.
  static constexpr int kEnergyTop[3] = {119, 129, 149};
  EXPECT_TRUE(in(w.maxEnergy, 80, kEnergyTop[packKind])) << w.maxEnergy;
  EXPECT_EQ(w.energy, w.maxEnergy);
  const auto& first = w.isMan ? l.FirstNameM : l.FirstNameG;
  const auto& last = w.isMan ? l.LastNameM : l.LastNameG;
  EXPECT_TRUE(in(w.FirstName, 0, static_cast<int>(first.size()) - 1));
  EXPECT_TRUE(in(w.LastName, 0, static_cast<int>(last.size()) - 1));
  EXPECT_TRUE(in(w.Inf, 0, static_cast<int>(l.InfWorker.size()) - 1));
  EXPECT_TRUE(in(w.AvatarID, 0, 7));
  EXPECT_FALSE(w.inPlace);
  EXPECT_EQ(w.SpecialistID + w.health + w.delayStopWork + w.ComfortLvlMin, 0);
  switch (w.Class) {
    case 0:
      EXPECT_TRUE(in(w.Money, 5000, 11999));
      EXPECT_TRUE(in(w.design, 10, 300) && in(w.tech, 10, 300) && in(w.Speed, 10, 300));
      break;
    case 1:
      EXPECT_TRUE(in(w.Money, 7500, 14999));
      EXPECT_TRUE(in(w.design, 50, 600) && in(w.tech, 50, 600) && in(w.Speed, 300, 600));
      // One of the two skills must reach the class's main range while the other may stay low:
      // design 60 with tech 320 passes, design 60 with tech 290 does not.
      EXPECT_GE(std::max(w.design, w.tech), 300);
      break;
    case 2:
      EXPECT_TRUE(in(w.Money, 14000, 19999));
      EXPECT_TRUE(in(w.design, 300, 1000) && in(w.tech, 300, 1000) && in(w.Speed, 60, 1000));
      // The same rule one class up: both skills start at 300, but the better one must be at least
      // 600.
      EXPECT_GE(std::max(w.design, w.tech), 600);
      break;
    default:
      // An unknown class is reported, since otherwise it would pass without any range being
      // checked.
      ADD_FAILURE() << "class " << w.Class;
  }
}

TEST(Cards, PackContentByKindAndOption) {
  struct Case {
    int kind, option;
    double gold, special;  // the share of each class among the drawn cards
  };
  // What gold and special leave over is class 0: kind 0 option 0 leaves 1 - 0.005 - 0.095 = 0.90.
  const Case cases[] = {{0, 0, 0.005, 0.095}, {0, 1, 0.006, 0.144}, {0, 2, 0.008, 0.192},
                        {1, 0, 0.05, 0.50},   {1, 1, 0.07, 0.46},   {1, 2, 0.10, 0.40},
                        {2, 0, 0.90, 0.0}};
  constexpr int kPacks = 400;
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " option " + std::to_string(c.option));
    CardGame s;
    // The first cards of a pack, as many as this count, are guaranteed to be of the pack's own
    // class. The rest are drawn by chance, and only those count towards the shares.
    const int own =
        ShopScript::ColTrueCH[static_cast<std::size_t>(c.kind)][static_cast<std::size_t>(c.option)];
    // The packs go straight into the save, so all 400 are waiting before the first opens. Each
    // ClosePachka below then brings up the next one.
    for (int i = 0; i < kPacks; ++i) s.sv().CardList.push_back(Cards{c.kind, c.option});
    s.shop().OpenWaitingPacks();
    int drawn = 0, gold = 0, special = 0, topEnergy = 0;
    for (int i = 0; i < kPacks; ++i) {
      s.openAnimation();
      ASSERT_EQ(s.state(), "isSelect");
      for (int k = 0; k < 3; ++k) {
        const WorkerParametr& w = s.shop().WorkerCH[static_cast<std::size_t>(k)];
        expectProfile(w, c.kind, s.lang());
        topEnergy = std::max(topEnergy, w.maxEnergy);
        // Guaranteed cards are checked one by one and kept out of the tally, as they would push
        // the shares away from the draw chances.
        if (k < own) {
          EXPECT_EQ(w.Class, c.kind);
        } else {
          ++drawn;
          gold += w.Class == 2;
          special += w.Class == 1;
        }
      }
      s.call("ShopScript.ClosePachka");
    }
    EXPECT_TRUE(s.sv().CardList.empty());
    EXPECT_FALSE(s.shop().isOpen);
    // Energy follows the pack's kind: a better pack reaches above the lower kind's top.
    if (c.kind > 0) {
      // The range check alone would also pass if energy ignored the kind, so at least one worker
      // must exceed the lower kind's top.
      EXPECT_GT(topEnergy, c.kind == 1 ? 119 : 129);
    }
    // Accepts a count within four standard deviations of the expected one, plus 2. With 400 drawn
    // at 0.5 the mean is 200 and the deviation 10, so 158 to 242 passes. At a share of 0 the
    // deviation is 0 as well and only the 2 remains.
    auto near = [drawn](int seen, double p) {
      const double mean = drawn * p, sd = std::sqrt(drawn * p * (1 - p));
      return std::abs(seen - mean) <= 4 * sd + 2;
    };
    EXPECT_TRUE(near(gold, c.gold)) << gold << " gold of " << drawn;
    EXPECT_TRUE(near(special, c.special)) << special << " special of " << drawn;
  }
}

TEST(Cards, SlowCommonSearchPaysShowsEightDaysAndEndsOnTheEighthDayChange) {
  int found = 0, failed = 0;
  // The search can succeed or fail by chance, so the whole order is repeated with twelve seeds to
  // meet both outcomes.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ShopGame s(seed);
    Save& sv = s.g.sv();
    sv.isStudio = true;  // the agency hires for a studio
    s.g.autoclose = true;
    s.setMoney(60000);
    s.call("MenuManager.SelectVkladka", 6);
    s.call("ShopScript.PressTimeCH", 0);
    s.call("ShopScript.PressPriceCH", 0);
    auto& shop = s.shop();
    // The chosen speed's button takes colour 1 and the others take colour 0.
    EXPECT_EQ(shop.BttnTimeCardCommon[0].image.color, ShopScript::colorBttn[1]);
    EXPECT_EQ(shop.BttnTimeCardCommon[1].image.color, ShopScript::colorBttn[0]);
    const auto& t = s.lang().CardTexts;
    // The captions are percentages. The special figure includes gold: the 0.095 and 0.005 expected
    // of this kind and option in the pack content test add up to the 10 shown here.
    EXPECT_EQ(shop.HarPriceCH[0].text, t.ChancesHead + "100" + t.ChancesSpecial + "10" +
                                           t.ChancesGold + "0.5" + t.ChancesEnd);
    // 50000 of 60000 is more than half the money: the order asks first, with its price.
    auto& ops = s.g.engine.ops;
    ASSERT_EQ(ops.press(shop.BuyCodeButton[0]), ui::PressResult::Pressed);
    ASSERT_TRUE(ops.confirmation.card.visible());
    EXPECT_EQ(ops.confirmation.question.text, "Заказать поиск за 50000?");
    EXPECT_EQ(s.money(), 60000);
    ASSERT_EQ(ops.press(ops.confirmation.yes), ui::PressResult::Pressed);
    EXPECT_FALSE(ops.confirmation.card.visible());
    EXPECT_EQ(s.money(), 10000);
    EXPECT_EQ(shop.TimeCH[0].text, t.Searching + "8" + t.Days);
    // While a search runs, the page swaps its choice controls for the countdown.
    EXPECT_FALSE(shop.SelectParametr[0].visible());
    EXPECT_TRUE(shop.TimeDelay[0].visible());

    int changes = 0, day = sv.day;
    // A delayTime of -1 means that no search is under way. The limit of 20 day changes ends the
    // loop if the search runs on far too long.
    while (sv.CardCreat.delayTime != -1 && changes < 20) {
      s.g.frames(1.0f);
      // Comparing for any difference also counts the step from a month's last day back to day 1.
      if (sv.day != day) ++changes, day = sv.day;
    }
    EXPECT_EQ(changes, 8);
    EXPECT_TRUE(shop.SelectParametr[0].visible());  // the page takes orders again
    const bool sms =
        std::any_of(PushSent::instance().smsItems.begin(), PushSent::instance().smsItems.end(),
                    [&t](const SmsItem& it) {
                      return it.sms.Name == t.AgencyName && it.sms.infText == t.NotFound;
                    });
    // The two outcomes exclude each other: a pack comes without the not-found message, and the
    // message comes without a pack.
    if (sv.CardList.size() == 1) {
      EXPECT_FALSE(sms);
      EXPECT_EQ(sv.CardList[0].creatid, 0);
      EXPECT_EQ(sv.CardList[0].priceid, 0);
      ++found;
    } else {
      EXPECT_TRUE(sv.CardList.empty());
      EXPECT_TRUE(sms);
      ++failed;
    }
  }
  // Without both outcomes among the seeds, one of the branches above would never have been tested.
  EXPECT_GT(found, 0);
  EXPECT_GT(failed, 0);
}

TEST(Cards, RefusedOrders) {
  CardGame s;
  s.call("MenuManager.SelectVkladka", 6);
  s.call("MenuManager.SelectVkladkaCodeHunt", 1);
  // The open page's header takes colour 0 and the others colour 1, the reverse of the search speed
  // buttons.
  EXPECT_EQ(AgencyPages::instance().ShapkiCodehunt[1].color, AgencyPages::ColorShapkiCodehunt[0]);
  EXPECT_EQ(AgencyPages::instance().ShapkiCodehunt[0].color, AgencyPages::ColorShapkiCodehunt[1]);
  s.call("ShopScript.PressPriceCH", 2);
  // One short of the price, which is 1000000 - 223000 = 777000.
  s.setMoney(776999);
  s.call("ShopScript.BuyCode");
  EXPECT_EQ(s.sv().CardCreat.delayTime, -1);
  EXPECT_EQ(s.push()._newpaper.back().NewsTE, L().Messages.Offers.NoMoney);

  s.setMoney(1000000);
  // A direct call goes through without the question that a button press raises for a large sum.
  s.call("ShopScript.BuyCode");
  EXPECT_EQ(s.money(), 223000);
  EXPECT_EQ(s.sv().CardCreat.creatid, 1);
  EXPECT_EQ(s.sv().CardCreat.priceid, 2);
  EXPECT_EQ(s.sv().CardCreat.delayTime, 5);
  // A second order while the first runs: refused, nothing paid, the first order kept.
  s.call("MenuManager.SelectVkladkaCodeHunt", 0);
  s.call("ShopScript.BuyCode");
  EXPECT_EQ(s.money(), 223000);
  // The first order came from page 1 and page 0 is now open, so a creatid still at 1 shows that
  // the order was not overwritten.
  EXPECT_EQ(s.sv().CardCreat.creatid, 1);
  EXPECT_EQ(s.sv().CardCreat.delayTime, 5);
  EXPECT_EQ(s.push()._newpaper.back().NewsTE, s.lang().CardTexts.OrderPending);
  EXPECT_TRUE(s.logged("ShopScript.BuyCode: a search is already under way"));
  // Its last day still counts as pending.
  s.sv().CardCreat.delayTime = 0;
  s.call("ShopScript.BuyCode");
  EXPECT_EQ(s.money(), 223000);

  // Out-of-range choices change nothing.
  struct Bad {
    const char* op;
    int arg;
    const char* line;
  };
  for (const Bad& b :
       {Bad{"ShopScript.PressPriceCH", 3, "ShopScript.PressPriceCH: no price option 3"},
        {"ShopScript.PressTimeCH", -1, "ShopScript.PressTimeCH: no search speed -1"},
        {"MenuManager.SelectVkladkaCodeHunt", 3,
         "MenuManager.SelectVkladkaCodeHunt: no agency page 3"}}) {
    s.call(b.op, b.arg);
    EXPECT_TRUE(s.logged(b.line)) << b.op;
  }
  // These are the choices made before the bad calls, so a refused argument was neither stored nor
  // clamped to the nearest valid one.
  EXPECT_EQ(s.shop().idprice, 2);
  EXPECT_EQ(s.shop().idtime, 1);
  EXPECT_EQ(AgencyPages::instance().openAgencyPage, 0);
}

TEST(Cards, TurningTheCards) {
  struct Case {
    const char* turns;  // L left, R right
    int order[3];       // the old index now at each position
  };
  // Reading the first row: after one left turn position 0 holds the old card 1, position 1 the old
  // card 2, and the old front card has gone round to position 0's far end, index 2 holding the old
  // card 0.
  const Case cases[] = {{"L", {1, 2, 0}},
                        {"R", {2, 0, 1}},
                        {"LLL", {0, 1, 2}},
                        {"LR", {0, 1, 2}},
                        {"RRR", {0, 1, 2}}};
  for (const Case& c : cases) {
    CardGame s;
    s.shop().PlusCard(true, 1, 1);
    s.openAnimation();
    // The order is taken before the first turn, and every position is checked against it
    // afterwards.
    const auto before = s.shop().WorkerCH;
    for (const char* t = c.turns; *t; ++t)
      s.call("ShopScript.ChangeWorker", {*t == 'L' ? "true" : "false"});
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(json(s.shop().WorkerCH[static_cast<std::size_t>(i)]),
                json(before[static_cast<std::size_t>(c.order[i])]))
          << c.turns << " position " << i;
    // Position 2 is the front card, so the price shown must follow each turn.
    EXPECT_EQ(s.shop().MoneyCard.text, std::to_string(s.shop().WorkerCH[2].Money));
  }
}

TEST(Cards, SeatingReplacesTheWorkerAndClosesThePack) {
  CardGame s;
  WorkerParametr old;
  // A worker with easily recognised values occupies the place, so that both the card's text and
  // the later replacement can be told apart from the new worker.
  old.inPlace = true, old.Money = 1, old.design = 7;
  s.sv().Studio.ListWorker[3] = old;
  // The studio redraws its figures when a worker is seated: place 3 shows again.
  auto& figure = StudioScript::instance().Workerobj[3].obj;
  figure.active = false;
  s.shop().PlusCard(true, 0, 1);
  EXPECT_TRUE(ToolBox::pauseBool);
  EXPECT_EQ(s.state(), "Wait");
  EXPECT_TRUE(s.shop().Pachka.visible());
  s.openAnimation();
  ASSERT_EQ(s.state(), "isSelect");
  auto& shop = s.shop();
  // There are eight place cards, but only the building's five workplaces are shown.
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(shop.WorkerCard[static_cast<std::size_t>(k)].visible(), k < 5) << k;
  EXPECT_EQ(shop.NameCardWorker[0].text,
            "<color=#FFFFFF>" + s.lang().CardTexts.FreePlace + "</color>");
  EXPECT_FALSE(shop.DisainCardWorker[0].visible());
  EXPECT_EQ(shop.DisainCardWorker[3].text, "7");

  // Confirming without a place does nothing; places outside the building are refused.
  s.call("ShopScript.SureWorker");
  EXPECT_EQ(s.sv().CardList.size(), 1u);
  // The three values cover both ends: below zero, the first place beyond this building although a
  // card for it exists, and the value that stands for no choice.
  for (int bad : {-1, 5, 8}) {
    s.call("ShopScript.SelectChangherWorker", bad);
    EXPECT_TRUE(s.logged("ShopScript.SelectChangherWorker: no workplace " + std::to_string(bad)));
  }
  // Valid places run from 0 to 7, so 8 means that nothing is chosen.
  EXPECT_EQ(shop.idSelect, 8);
  ASSERT_EQ(s.g.engine.ops.press(shop.WorkerCardButton[3]), ui::PressResult::Pressed);
  EXPECT_EQ(shop.idSelect, 3);
  // Searching backwards from position 0 can only match at the start, which makes this a test for
  // the red colour tag opening the text.
  EXPECT_EQ(shop.NameCardWorker[3].text.rfind("<color=#C93131>", 0), 0u);
  s.call("ShopScript.SelectChangherWorker", 3);  // un-chooses
  EXPECT_EQ(shop.idSelect, 8);
  s.call("ShopScript.SelectChangherWorker", 3);

  // The front card is copied before the press, because the pack is gone afterwards. The seated
  // worker should differ from the card only in having inPlace set.
  WorkerParametr front = shop.WorkerCH[2];
  front.inPlace = true;
  ASSERT_EQ(s.g.engine.ops.press(shop.SureButton), ui::PressResult::Pressed);
  EXPECT_EQ(json(s.seated(3)), json(front));
  EXPECT_TRUE(s.sv().CardList.empty());
  EXPECT_FALSE(shop.isOpen);
  EXPECT_FALSE(shop.CardParent.visible());
  EXPECT_TRUE(s.push()._newpaper.empty());
  EXPECT_FALSE(ToolBox::pauseBool);
  EXPECT_TRUE(figure.active);
  figure.active = false;

  // With no pack on view, neither seating nor skipping acts again on the last front card.
  s.sv().Studio.ListWorker[3] = old;
  s.call("ShopScript.SureWorker");
  s.call("ShopScript.ClosePachka");
  EXPECT_EQ(json(s.seated(3)), json(old));
  EXPECT_TRUE(s.logged("ShopScript.SureWorker: no cards on view"));
  EXPECT_TRUE(s.logged("ShopScript.ClosePachka: no pack on view"));
  EXPECT_FALSE(figure.active);  // nothing redrew
}

TEST(Cards, SkippingDiscardsWithoutHireAndOpensTheNext) {
  CardGame s;
  s.shop().PlusCard(true, 0, 1);
  s.shop().PlusCard(true, 2, 1);  // joins the run: no second news
  EXPECT_EQ(s.push()._newpaper.size(), 1u);
  s.openAnimation();
  // A snapshot of the whole studio, taken before a place is chosen, shows that skipping hires
  // nobody even with a choice made.
  const std::string workers = fields::toJson(s.sv().Studio);
  s.shop().OpenCard();  // a second opening of the pack on view does nothing
  EXPECT_TRUE(s.logged("ShopScript.OpenCard: a pack is already open"));
  EXPECT_EQ(s.state(), "isSelect");
  s.call("ShopScript.SelectChangherWorker", 0);
  ASSERT_EQ(s.g.engine.ops.press(s.shop().SkipButton), ui::PressResult::Pressed);
  EXPECT_EQ(fields::toJson(s.sv().Studio), workers);
  ASSERT_EQ(s.sv().CardList.size(), 1u);
  EXPECT_EQ(s.state(), "Wait");  // the next pack at once
  // The wrapper's picture follows the kind of the pack, here 2.
  EXPECT_EQ(s.shop().Pachka.sprite, 2);
  // The place chosen for the first pack must not carry over, or the next confirmation could
  // replace a worker nobody picked.
  EXPECT_EQ(s.shop().idSelect, 8);
  // The pause holds across the change of packs and ends only with the last one.
  EXPECT_TRUE(ToolBox::pauseBool);
  s.openAnimation();
  EXPECT_EQ(s.shop().WorkerCH[0].Class, 2);
  s.call("ShopScript.ClosePachka");
  EXPECT_FALSE(s.shop().isOpen);
  EXPECT_TRUE(s.push()._newpaper.empty());
  EXPECT_FALSE(ToolBox::pauseBool);
}

TEST(Cards, PacksWaitForTheStudio) {
  CardGame s(false);
  s.shop().PlusCard(true, 1, 1);
  ASSERT_EQ(s.sv().CardList.size(), 1u);
  // Neither number given to PlusCard is 2, yet the pack is stored with option 2, so a granted pack
  // draws with that option's chances.
  EXPECT_EQ(s.sv().CardList[0].priceid, 2);
  EXPECT_FALSE(s.shop().isOpen);
  EXPECT_TRUE(s.push()._newpaper.empty());

  // The studio tutorial's end grants one more, and both open in one run.
  s.sv().isStudio = true;
  s.shop().PlusCard(true, 0, 1);
  EXPECT_EQ(s.sv().CardList.size(), 2u);
  EXPECT_EQ(s.state(), "Wait");
  // Sprite 1 shows that the pack granted earlier opens first, ahead of the kind 0 pack just added.
  EXPECT_EQ(s.shop().Pachka.sprite, 1);

  // Packs still waiting when the game is left open again at the next start.
  s.g.session.openGame();
  // A pack stays in CardList until it is seated or skipped, so one that was on view when the game
  // was left is opened again.
  EXPECT_TRUE(s.shop().isOpen);
  EXPECT_EQ(s.state(), "Wait");
  EXPECT_EQ(s.push()._newpaper.size(), 1u);
  s.openAnimation();
  EXPECT_EQ(s.state(), "isSelect");
}

TEST(Cards, RewardPackKeepsTheGamePausedUntilClosed) {
  CardGame s;
  s.shop().PlusCard(true, 0, 1);
  // Closing the release panel must not lift the pause while a pack is still on view.
  RelizGameScript::instance().DelayClose();  // the release closes its panel
  EXPECT_TRUE(ToolBox::pauseBool);
  s.openAnimation();
  s.call("ShopScript.ClosePachka");
  EXPECT_FALSE(ToolBox::pauseBool);
}

TEST(Cards, StudioWorkersCard) {
  CardGame s;
  WorkerParametr w;
  w.inPlace = true, w.isMan = true, w.FirstName = 2, w.LastName = 3, w.Class = 2, w.Money = 15000;
  w.design = 700, w.AvatarID = 4;
  s.sv().Studio.ListWorker[1] = w;
  auto& studio = StudioScript::instance();
  // The card takes the workplace from the studio's idWorker, so this must be set before the news
  // is sent.
  studio.idWorker = 1;  // the place pressed
  auto& figure = studio.Workerobj[1].obj;
  figure.active = false;
  auto& shop = s.shop();

  // Through the news, as the studio asks for it.
  s.push().SetNews(NewsKind::CardPack, "", "", 0, 0, 0, 0);
  EXPECT_EQ(s.state(), "StudioSelect");
  EXPECT_TRUE(ToolBox::pauseBool);
  // The studio's worker uses the front card, index 2, the same slot that shows a pack's front
  // worker.
  EXPECT_EQ(shop.NameCard[2].text, s.lang().FirstNameM[2] + " " + s.lang().LastNameM[3]);
  EXPECT_EQ(shop.DisainCard[2].text, "700");
  EXPECT_EQ(shop.MoneyCard.text, "15000");
  EXPECT_EQ(shop.FonsCard[2].color, ShopScript::CardFonSprite[2]);
  EXPECT_TRUE(shop.RemoveWorkerButton.visible());
  // Dismissing asks first, by name; "no" keeps the worker.
  auto& ops = s.g.engine.ops;
  ASSERT_EQ(ops.press(shop.RemoveWorkerButton), ui::PressResult::Pressed);
  EXPECT_EQ(ops.confirmation.question.text,
            "Уволить: " + shop.NameCard[2].text + "? Сотрудник уйдёт из студии навсегда.");
  ASSERT_EQ(ops.press(ops.confirmation.no), ui::PressResult::Pressed);
  EXPECT_FALSE(ops.confirmation.card.visible());
  EXPECT_TRUE(s.sv().Studio.ListWorker[1].inPlace);
  // The place list and the confirm button belong to choosing a seat and stay hidden here.
  EXPECT_FALSE(shop.CardPanel[0].visible());
  EXPECT_FALSE(shop.SureButton.visible());
  ASSERT_EQ(s.g.engine.ops.press(shop.CloseCardButton), ui::PressResult::Pressed);
  EXPECT_FALSE(shop.CardParent.visible());
  EXPECT_TRUE(s.push()._newpaper.empty());
  EXPECT_FALSE(ToolBox::pauseBool);
  EXPECT_TRUE(figure.active);  // the studio redrew its figures

  // Opened directly while a message is on screen: closing it leaves the message alone.
  s.push().SetNews(NewsKind::Message, "", "message", 0, 1, 0, 0);
  // Opened without a news entry of its own, the card must not remove the entry at the front when
  // it closes.
  shop.OpenCardWorkerinStudio(true);
  shop.OpenCardWorkerinStudio(false);
  ASSERT_EQ(s.push()._newpaper.size(), 1u);
  EXPECT_EQ(s.push()._newpaper[0].NewsTE, "message");
  EXPECT_TRUE(ToolBox::pauseBool);
  s.push().CloseNews();

  // A place outside the building: refused, and the news that asked moves on.
  studio.idWorker = 6;
  // The refusal has to finish the news entry too, otherwise it would stay in the queue with no
  // card to close it.
  s.push().SetNews(NewsKind::CardPack, "", "", 0, 0, 0, 0);
  EXPECT_FALSE(shop.CardParent.visible());
  EXPECT_TRUE(s.push()._newpaper.empty());
  EXPECT_TRUE(s.logged("ShopScript.OpenCardWorkerinStudio: no workplace 6"));
}

}  // namespace
}  // namespace pf

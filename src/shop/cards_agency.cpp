// The hiring agency of the browser's tab 6: three pages (common search, special search, gold
// packs), an order with its price option and speed, the daily countdown and the delivery.
#include <cassert>
#include <charconv>
#include <string>

#include "engine/engine.h"
#include "engine/media.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "player/spend_check.h"
#include "shop/agency_pages.h"
#include "shop/shop_script.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {

constexpr int kPages = 3;

void refuse(const std::string& why) { Engine::instance().log.line(why); }

int openPage() {
  auto* pages = AgencyPages::get();
  return pages ? pages->openAgencyPage : 0;
}

// The shortest decimal form of a table value: 100, 0.5, 7.
std::string shortest(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// An order is pending from the purchase until its delivery day has passed; at 0 it still
// arrives at the next day change.
bool orderPending(const Save& sv) { return sv.CardCreat.delayTime >= 0; }

void paint(CodeButton& b, bool chosen) { b.image.color = ShopScript::colorBttn[chosen ? 1 : 0]; }

}  // namespace

// ---- the page switch ------------------------------------------------------------------------

namespace {
AgencyPages* g_pages = nullptr;
}

AgencyPages& AgencyPages::instance() {
  assert(g_pages);
  return *g_pages;
}
AgencyPages* AgencyPages::get() { return g_pages; }

AgencyPages::~AgencyPages() {
  if (g_pages == this) g_pages = nullptr;
}

AgencyPages::AgencyPages(const ui::Panel* agencyTab) {
  g_pages = this;
  for (std::size_t k = 0; k < agencyPages.size(); ++k) {
    agencyPages[k].parent = agencyTab;
    agencyPages[k].active = k == 0;
    ShapkiCodehunt[k].parent = agencyTab;
    codehuntButtons[k].parent = agencyTab;
    codehuntButtons[k].op = "MenuManager.SelectVkladkaCodeHunt";
    codehuntButtons[k].args = {std::to_string(k)};
    ShapkiCodehunt[k].color = ColorShapkiCodehunt[k == 0 ? 0 : 1];
    const std::string i = "[" + std::to_string(k) + "]";
    table_.widget("VkladkiCodehunt" + i, agencyPages[k])
        .widget("ShapkiCodehunt" + i, ShapkiCodehunt[k])
        .widget("codehuntButtons" + i, codehuntButtons[k]);
  }
  table_.field("CloseVkladkaCodehunt", openAgencyPage);
  auto& e = Engine::instance();
  opsToken_ = OpsScope(e.ops)
                  .add("MenuManager.SelectVkladkaCodeHunt", [this](int k) { selectAgencyPage(k); })
                  .done();
  catalogToken_ = e.catalog.add("MenuManager", &table_);
}

void AgencyPages::selectAgencyPage(int k) {
  if (k < 0 || k >= kPages) {
    refuse("MenuManager.SelectVkladkaCodeHunt: no agency page " + std::to_string(k));
    return;
  }
  if (openAgencyPage >= 0 && openAgencyPage < kPages)
    agencyPages[static_cast<std::size_t>(openAgencyPage)].active = false;
  agencyPages[static_cast<std::size_t>(k)].active = true;
  for (std::size_t i = 0; i < ShapkiCodehunt.size(); ++i)
    ShapkiCodehunt[i].color = ColorShapkiCodehunt[static_cast<int>(i) == k ? 0 : 1];
  openAgencyPage = k;
  if (auto* s = ShopScript::get()) s->ViewCode();
}

// ---- the pages ----------------------------------------------------------------------------

void ShopScript::ViewCode() {
  const int page = openPage();
  if (page < 0 || page >= kPages) return;
  const Save& sv = SV();
  const auto& t = L().CardTexts;
  const auto& row =
      ShancCH[static_cast<std::size_t>(page)][static_cast<std::size_t>(page == 2 ? 0 : idprice)];
  HarPriceCH[static_cast<std::size_t>(page)].text = t.ChancesHead + shortest(row[0]) +
                                                    t.ChancesSpecial + shortest(row[1]) +
                                                    t.ChancesGold + shortest(row[2]) + t.ChancesEnd;
  if (page == 2) return;  // the gold page only informs

  auto& prices = page == 0 ? BttnMoneyCardCommon : BttnMoneyCardSpecial;
  const auto& table = page == 0 ? priceCommon : priceSpecial;
  for (std::size_t i = 0; i < prices.size(); ++i) {
    paint(prices[i], static_cast<int>(i) == idprice);
    prices[i].button.label = std::to_string(table[i]);
  }
  if (page == 0)
    for (std::size_t i = 0; i < BttnTimeCardCommon.size(); ++i) {
      paint(BttnTimeCardCommon[i], static_cast<int>(i) == idtime);
      BttnTimeCardCommon[i].button.label = textAt(t.SpeedNames, static_cast<int>(i));
    }
  const bool pending = orderPending(sv);
  SelectParametr[static_cast<std::size_t>(page)].active = !pending;
  TimeDelay[static_cast<std::size_t>(page)].active = pending;
  BuyCodeButton[static_cast<std::size_t>(page)].label = t.Order;
  // A big order asks first, with its price.
  const int price = table[static_cast<std::size_t>(idprice)];
  const std::int64_t money = PlayerStats::instance().Data.Money.value();
  BuyCodeButton[static_cast<std::size_t>(page)].confirm =
      asksFirst(price, money)
          ? fillIn(L().ComfortTexts.ConfirmOrder, {{"amount", std::to_string(price)}})
          : std::string();
  if (pending) UpdateTimeCH();
}

void ShopScript::PressTimeCH(int id) {
  if (id < 0 || id >= static_cast<int>(kSearchDays.size())) {
    refuse("ShopScript.PressTimeCH: no search speed " + std::to_string(id));
    return;
  }
  idtime = id;
  ViewCode();
}

void ShopScript::PressPriceCH(int id) {
  if (id < 0 || id >= static_cast<int>(priceCommon.size())) {
    refuse("ShopScript.PressPriceCH: no price option " + std::to_string(id));
    return;
  }
  idprice = id;
  ViewCode();
}

void ShopScript::BuyCode() {
  const int page = openPage();
  if (page != 0 && page != 1) return;  // the gold page sells nothing
  Save& sv = SV();
  if (!sv.isStudio) {  // the agency's tab takes no press before; a direct call is refused too
    refuse("ShopScript.BuyCode: the agency hires for a studio, and none is open");
    return;
  }
  auto& push = PushSent::instance();
  // One search at a time: a second order would overwrite the first after its price was paid.
  if (orderPending(sv)) {
    refuse("ShopScript.BuyCode: a search is already under way");
    push.SetNews(NewsKind::Message, "", L().CardTexts.OrderPending, 0, 1, 0, 0);
    Engine::instance().audio.play(sound::kAttention);
    ViewCode();
    return;
  }
  const int price = (page == 0 ? priceCommon : priceSpecial)[static_cast<std::size_t>(idprice)];
  auto& stats = PlayerStats::instance();
  if (!(stats.Data.Money >= Securelong(price))) {  // the exact price is enough
    push.SetNews(NewsKind::Message, "", L().Messages.Offers.NoMoney, 0, 1, 0, 0);
    Engine::instance().audio.play(sound::kAttention);
    return;
  }
  sv.CardCreat.creatid = page;
  sv.CardCreat.priceid = idprice;
  sv.CardCreat.delayTime =
      page == 0 ? kSearchDays[static_cast<std::size_t>(idtime)] : kSpecialSearchDays;
  UpdateTimeCH();
  stats.ChangeMoney(true, Securelong(price));
  Engine::instance().audio.play(sound::kSend);
  ViewCode();
}

void ShopScript::UpdateTimeCH() {
  const auto& t = L().CardTexts;
  const std::string text = t.Searching + std::to_string(SV().CardCreat.delayTime + 1) + t.Days;
  for (auto& c : TimeCH) c.text = text;
}

// The search's result on its delivery day: a pack, or the agency's apology. The price stays paid.
void ShopScript::deliverOrder() {
  Save& sv = SV();
  const CardsCreat o = sv.CardCreat;
  if (o.delayTime != 0) {  // only a search whose last day has passed delivers, and only once
    refuse("ShopScript.PlusCard: no search is due");
    return;
  }
  sv.CardCreat.delayTime = -1;
  if (o.creatid < 0 || o.creatid > 1 || o.priceid < 0 || o.priceid > 2) {
    refuse("ShopScript.PlusCard: the order names no search");
    return;
  }
  auto& rng = Engine::instance().rng;
  if (o.priceid == 2) {
    // The dearest search now and then finds someone of the next class.
    if (rng.Real(0, 10000) > 9980)
      SetPachka(o.creatid + 1, 0);
    else
      SetPachka(o.creatid, o.priceid);
    return;
  }
  const int threshold =
      kSearchSuccess[static_cast<std::size_t>(o.creatid)][static_cast<std::size_t>(o.priceid)];
  if (rng.Int(0, 99) < threshold) {
    SetPachka(o.creatid, o.priceid);
  } else {
    const auto& t = L().CardTexts;
    PushSent::instance().SetSMS(t.AgencyName, t.NotFound, "", 0, 5.0f);
  }
}

}  // namespace pf

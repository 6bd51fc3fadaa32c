// The console and phone store: goods go on sale over the years (the dated events set their
// on-sale flags); a bought device is placed in the flat by a second press.
#include <algorithm>
#include <span>
#include <string>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "player/room_manager.h"
#include "shop/shop_browser.h"
#include "shop/shop_script.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {

bool flagAt(const Bools& flags, int id) {
  return id >= 0 && static_cast<std::size_t>(id) < flags.size() &&
         flags[static_cast<std::size_t>(id)];
}

// Availability from the on-sale and owned flags: an owned good that is not on sale stays hidden.
int availability(const Bools& onSale, const Bools& owned, int id) {
  if (!flagAt(onSale, id)) return 0;
  return flagAt(owned, id) ? 2 : 1;
}

// Everything that differs between the two store pages (1 consoles, 2 phones).
struct StorePage {
  std::span<const int> price;
  std::vector<stringShop> Lang::*items;
  const char* picture;
  Bools Save::*owned;
  int RoomSetting::*slot;
  int (ShopScript::*available)(int) const;
};

const StorePage kPages[2] = {
    {ShopScript::ConsoleSend, &Lang::Console, "console", &Save::unlockConsole,
     &RoomSetting::console, &ShopScript::GetConsole},
    {ShopScript::PhoneSend, &Lang::Phone, "phone", &Save::unlockPhone, &RoomSetting::phone,
     &ShopScript::GetPhone},
};

const StorePage* openPage() {
  auto* browser = ShopBrowser::get();
  const int p = browser ? browser->openDeviceStorePage : 0;
  return p == 1 || p == 2 ? &kPages[p - 1] : nullptr;
}

}  // namespace

int ShopScript::GetConsole(int id) const {
  const Save& sv = SV();
  return availability(sv.unlockConsoleTime, sv.unlockConsole, id);
}

int ShopScript::GetPhone(int id) const {
  const Save& sv = SV();
  return availability(sv.unlockPhoneTime, sv.unlockPhone, id);
}

void ShopScript::ViewIvidel() {
  for (auto& b : PoolBlockIvidel) b.block.active = false;
  const StorePage* p = openPage();
  if (!p) return;
  const Save& sv = SV();
  const Lang& l = L();
  const int goods = static_cast<int>(std::min(p->price.size(), PoolBlockIvidel.size()));
  for (int id = 0; id < goods; ++id) {
    IvidelBlock& b = PoolBlockIvidel[static_cast<std::size_t>(id)];
    const stringShop& item = itemAt(l.*p->items, id);
    b.NameIvidelTE.text = item.name;
    b.InfIvidelTE.text = item.inf;
    b.PriceIvidelTE.text = std::to_string(p->price[static_cast<std::size_t>(id)]);
    b.ImgBlockIvidel.set = p->picture;
    b.ImgBlockIvidel.sprite = id;
    const int a = (this->*p->available)(id);
    if (a == 1)
      b.BuyIvidelTE.text = l.Buy;
    else if (a == 2)
      b.BuyIvidelTE.text = sv.roomSetting.*p->slot == id ? l.Selected : l.Select;
    b.button.label = b.BuyIvidelTE.text;
    b.button.price = a == 1 ? p->price[static_cast<std::size_t>(id)] : 0;
    b.block.active = a != 0;
  }
}

void ShopScript::BuyIvidel(int id) {
  const StorePage* p = openPage();
  if (!p || id < 0 || static_cast<std::size_t>(id) >= p->price.size()) return;
  Save& sv = SV();
  const int a = (this->*p->available)(id);
  if (a == 2 && sv.roomSetting.*p->slot != id) {
    sv.roomSetting.*p->slot = id;  // the flat changes; the computer does not
    if (auto* r = RoomManager::get()) r->RoomsUpdate();
    ViewIvidel();
    return;
  }
  Bools& owned = sv.*p->owned;
  if (a != 1 || static_cast<std::size_t>(id) >= owned.size()) {
    ViewIvidel();
    return;
  }
  const int price = p->price[static_cast<std::size_t>(id)];
  auto& stats = PlayerStats::instance();
  if (!(stats.Data.Money >= Securelong(price))) {  // the exact price is enough
    PushSent::instance().SetNews(NewsKind::Message, "", L().Messages.Offers.NoMoney, 0, 1, 0, 0);
    Engine::instance().audio.play(sound::kAttention);
    ViewIvidel();
    return;
  }
  owned[static_cast<std::size_t>(id)] = true;
  stats.ChangeMoney(true, price);
  Engine::instance().audio.play(sound::kSend);
  ViewIvidel();
}

}  // namespace pf

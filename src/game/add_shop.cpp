#include "events/push_sent.h"
#include "game/game.h"
#include "game/parts.h"
#include "player/clock_steps.h"
#include "production/znania.h"
#include "shop/shop_script.h"
#include "ui/menu_manager.h"

namespace pf {

void addShop(Game& g) {
  auto& menu = MenuManager::instance();
  menu.bindShopBrowser();
  auto& shop = g.make<ShopScript>();
  auto& znania = ZnaniaScript::instance();
  shop.hooks.sienceDisplay = [&znania] { znania.UpdateSience(); };
  // A dated release puts goods on sale while the store may be open.
  PushSent::instance().hooks.viewStore = [&shop] { shop.ViewIvidel(); };
  // Opening the shop always starts on the home page, with the trends redrawn.
  menu.hooks.onOpen[MenuManager::Shop] = [&menu] { menu.SelectVkladka(0); };
  g.steps().trendDisplay = [&menu] { menu.UpdateTrend(); };
}

}  // namespace pf

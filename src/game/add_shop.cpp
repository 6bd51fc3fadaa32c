#include "events/push_sent.h"
#include "game/game.h"
#include "game/parts.h"
#include "market/reliz_game_script.h"
#include "player/clock_steps.h"
#include "player/player_stats.h"
#include "production/znania.h"
#include "shop/agency_pages.h"
#include "shop/shop_browser.h"
#include "shop/shop_script.h"
#include "ui/menu_manager.h"

namespace pf {

void addShop(Game& g) {
  auto& menu = MenuManager::instance();
  auto& browser = g.make<ShopBrowser>(&menu.barPanels[MenuManager::Shop]);
  g.make<AgencyPages>(&browser.shopPages[ShopBrowser::kCardsTab]);
  auto& shop = g.make<ShopScript>();
  // A dated release puts goods on sale while the store may be open.
  onChange(g, Change::GoodsOnSale, [&shop] { shop.ViewIvidel(); });
  g.steps().trendDisplay = [&browser] { browser.UpdateTrend(); };

  // Hiring cards: the agency's tab, its daily countdown and delivery, the packs granted by the
  // studio's opening and by a top-rated release, and the card view behind news kind 5.
  g.steps().cardCountdown = [&shop] { shop.UpdateTimeCH(); };
  g.steps().cardArrives = [&shop] { shop.PlusCard(false, 0, 0); };
  RelizGameScript::instance().hooks.plusCard = [&shop](bool notRandom, int kind, int count) {
    shop.PlusCard(notRandom, kind, count);
  };
  PushSent::instance().hooks.openCard = [&shop](int variant) {
    if (variant == 1)
      shop.OpenCard();
    else
      shop.OpenCardWorkerinStudio(true);
  };
  // Packs that waited in the record open at the game start, once a studio exists.
  PlayerStats::instance().hooks.waitingCards = [&shop] { shop.OpenWaitingPacks(); };
}

}  // namespace pf

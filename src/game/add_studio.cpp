#include "engine/engine.h"
#include "engine/inspect.h"
#include "events/push_sent.h"
#include "game/game.h"
#include "game/parts.h"
#include "studio/engine_builder.h"
#include "ui/menu_manager.h"

namespace pf {

namespace {
// ---- until the studio controller exists: its inspection table, holding the engine builder's
// fields and widgets. The studio controller makes its own table "StudioScript" and calls
// builder.bind(table_) in its constructor; then this struct and its two lines below go. ----
struct StudioTable {
  Inspector table;
  CatalogToken token;
};
}  // namespace

void addStudio(Game& g) {
  auto& menu = MenuManager::instance();
  auto& push = PushSent::instance();

  // ---- engine building (moves into the studio controller, which owns the builder) ----
  auto& studioTable = g.make<StudioTable>();
  auto& engines = g.make<EngineBuilder>();
  engines.bind(studioTable.table);
  studioTable.token = Engine::instance().catalog.add("StudioScript", &studioTable.table);
  // ---- end of the block ----

  push.hooks.deleteEngine = [&engines] { engines.DeletEngien(); };
  menu.hooks.showEngines = [&engines] { engines.ViewPanelEngien(); };
  menu.hooks.closeEngineBuilding = [&engines] { engines.ClosePanelEngien(); };
}

}  // namespace pf

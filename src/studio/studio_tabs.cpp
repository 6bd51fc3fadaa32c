/*
 * Switches the studio panel between its two pages and has StudioScript refresh the one that opens.
 * The constructor lays out the tabs with an operation name and registers selectStudioTab under
 * that same name, so the two strings must match. StudioScript parents widgets to the first page,
 * so this object has to be built before it.
 */
#include "studio/studio_tabs.h"

#include <cassert>

#include "engine/engine.h"
#include "engine/tab_strip.h"
#include "studio/studio_script.h"

namespace pf {

namespace {
StudioTabs* g_tabs = nullptr;
}

StudioTabs& StudioTabs::instance() {
  assert(g_tabs);
  return *g_tabs;
}
StudioTabs* StudioTabs::get() { return g_tabs; }

StudioTabs::StudioTabs(const ui::Panel* studioPanel) {
  g_tabs = this;
  tabs::lay(studioPages, StudioHeaders, studioTabButtons, studioPanel,
            "MenuManager.SelectVkladkaStudio");
  table_.field("CloseVkladkaStudio", openStudioTab)
      .widgets("VkladkaStudio", studioPages)
      .widgets("StudioHeaders", StudioHeaders)
      .widgets("studioTabButtons", studioTabButtons);
  auto& e = Engine::instance();
  opsToken_ = OpsScope(e.ops)
                  .add("MenuManager.SelectVkladkaStudio", [this](int k) { selectStudioTab(k); })
                  .done();
  catalogToken_ = e.catalog.add("MenuManager", &table_);
}

StudioTabs::~StudioTabs() {
  if (g_tabs == this) g_tabs = nullptr;
}

void StudioTabs::selectStudioTab(int k) {
  if (!tabs::switchTo(studioPages, StudioHeaders, openStudioTab, k)) return;
  // Without a controller the page still switches, but nothing is refreshed.
  auto* studio = StudioScript::get();
  if (!studio) return;
  if (k == 1) {
    studio->engines.viewEngines();
    studio->engines.closeEngines();  // the engines tab shuts the building sub-panel
  } else {
    studio->ViewStudioPanel();
  }
}

}  // namespace pf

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
  tabs::lay(VkladkaStudio, StudioHeaders, studioTabButtons, studioPanel,
            "MenuManager.SelectVkladkaStudio");
  table_.field("CloseVkladkaStudio", CloseVkladkaStudio)
      .widgets("VkladkaStudio", VkladkaStudio)
      .widgets("StudioHeaders", StudioHeaders)
      .widgets("studioTabButtons", studioTabButtons);
  auto& e = Engine::instance();
  opsToken_ = OpsScope(e.ops)
                  .add("MenuManager.SelectVkladkaStudio", [this](int k) { SelectVkladkaStudio(k); })
                  .done();
  catalogToken_ = e.catalog.add("MenuManager", &table_);
}

StudioTabs::~StudioTabs() {
  if (g_tabs == this) g_tabs = nullptr;
}

void StudioTabs::SelectVkladkaStudio(int k) {
  if (!tabs::switchTo(VkladkaStudio, StudioHeaders, CloseVkladkaStudio, k)) return;
  auto* studio = StudioScript::get();
  if (!studio) return;
  if (k == 1) {
    studio->engines.ViewPanelEngien();
    studio->engines.ClosePanelEngien();  // the engines tab shuts the building sub-panel
  } else {
    studio->ViewStudioPanel();
  }
}

}  // namespace pf

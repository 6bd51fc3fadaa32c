#include "production/knowledge_tabs.h"

#include <cassert>

#include "engine/engine.h"
#include "engine/tab_strip.h"
#include "production/znania.h"

namespace pf {

namespace {
KnowledgeTabs* g_tabs = nullptr;
}

KnowledgeTabs& KnowledgeTabs::instance() {
  assert(g_tabs);
  return *g_tabs;
}
KnowledgeTabs* KnowledgeTabs::get() { return g_tabs; }

KnowledgeTabs::KnowledgeTabs(const ui::Panel* knowledgePanel) {
  g_tabs = this;
  tabs::lay(VkladkaZnania, ZnaniaHeaders, znaniaTabButtons, knowledgePanel,
            "MenuManager.SelectVkladkaZnania");
  tabs::lay(VkladkaZnaniaEng, ZnaniaEngHeaders, znaniaEngTabButtons, &VkladkaZnania[2],
            "MenuManager.SelectInVrkladkaZnaniaEng");
  table_.field("CloseVkladkaZnania", CloseVkladkaZnania)
      .field("CloseVkladkaZnaniaEng", CloseVkladkaZnaniaEng)
      .widgets("VkladkaZnania", VkladkaZnania)
      .widgets("VkladkaZnaniaEng", VkladkaZnaniaEng)
      .widgets("ZnaniaHeaders", ZnaniaHeaders)
      .widgets("ZnaniaEngHeaders", ZnaniaEngHeaders)
      .widgets("znaniaTabButtons", znaniaTabButtons)
      .widgets("znaniaEngTabButtons", znaniaEngTabButtons);
  auto& e = Engine::instance();
  opsToken_ = OpsScope(e.ops)
                  .add("MenuManager.SelectVkladkaZnania", [this](int k) { SelectVkladkaZnania(k); })
                  .add("MenuManager.SelectInVrkladkaZnaniaEng",
                       [this](int k) { SelectInVrkladkaZnaniaEng(k); })
                  .done();
  catalogToken_ = e.catalog.add("MenuManager", &table_);
}

KnowledgeTabs::~KnowledgeTabs() {
  if (g_tabs == this) g_tabs = nullptr;
}

void KnowledgeTabs::SelectVkladkaZnania(int k) {
  if (!tabs::switchTo(VkladkaZnania, ZnaniaHeaders, CloseVkladkaZnania, k)) return;
  if (k == 2) {
    SelectInVrkladkaZnaniaEng(0);  // the technology functions, with their header lit
    return;
  }
  auto* znania = ZnaniaScript::get();
  if (!znania) return;
  if (k == 0)
    znania->ViewSkill();
  else
    znania->ViewTematikcs();
}

void KnowledgeTabs::SelectInVrkladkaZnaniaEng(int k) {
  if (!tabs::switchTo(VkladkaZnaniaEng, ZnaniaEngHeaders, CloseVkladkaZnaniaEng, k)) return;
  if (auto* znania = ZnaniaScript::get()) znania->showEngTab(k);
}

}  // namespace pf

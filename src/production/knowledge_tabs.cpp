/*
 * Switches the tabs of the knowledge panel and asks ZnaniaScript to fill the page that was opened.
 * There are two strips, the second lying inside page 2 of the first, so opening that page also
 * selects a tab of the inner strip. Button presses arrive through the registered operations and
 * end in the same two select methods that code can call directly.
 */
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
  tabs::lay(knowledgePages, knowledgeHeaders, knowledgeTabButtons, knowledgePanel,
            "MenuManager.SelectVkladkaZnania");
  // Parented to page 2, so the inner strip is shown and hidden together with the engine functions
  // page.
  tabs::lay(engineFunctionPages, engineFunctionHeaders, engineFunctionTabButtons,
            &knowledgePages[2], "MenuManager.SelectInVrkladkaZnaniaEng");
  table_.field("CloseVkladkaZnania", openKnowledgeTab)
      .field("CloseVkladkaZnaniaEng", openEngineFunctionTab)
      .widgets("VkladkaZnania", knowledgePages)
      .widgets("VkladkaZnaniaEng", engineFunctionPages)
      .widgets("ZnaniaHeaders", knowledgeHeaders)
      .widgets("ZnaniaEngHeaders", engineFunctionHeaders)
      .widgets("znaniaTabButtons", knowledgeTabButtons)
      .widgets("znaniaEngTabButtons", engineFunctionTabButtons);
  auto& e = Engine::instance();
  opsToken_ = OpsScope(e.ops)
                  .add("MenuManager.SelectVkladkaZnania", [this](int k) { selectKnowledgeTab(k); })
                  .add("MenuManager.SelectInVrkladkaZnaniaEng",
                       [this](int k) { selectEngineFunctionTab(k); })
                  .done();
  catalogToken_ = e.catalog.add("MenuManager", &table_);
}

KnowledgeTabs::~KnowledgeTabs() {
  if (g_tabs == this) g_tabs = nullptr;
}

void KnowledgeTabs::selectKnowledgeTab(int k) {
  // When switchTo reports false, nothing is filled or redrawn.
  if (!tabs::switchTo(knowledgePages, knowledgeHeaders, openKnowledgeTab, k)) return;
  if (k == 2) {
    // The inner strip goes back to its first tab on each such switch, and that call also fills the
    // page, hence the return.
    selectEngineFunctionTab(0);  // the technology functions, with their header lit
    return;
  }
  auto* knowledge = ZnaniaScript::get();
  if (!knowledge) return;
  if (k == 0)
    knowledge->ViewSkill();
  else
    knowledge->viewThemes();
}

void KnowledgeTabs::selectEngineFunctionTab(int k) {
  if (!tabs::switchTo(engineFunctionPages, engineFunctionHeaders, openEngineFunctionTab, k)) return;
  // The tab has already switched by now; without a ZnaniaScript only its content is left as it
  // was.
  if (auto* knowledge = ZnaniaScript::get()) knowledge->showEngTab(k);
}

}  // namespace pf

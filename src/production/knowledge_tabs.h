// The knowledge panel's tabs: skills, themes and engine functions, the functions with their own
// three tabs (technology, graphics, sound). What each tab shows is ZnaniaScript's. The names are
// the main screen's ("MenuManager.SelectVkladkaZnania").
#pragma once

#include <array>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

class KnowledgeTabs {
 public:
  explicit KnowledgeTabs(const ui::Panel* knowledgePanel);
  ~KnowledgeTabs();
  static KnowledgeTabs& instance();
  static KnowledgeTabs* get();

  void selectKnowledgeTab(int k);       // 0 skills, 1 themes, 2 engine functions
  void selectEngineFunctionTab(int k);  // engine functions: 0 technology, 1 graphics, 2 sound
  int openKnowledgeTab = 0, openEngineFunctionTab = 0;  // open tabs
  std::array<ui::Panel, 3> knowledgePages, engineFunctionPages;
  std::array<ui::Image, 3> knowledgeHeaders, engineFunctionHeaders;  // tab headers: colour = state
  std::array<ui::Button, 3> knowledgeTabButtons, engineFunctionTabButtons;

 private:
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

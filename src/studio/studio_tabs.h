// The studio panel's tabs: the studio and its engines. What each tab shows is StudioScript's. The
// names are the main screen's ("MenuManager.SelectVkladkaStudio").
#pragma once

#include <array>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

class StudioTabs {
 public:
  explicit StudioTabs(const ui::Panel* studioPanel);
  ~StudioTabs();
  static StudioTabs& instance();
  static StudioTabs* get();

  void selectStudioTab(int k);  // 0 the studio, 1 engines
  int openStudioTab = 0;        // open tab
  std::array<ui::Panel, 2> studioPages;
  std::array<ui::Image, 2> StudioHeaders;
  std::array<ui::Button, 2> studioTabButtons;

 private:
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

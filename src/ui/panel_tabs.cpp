// Tabs of the knowledge and studio panels: which tab is open and how its header looks. What a
// tab shows is drawn by its area through the hooks.
#include <functional>

#include "ui/menu_manager.h"

namespace pf {

namespace {
void run(const std::function<void()>& f) {
  if (f) f();
}

// Hides tab `open`, shows tab `k`, moves the active colour; false when k is not a tab.
template <std::size_t N>
bool switchTab(std::array<ui::Panel, N>& tabs, std::array<ui::Image, N>& headers, int& open,
               int k) {
  if (k < 0 || k >= static_cast<int>(N)) return false;
  if (open >= 0 && open < static_cast<int>(N)) {
    tabs[static_cast<std::size_t>(open)].active = false;
    headers[static_cast<std::size_t>(open)].color = MenuManager::kTabColor[0];
  }
  tabs[static_cast<std::size_t>(k)].active = true;
  headers[static_cast<std::size_t>(k)].color = MenuManager::kTabColor[1];
  open = k;
  return true;
}
}  // namespace

void MenuManager::SelectVkladkaZnania(int k) {
  if (!switchTab(VkladkaZnania, ZnaniaHeaders, CloseVkladkaZnania, k)) return;
  if (k == 0)
    run(hooks.showSkills);
  else if (k == 2)
    SelectInVrkladkaZnaniaEng(0);  // the technology functions, with their header lit
  else
    run(hooks.showThemes);
}

void MenuManager::SelectInVrkladkaZnaniaEng(int k) {
  if (!switchTab(VkladkaZnaniaEng, ZnaniaEngHeaders, CloseVkladkaZnaniaEng, k)) return;
  hooks.showFunctions(k);
}

void MenuManager::SelectVkladkaStudio(int k) {
  if (!switchTab(VkladkaStudio, StudioHeaders, CloseVkladkaStudio, k)) return;
  if (k == 1) {
    run(hooks.showEngines);
    run(hooks.closeEngineBuilding);
  } else {
    run(hooks.showStudio);
  }
}

}  // namespace pf

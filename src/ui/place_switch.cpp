// The flat/studio switch, the studio badge, and the two outside links.
#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "player/times.h"
#include "production/work_panel.h"
#include "services/start_menu.h"
#include "shop/shop_browser.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "studio/studio_script.h"
#include "ui/menu_manager.h"

namespace pf {

void MenuManager::ChangePlace() {
  Save& sv = SV();
  if (sv.isStudio) {
    switchPlace();
    return;
  }
  auto* ps = PlayerStats::get();
  auto* push = PushSent::get();
  if (!ps || !push) return;
  if (ps->Data.Money.value() >= 325000) {
    // The same offer the day posts; it will not come again by itself.
    sv.delayStudioDelay = -1;
    auto* t = Times::get();
    if (t && t->steps.postStudioOffer)
      t->steps.postStudioOffer(fillIn(L().Messages.Offers.Studio, {{"name", sv.namePlayer}}));
  } else {
    push->SetNews(NewsKind::Message, "", L().Messages.Offers.StudioNotice, 0, 1, 0.0f, 0);
  }
}

// Also how an accepted studio offer moves in: the studio view opens before the studio does, and
// its tutorial starts behind the overlay.
void MenuManager::switchPlace() {
  auto& e = Engine::instance();
  isStudio = !isStudio;
  changePanel.active = true;
  changePanelAnimator.trigger("ChangePanel");
  const float clip = e.clips.length("ChangePanel");
  // The view changes behind the overlay, at the middle of its animation.
  e.loop.after(
      clip / 2,
      [this] {
        Save& s = SV();
        StudioScript::instance().UpdateStudio();
        studioScreen.active = isStudio;
        for (auto& b : studioButtons) b.active = isStudio;
        BackPanels();
        if (isStudio && !s.tutors[2]) StartTutorial(2);  // only on the way in
        // The work panel's parameters and the information column follow the view they sit over.
        WorkPanel::instance().PanelStatsSharAnim.bools["Studio"] = isStudio;
        PushSent::instance().PanelInfAnim.bools["Studio"] = isStudio;
        flatScreen.active = !isStudio;
        for (auto& b : knowledgeButtons) b.active = !isStudio;
        refreshStudioPanel();
      },
      this);
  e.loop.after(
      clip, [this] { ChangePanelDisable(); }, this);
}

// Yes to the studio offer: the studio view opens as if the studio were there, and its tutorial
// (which opens the studio for good) starts behind the overlay.
void MenuManager::openStudioView() {
  if (!isStudio) switchPlace();
}

void MenuManager::ChangePanelDisable() { changePanel.active = false; }

void MenuManager::viewButtons() {
  studioScreen.active = isStudio;
  for (auto& b : studioButtons) b.active = isStudio;
  flatScreen.active = !isStudio;
  for (auto& b : knowledgeButtons) b.active = !isStudio;
}

void MenuManager::refreshStudioPanel() {
  const Save& sv = SV();
  paramPanels[0].active = !sv.isStudio;
  paramPanels[1].active = sv.isStudio && !isStudio;
  paramPanels[2].active = sv.isStudio && isStudio;
  // The studio panel and the hiring agency serve a studio: until one is open they take no press.
  barButtons[Studio].interactable = sv.isStudio;
  if (auto* browser = ShopBrowser::get())
    browser->shopTabButtons[ShopBrowser::kCardsTab].interactable = sv.isStudio;
  if (!sv.isStudio) return;
  // chosen: the badge counts the studio's upgrades (the stored level is never raised by the
  // game, so it stood at 0): the levels of the buildings left behind, then the current one's;
  // a record that holds a higher stored level keeps it.
  const int building = std::clamp(sv.Studio.Number, 0, StudioScript::kBuildings - 1);
  int level = std::max(sv.Studio.Stage, 0) + 1;
  for (int b = 0; b < building; ++b)
    level += static_cast<int>(StudioScript::FanAndMoneyStage[static_cast<std::size_t>(b)].size());
  studioLvlText.text = std::to_string(std::max(level, sv.Studio.LVL));
  for (auto* t : studioNameTexts) t->text = sv.Studio.Name;
}

void MenuManager::VkGroup() { Engine::instance().browser.open(StartMenu::kSocialPage); }

void MenuManager::OpenGooglePlay() {
  Engine::instance().browser.open(StartMenu::kStorePage);
  // Only a panel that is showing closes: closing none would lift someone else's pause.
  auto* push = PushSent::get();
  if (push && push->isNews && !push->_newpaper.empty()) push->CloseNews();
}

}  // namespace pf

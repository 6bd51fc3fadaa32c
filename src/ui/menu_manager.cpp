/*
 * Runs the bar of six panels, keeps at most one of them open and picks what the development button
 * leads to. The constructor ties each bar button to an operation name and each name to a method;
 * five of those go straight to togglePanel, while CreatPanel first checks the save. togglePanel
 * switches flags, animator bools and panels together, then openedPanel lets the owning area
 * prepare the one that opened. Setup reads the save, so the career must be in place before it
 * runs.
 */
#include "ui/menu_manager.h"

#include <cassert>

#include "engine/engine.h"
#include "engine/media.h"
#include "market/reliz_game_script.h"
#include "player/player_stats.h"
#include "production/concept_game.h"
#include "production/frilance.h"
#include "production/knowledge_tabs.h"
#include "production/znania.h"
#include "services/achievements.h"
#include "shop/shop_browser.h"
#include "state/pause_display.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "studio/studio_tabs.h"
#include "ui/tutors.h"

namespace pf {

namespace {
MenuManager* g_menu = nullptr;
}

MenuManager& MenuManager::instance() {
  // Callers that may run while no menu exists use get() and test for null.
  assert(g_menu);
  return *g_menu;
}
MenuManager* MenuManager::get() { return g_menu; }

MenuManager::MenuManager() {
  g_menu = this;
  root.active = true;
  pauseIndicator.active = false;
  for (ui::Widget* w :
       {static_cast<ui::Widget*>(&pauseIndicator), static_cast<ui::Widget*>(&studioNameText),
        static_cast<ui::Widget*>(&studioButton), static_cast<ui::Widget*>(&musicSwitch)})
    w->parent = &root;
  // The listener captures this menu, which is why the destructor has to empty it.
  PauseDisplay::listener = [this](bool paused) { ShowPause(paused); };
  // These three tables are indexed by Bar, as are kBarParam and flag(): a new panel needs its
  // entry at the same position in each, or a button would drive another panel.
  static const char* ops[kBarCount] = {"MenuManager.JobsPanel",  "MenuManager.ZnaniePanel",
                                       "MenuManager.ShopPanel",  "MenuManager.AchivmentPanel",
                                       "MenuManager.CreatPanel", "MenuManager.StudioPanel"};
  static const char* names[kBarCount] = {"jobsButton",      "znanieButton", "shopButton",
                                         "achivmentButton", "creatButton",  "studioBarButton"};
  static const char* panels[kBarCount] = {"jobsPanel",      "znaniePanel", "shopPanel",
                                          "achivmentPanel", "creatPanel",  "studioPanel"};
  for (int i = 0; i < kBarCount; ++i) {
    barButtons[static_cast<std::size_t>(i)].op = ops[i];
    barButtons[static_cast<std::size_t>(i)].parent = &root;
    barPanels[static_cast<std::size_t>(i)].parent = &root;
    barAnimator.bools[kBarParam[i]] = false;
    table_.widget(names[i], barButtons[static_cast<std::size_t>(i)])
        .widget(panels[i], barPanels[static_cast<std::size_t>(i)]);
  }
  table_.widget("barAnimator", barAnimator)
      .field("JobsB", JobsB)
      .field("ZnanieB", ZnanieB)
      .field("ShopB", ShopB)
      .field("AchivmentB", AchivmentB)
      .field("CreatB", CreatB)
      .field("StudioB", StudioB);
  opsToken_ = OpsScope(Engine::instance().ops)
                  .add(ops[0], [this] { JobsPanel(); })
                  .add(ops[1], [this] { ZnaniePanel(); })
                  .add(ops[2], [this] { ShopPanel(); })
                  .add(ops[3], [this] { achievementPanel(); })
                  .add(ops[4], [this] { CreatPanel(); })
                  .add(ops[5], [this] { StudioPanel(); })
                  .done();
  table_.widget("root", root)
      .widget("pauseIndicator", pauseIndicator)
      .widget("studioNameText", studioNameText)
      .widget("studioButton", studioButton)
      .widget("musicSwitch", musicSwitch)
      .field("musicOn", musicOn);
  bindShell();
  catalogToken_ = Engine::instance().catalog.add("MenuManager", &table_);
}

MenuManager::~MenuManager() {
  Engine::instance().loop.cancelOwner(this);
  PauseDisplay::listener = nullptr;
  // A menu built later has already put itself here, and the older one going away must not clear
  // it.
  if (g_menu == this) g_menu = nullptr;
}

void MenuManager::Setup() {
  const Save& sv = SV();
  musicOn = !sv.musicOff;
  Engine::instance().audio.musicOn = musicOn;
  Engine::instance().audio.musicSet = sv.whatMus;
  // Takes the save's value uninverted, since it sets the animators' "Disable", the opposite of
  // musicOn.
  SwitchRadio(sv.musicOff);
  if (auto* ps = PlayerStats::get()) ps->UpdateSettingPanel();
  for (auto* t : studioNameTexts) t->text = sv.Studio.Name;
  isStudio = false;  // every start shows the flat, even with a studio
  viewButtons();
  refreshStudioPanel();
  refreshDevelopButton();
  UpdateVisualPause();
}

}  // namespace pf

namespace pf {

// Returns a reference so that togglePanel can write the flag through it. The index is not checked
// here: it must be 0 to kBarCount - 1.
bool& MenuManager::flag(int bar) {
  bool* flags[kBarCount] = {&JobsB, &ZnanieB, &ShopB, &AchivmentB, &CreatB, &StudioB};
  return *flags[bar];
}

void MenuManager::togglePanel(int bar) {
  if (bar < 0 || bar >= kBarCount) return;
  // Read before the loop, which overwrites the flags. With Shop open, a toggle of Jobs gives true,
  // so Jobs opens and Shop shuts in the same pass; a second toggle of Jobs gives false and leaves
  // all six shut.
  const bool opening = !flag(bar);
  for (int i = 0; i < kBarCount; ++i) {
    flag(i) = opening && i == bar;
    barAnimator.bools[kBarParam[i]] = flag(i);
    barPanels[static_cast<std::size_t>(i)].active = flag(i);
  }
  Engine::instance().audio.play(sound::kPanel);
  // Heard only when the shop is shut by its own toggle; moving from it to another panel counts as
  // opening.
  if (!opening && bar == Shop) Engine::instance().audio.play(sound::kClose);  // the browser shuts
  if (opening) openedPanel(bar);
}

// What each panel shows as it opens belongs to its area.
void MenuManager::openedPanel(int bar) {
  switch (bar) {
    case Jobs:
      Frilance::instance().viewFreelance();
      break;
    case Znanie:
      KnowledgeTabs::instance().selectKnowledgeTab(0);
      ZnaniaScript::instance().OpenPanel();
      break;
    case Shop:
      ShopBrowser::instance().selectShopTab(0);  // always the home page, the trends redrawn
      break;
    case Achivment:
      Achivment::instance().OpenPanel();
      break;
    case Creat:
      RelizGameScript::instance().OpenEndCreatGame();
      break;
    case Studio:
      StudioTabs::instance().selectStudioTab(0);
      ShopBrowser::instance().selectHardwareCategory(
          0);  // the parts shop back at its category list
      break;
  }
}

void MenuManager::closeJobsPanel() {
  // JobsPanel toggles, so without this test a call with the panel shut would open it.
  if (JobsB) JobsPanel();
}

// Through the development button's own choice, as the player would shut it.
void MenuManager::closeEndPanel() {
  // CreatPanel reaches its toggle only while the save has a game in development at stage 4 and no
  // freelance job, so call this before the release clears that state.
  if (CreatB) CreatPanel();
}

void MenuManager::CreatPanel() {
  const Save& sv = SV();
  if (!sv.isGameInDevelopment && !sv.isFreelance) {
    if (!sv.tutors[1]) StartTutorial(1);  // the first game: the creation tutorial over the concept
    ConceptGame::instance().OpenConceptPanel(true);
    return;
  }
  // Here either a freelance job or a game is under way. Only a game at stage 4 with no freelance
  // job has a panel to show; at stage 3, for example, the press does nothing.
  if (sv.isFreelance || sv.CreatGame.Stage != 4) return;
  togglePanel(Creat);
}

}  // namespace pf

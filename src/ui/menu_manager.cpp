/*
 * Builds the main screen and keeps its six bar panels mutually exclusive. Construction publishes
 * the instance, names widgets and operations so that buttons and keys can reach them, and
 * subscribes to pause changes; Setup then copies the save into audio, radio, names and views. A
 * bar press arrives as an operation, passes through togglePanel, or CreatPanel's checks first, and
 * ends in the hook of the area whose panel opened. Each panel's state lives in a flag, an animator
 * bool and the panel's active field, which change together.
 */
#include "ui/menu_manager.h"

#include <cassert>

#include "engine/engine.h"
#include "player/player_stats.h"
#include "state/pause_display.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "ui/sounds.h"
#include "ui/tutors.h"

namespace pf {

namespace {
MenuManager* g_menu = nullptr;
}

// Needs a live menu. The assertion disappears in NDEBUG builds, so code that may run without a
// menu should call get() and test for null.
MenuManager& MenuManager::instance() {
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
  // The listener captures this object, so the destructor has to clear it.
  PauseDisplay::listener = [this](bool paused) { ShowPause(paused); };
  // These three tables are indexed by Bar, so their order must follow the enum. The widget names
  // also matter outside: keyboard_play.cpp looks up strings such as "MenuManager.jobsButton", and
  // a renamed entry leaves its key without a button.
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
  // Registers the same strings the buttons carry in op. Entry 4 goes to CreatPanel, which may
  // refuse or open the concept instead of toggling.
  opsToken_ = OpsScope(Engine::instance().ops)
                  .add(ops[0], [this] { JobsPanel(); })
                  .add(ops[1], [this] { ZnaniePanel(); })
                  .add(ops[2], [this] { ShopPanel(); })
                  .add(ops[3], [this] { AchivmentPanel(); })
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
  // Clears the pointer only if it is still ours, so a menu constructed later stays reachable.
  if (g_menu == this) g_menu = nullptr;
}

void MenuManager::Setup() {
  const Save& sv = SV();
  musicOn = !sv.musicDIS;
  Engine::instance().audio.musicOn = musicOn;
  Engine::instance().audio.musicSet = sv.whatMus;
  // The parameter means "Disable", so the saved flag goes in uninverted, unlike musicOn.
  SwitchRadio(sv.musicDIS);
  if (auto* ps = PlayerStats::get()) ps->UpdateSettingPanel();
  for (auto* t : studioNameTexts) t->text = sv.Studio.Name;
  isStudio = false;  // every start shows the flat, even with a studio
  // Reads isStudio, so it has to follow the reset above.
  viewButtons();
  ChekButtonStudio();
  ChekButtonCreat();
  UpdateVisualPause();
}

}  // namespace pf

namespace pf {

namespace {
void play(const char* name) { Engine::instance().audio.play(name); }
}  // namespace

void MenuManager::AttensionMoney() { play(sound::kAttention); }
void MenuManager::MusicvStartReliz() { play(sound::kBell); }
void MenuManager::SendSound() { play(sound::kSend); }
void MenuManager::LVLUpSound() { play(sound::kLevelUp); }
void MenuManager::ChatTutorsSound() { play(sound::kChat); }
void MenuManager::MusicvBalls() { play(sound::kBall); }
void MenuManager::UpSkillSound() { play(sound::kSkillUp); }
void MenuManager::UpParametrSound() { play(sound::kParameterUp); }
void MenuManager::OpenPachka() { play(sound::kCard); }
void MenuManager::NewsSound() { play(sound::kNews); }
void MenuManager::KlavaMute(bool State) { Engine::instance().audio.typingMuted = State; }

}  // namespace pf

namespace pf {

// Returns a reference, so callers read and write the flag through it. The index is not checked:
// pass 0 to 5.
bool& MenuManager::flag(int bar) {
  bool* flags[kBarCount] = {&JobsB, &ZnanieB, &ShopB, &AchivmentB, &CreatB, &StudioB};
  return *flags[bar];
}

void MenuManager::togglePanel(int bar) {
  if (bar < 0 || bar >= kBarCount) return;
  // Taken before the loop, which overwrites the flag. With Shop (2) open, togglePanel(0) gives
  // opening = true: flag 0 turns on and flag 2 off in one pass.
  const bool opening = !flag(bar);
  for (int i = 0; i < kBarCount; ++i) {
    flag(i) = opening && i == bar;
    barAnimator.bools[kBarParam[i]] = flag(i);
    barPanels[static_cast<std::size_t>(i)].active = flag(i);
  }
  Engine::instance().audio.play(sound::kPanel);
  if (!opening && bar == Shop) Engine::instance().audio.play(sound::kClose);  // the browser shuts
  // These panels restart at their first tab on every opening, before the area's hook runs.
  if (opening && bar == Znanie) SelectVkladkaZnania(0);
  if (opening && bar == Studio) SelectVkladkaStudio(0);
  if (opening && hooks.onOpen[static_cast<std::size_t>(bar)])
    hooks.onOpen[static_cast<std::size_t>(bar)]();
}

// Unlike togglePanel, shuts everything without sounds or hooks.
void MenuManager::closePanels() {
  for (int i = 0; i < kBarCount; ++i) {
    flag(i) = false;
    barAnimator.bools[kBarParam[i]] = false;
    barPanels[static_cast<std::size_t>(i)].active = false;
  }
}

void MenuManager::CreatPanel() {
  const Save& sv = SV();
  if (!sv.isGameCreate && !sv.isFreelance) {
    if (!sv.tutors[1]) StartTutorial(1);  // the first game: the creation tutorial over the concept
    hooks.openConcept();
    return;
  }
  // With a contract running, or a game at any stage but 4, the press does nothing.
  if (sv.isFreelance || sv.CreatGame.Stage != 4) return;
  togglePanel(Creat);
}

}  // namespace pf

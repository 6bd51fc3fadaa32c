#include "ui/menu_manager.h"

#include <cassert>

#include "engine/engine.h"
#include "state/pause_display.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "ui/sounds.h"

namespace pf {

namespace {
MenuManager* g_menu = nullptr;
}

MenuManager& MenuManager::instance() {
  assert(g_menu);
  return *g_menu;
}
MenuManager* MenuManager::get() { return g_menu; }

MenuManager::MenuManager() {
  g_menu = this;
  root.active = true;
  pauseIndicator.active = false;
  for (ui::Widget* w : {static_cast<ui::Widget*>(&pauseIndicator), static_cast<ui::Widget*>(&studioNameText),
                        static_cast<ui::Widget*>(&studioButton), static_cast<ui::Widget*>(&musicSwitch)})
    w->parent = &root;
  PauseDisplay::listener = [this](bool paused) { ShowPause(paused); };
  table_.widget("root", root).widget("pauseIndicator", pauseIndicator)
      .widget("studioNameText", studioNameText).widget("studioButton", studioButton)
      .widget("musicSwitch", musicSwitch).field("musicOn", musicOn);
  catalogToken_ = Engine::instance().catalog.add("MenuManager", &table_);
}

MenuManager::~MenuManager() {
  PauseDisplay::listener = nullptr;
  if (g_menu == this) g_menu = nullptr;
}

void MenuManager::Setup() {
  const Save& sv = SV();
  musicOn = !sv.musicDIS;
  Engine::instance().audio.musicOn = musicOn;
  Engine::instance().audio.musicSet = sv.whatMus;
  studioNameText.text = sv.Studio.Name;
  studioButton.interactable = sv.isStudio;
  ShowPause(ToolBox::pauseBool);
}

void MenuManager::ShowPause(bool paused) {
  pauseIndicator.active = paused;
  Engine::instance().audio.paused = paused;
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

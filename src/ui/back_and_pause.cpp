// The back key, the manual pause and its indicators, and the development button's lock.
#include "engine/engine.h"
#include "player/room_manager.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/player_settings.h"
#include "state/toolbox.h"
#include "ui/menu_manager.h"

namespace pf {

void MenuManager::BackPanels() {
  // The first open panel in bar order closes, as its own button would close it.
  for (int bar = 0; bar < kBarCount; ++bar)
    if (flag(bar)) {
      togglePanel(bar);
      break;
    }
  if (auto* room = RoomManager::get()) room->ChangePosCat();
}

void MenuManager::PauseGameManual() {
  // One flag for every pauser: pressing while a message panel holds the pause lets the game run.
  pauseGameMenu = !ToolBox::pauseBool;
  ToolBox::PauseAllGame(pauseGameMenu);
  UpdateVisualPause();
}

void MenuManager::UpdateVisualPause() {
  const bool paused = ToolBox::pauseBool;
  pauseIndicator.active = paused;
  pauseIndicatorRun.active = !paused;
  Engine::instance().audio.paused = paused;
}

void MenuManager::ShowPause(bool) { UpdateVisualPause(); }

void MenuManager::GameSpeed(int speed) {
  if (!PlayerSettings::instance().setGameSpeed(speed)) return;
  UpdateSpeedButton();
}

void MenuManager::UpdateSpeedButton() {
  const int speed = PlayerSettings::instance().values().gameSpeed;
  const auto& t = L().ComfortTexts;
  speedButton.label = fillIn(t.Speed, {{"n", std::to_string(speed)}});
  speedButton.args = {std::to_string(speed == 1 ? 2 : speed == 2 ? 4 : 1)};
}

void MenuManager::refreshDevelopButton() {
  const Save& sv = SV();
  const bool finishing = sv.isGameInDevelopment && sv.CreatGame.Stage == 4 && !sv.isFreelance;
  creatLock.active = (sv.isFreelance || sv.isGameInDevelopment) && !finishing;
  const Lang& l = L();
  const bool ready = finishing && sv.CreatGame.bugBalls == 0;
  releaseButton.active = finishing;
  releaseButton.label = l.HelpTexts.Release;
  releaseReady.active = creatReady.active = ready;
  releaseReady.text = l.HelpTexts.ReleaseReady;
  creatReady.text = l.HelpTexts.Release;
}

}  // namespace pf

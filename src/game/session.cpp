#include "game/session.h"

#include "events/message_log.h"
#include "game/game.h"
#include "production/mini_game.h"
#include "services/local_video.h"
#include "services/social_manager.h"
#include "services/start_menu.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/player_settings.h"
#include "state/toolbox.h"

namespace pf {

Session::Session(Engine& engine) : engine_(engine) {
  ToolBox::describe(toolBox_);
  toolBoxToken_ = engine_.catalog.add("ToolBox", &toolBox_);
}

Session::~Session() {
  // The screens go first, because their controllers use the singletons destroyed below.
  closeScreens();
  SocialManager::destroy();
  LocalVideo::destroy();
  PlayerSaves::destroy();
  PlayerSettings::destroy();
  LangManager::destroy();
}

void Session::closeScreens() {
  game_.reset();
  menu_.reset();
}

void Session::openMenu() {
  closeScreens();
  LangManager::instance();
  PlayerSaves::instance();
  PlayerSettings::instance();
  menu_ = std::make_unique<StartMenu>();
  screen_ = 0;
  menu_->Start();
}

void Session::openGame() {
  closeScreens();
  LangManager::instance();
  PlayerSaves::instance();
  PlayerSettings::instance();
  game_ = std::make_unique<Game>();
  screen_ = 1;
  game_->start();
}

int Session::gameSteps() const {
  if (!game_ || ToolBox::pauseBool) return 1;
  if (const MiniGame* mini = MiniGame::get(); mini && mini->gamemini) return 1;
  return PlayerSettings::instance().values().gameSpeed;
}

void Session::frame(float dt) {
  // chosen: a faster game is more steps of the same length, never a longer step: some rules
  // act once a step (a ball, a sale tick) and a longer one would skip them.
  const int steps = gameSteps();
  for (int i = 0; i < steps; ++i) {
    engine_.loop.step(dt);
    // A step that paused the game (a news card) or asked for another screen ends the frame.
    if (engine_.screenRequested() || gameSteps() == 1) break;
  }
  // The newest write's outcome: the warning shows or goes within the frame it is known.
  if (screen_ >= 0) {
    PlayerSaves::instance().checkStore();
    PlayerSettings::instance().frame();
  }
  if (auto* log = MessageLog::get()) log->checkStore();
  int request = engine_.takeScreenRequest();
  if (request == 0)
    openMenu();
  else if (request == 1)
    openGame();
}

void Session::lifecycle(Lifecycle) {
  // Every event writes the record back while the game screen is open.
  if (game_) game_->writeBack();
  // Until a first screen opens, screen_ is -1 and game_ is null, so an early event stores nothing.
  if (screen_ >= 0) PlayerSettings::instance().storePending();
}

}  // namespace pf

/*
 * Runs the program one screen at a time. Opening a screen destroys the old one, then calls the
 * language, record and settings singletons, so that they exist before the new screen is built and
 * outlive it.
 */
#include "game/session.h"

#include "events/message_log.h"
#include "game/game.h"
#include "services/local_video.h"
#include "services/social_manager.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/player_settings.h"
#include "state/start_menu.h"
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

void Session::frame(float dt) {
  engine_.loop.step(dt);
  // The newest write's outcome: the warning shows or goes within the frame it is known.
  if (screen_ >= 0) {
    PlayerSaves::instance().checkStore();
    PlayerSettings::instance().frame();
  }
  if (auto* log = MessageLog::get()) log->checkStore();
  // Taken only after the loop step: code of the current Game may have asked for the change during
  // that step, and opening a screen destroys that Game.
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

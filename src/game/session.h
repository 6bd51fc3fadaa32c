// One run of the program: the screens in turn, over the engine. The career record and the
// language outlive the screens; they go when the session goes.
#pragma once

#include <memory>

#include "engine/engine.h"

namespace pf {

class Game;
class StartMenu;

enum class Lifecycle { Pause, Resume, Quit };

class Session {
 public:
  explicit Session(Engine& engine);
  ~Session();

  void openMenu();  // screen 0
  void openGame();  // screen 1
  // One engine frame, then any screen change that the frame asked for. On the game screen the
  // frame holds as many game steps of `dt` as the chosen game speed (see gameSteps()).
  void frame(float dt);
  // Game steps in the coming frame: the player's speed while the game runs; one while it is
  // paused (the mini-game pauses it, so its line timer keeps its own time) and off the game.
  int gameSteps() const;
  // The application went to the background, came back, or is closing.
  void lifecycle(Lifecycle event);

  int screen() const { return screen_; }  // -1 before the first screen
  StartMenu* menu() { return menu_.get(); }
  Game* game() { return game_.get(); }
  Engine& engine() { return engine_; }

 private:
  void closeScreens();

  Engine& engine_;
  Inspector toolBox_;  // ToolBox's process-wide flags, readable on either screen
  CatalogToken toolBoxToken_;
  std::unique_ptr<StartMenu> menu_;
  std::unique_ptr<Game> game_;
  int screen_ = -1;
};

}  // namespace pf

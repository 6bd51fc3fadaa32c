// The game screen (screen 1): creates and owns the screen's controllers, connects the clock's
// steps to their owners and runs the game start. Destroying it unregisters everything it made.
#pragma once

#include <memory>

namespace pf {

class MenuManager;
class PlayerStats;
class Times;

class Game {
 public:
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void start();      // the game start, from its first step
  void writeBack();  // live balances into the record, the record into the store

  MenuManager& menu() { return *menu_; }
  PlayerStats& stats() { return *stats_; }
  Times& times() { return *times_; }

 private:
  void connectSteps();

  std::unique_ptr<MenuManager> menu_;
  std::unique_ptr<PlayerStats> stats_;
  std::unique_ptr<Times> times_;
};

}  // namespace pf

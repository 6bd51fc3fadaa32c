#include "game/game.h"

#include "engine/engine.h"
#include "player/player_stats.h"
#include "player/times.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "ui/menu_manager.h"

namespace pf {

Game::Game() {
  ToolBox::reset();
  menu_ = std::make_unique<MenuManager>();
  stats_ = std::make_unique<PlayerStats>();
  times_ = std::make_unique<Times>();
  connectSteps();
}

Game::~Game() {
  Engine::instance().loop.cancelOwner(this);
  times_.reset();
  stats_.reset();
  menu_.reset();
  ToolBox::reset();
}

void Game::connectSteps() {
  auto& s = times_->steps;
  s.mainScreenSetup = [this] { menu_->Setup(); };
  s.playerStart = [this] { stats_->PlayerStart(); };
  s.liveMoney = [this] { return static_cast<long long>(stats_->Data.Money.value()); };
  s.dayWriteBack = [this] { writeBack(); };
}

void Game::start() { times_->StartRoutine(); }

void Game::writeBack() {
  // While no career exists the record is fresh and the balances copied are its zeros.
  if (ToolBox::GameActive) stats_->copyToSave();
  PlayerSaves::instance().store();
}

}  // namespace pf

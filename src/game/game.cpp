#include "game/game.h"

#include "engine/engine.h"
#include "events/message_log.h"
#include "game/parts.h"
#include "market/reliz_game_script.h"
#include "player/player_stats.h"
#include "player/spend_check.h"
#include "player/times.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

Game::Game() {
  ToolBox::reset();
  times_ = std::make_unique<Times>();
  // The order in which the areas are created; later ones may use earlier ones.
  addShell(*this);
  addEvents(*this);
  addServices(*this);
  addPlayer(*this);
  addProduction(*this);
  addMarket(*this);
  addShop(*this);
  addStudio(*this);
  times_->steps.dayWriteBack = [this] { writeBackLater(); };
  // A priced button asks first when its price is a big spend for the money there is now.
  Engine::instance().ops.spendQuestion = [](const ui::Button& b) {
    const auto* stats = PlayerStats::get();
    if (!stats || !asksFirst(b.price, stats->Data.Money.value())) return std::string();
    return fillIn(L().ComfortTexts.ConfirmSpend, {{"amount", std::to_string(b.price)}});
  };
}

Game::~Game() {
  Engine::instance().ops.spendQuestion = nullptr;
  Engine::instance().ops.closeConfirmation();
  Engine::instance().loop.cancelOwner(this);
  while (!owned_.empty()) owned_.pop_back();
  times_.reset();
  ToolBox::reset();
}

ClockSteps& Game::steps() { return times_->steps; }

void onChange(Game& g, Change what, std::function<void()> redraw) {
  g.make<Broadcast<Change>::Token>(changes().listen([what, redraw = std::move(redraw)](Change c) {
    if (c == what) redraw();
  }));
}

void Game::start() { times_->StartRoutine(); }

void Game::writeBack() {
  // While no career exists the record is fresh and the balances copied are its zeros.
  if (auto* ps = PlayerStats::get(); ps && ToolBox::GameActive) ps->copyToSave();
  PlayerSaves::instance().store();
  if (auto* log = MessageLog::get()) log->store();
  if (auto* r = RelizGameScript::get()) r->retryNotes();
}

void Game::writeBackLater() {
  if (auto* ps = PlayerStats::get(); ps && ToolBox::GameActive) ps->copyToSave();
  PlayerSaves::instance().storeLater();
  if (auto* log = MessageLog::get()) log->storeLater();
  if (auto* r = RelizGameScript::get()) r->retryNotes();
}

}  // namespace pf

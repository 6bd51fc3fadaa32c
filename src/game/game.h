// The game screen (screen 1): creates and owns the screen's controllers, connects the clock's
// steps to their owners and runs the game start. Destroying it unregisters everything it made.
//
// Each area adds its controllers in its own file (parts.h), in the order listed in game.cpp.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace pf {

struct ClockSteps;
class Times;

class Game {
 public:
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void start();      // the game start, from its first step
  void writeBack();  // live balances into the record, the record into the store
  // The same for the daily write-back: the record is copied on the frame and stored by the
  // store's writer thread, so a day change does not wait for the disk.
  void writeBackLater();

  // Creates a controller that lives as long as this screen; destroyed in reverse order.
  template <class T, class... A>
  T& make(A&&... args) {
    auto p = std::make_shared<T>(std::forward<A>(args)...);
    T& ref = *p;
    owned_.push_back(std::move(p));
    return ref;
  }
  ClockSteps& steps();
  Times& times() { return *times_; }

 private:
  std::unique_ptr<Times> times_;
  std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace pf

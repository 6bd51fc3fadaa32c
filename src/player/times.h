// The game clock: turns frame time into in-game seconds and days and runs the daily update.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/inspect.h"
#include "engine/ui.h"
#include "player/clock_steps.h"

namespace pf {

class Times {
 public:
  Times();
  ~Times();
  static Times& instance();
  static Times* get();

  // ---- the clock ----
  void frame(float dt);  // one engine frame
  void MiliSecUpdate(float dt);
  void SecondUpdate();
  void DayUpdate();
  void TimeFormat();  // month and year roll-over, then the date texts
  void TimeStringUpdate();

  // ---- the game start ----
  void StartRoutine();

  ClockSteps steps;               // what other areas do at the clock's moments
  std::vector<ui::Text*> Timers;  // every date text on the screens
  ui::Text dateText_;             // the main screen's date

 private:
  static void run(const ClockSteps::Step& s) {
    if (s) s();
  }
  Inspector table_;
  CatalogToken catalogToken_;
  HandlerToken frameToken_;
};

}  // namespace pf

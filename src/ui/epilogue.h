// The career's epilogue: after the last dated article of the calendar (December 2017) a card
// sums the career up (games, the best one, money, fans, the studio, the local leaderboards) and
// the career goes on when the player closes it. Shown once the article's news is read.
#pragma once

#include <array>
#include <string>

#include "engine/frame_loop.h"
#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

class Epilogue {
 public:
  Epilogue();
  ~Epilogue();
  static Epilogue* get();

  void frame();  // once a frame: the last article's day came -> waiting; no news up -> shown
  void Show();   // fills the card in and pauses the game
  void GoOn();   // the card's button: it closes and the game runs on

  // ---- state (not stored: the day comes once in a career) ----
  bool waiting = false;  // the last article came out; the card shows once no news is up
  bool shown = false;    // the card is on screen

  // ---- screen ----
  ui::Panel card;
  ui::Text title, intro;
  enum Line { Games, Best, Money, Fans, Studio, Boards, kLines };
  std::array<ui::Text, kLines> lines;
  ui::Button goOnButton;  // GoOn

 private:
  std::array<int, 3> lastDate_{};  // day, month, year seen last frame: the day noticed as it comes
  bool dateSeen_ = false;          // false until the first frame has looked
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
  HandlerToken frameToken_;
};

}  // namespace pf

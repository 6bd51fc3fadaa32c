// Freelance contracts: the five offers of the jobs panel, taking one, and its payment or penalty.
#pragma once

#include <array>

#include "engine/frame_loop.h"
#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"
#include "state/table_sizes.h"

namespace pf {

class Frilance {
 public:
  explicit Frilance(const ui::Panel* jobs);  // jobs: the bar's jobs panel, where the offers show
  ~Frilance();
  static Frilance& instance();
  static Frilance* get();

  static constexpr int kSlots = kFreelanceSlots;

  // ---- offers ----
  void CreatFrilance(int id);  // a new offer in slot id, sized to the player's present speed
  void UpdateFrilance();       // the daily step of the five slots
  void ViewFrilance();         // redraws the jobs panel

  // ---- the running contract ----
  void SelectFrilance(int Number);  // takes the offer in slot Number
  void EndFrilance();               // paid when done in time, penalised when the time ran out
  void EndFrillanceNULL();          // ends it without payment or penalty
  static constexpr int kPenaltyPercent = 35;  // of the price, for a missed deadline

  // ---- jobs panel, one entry per slot ----
  std::array<ui::Panel, kSlots> workFrilance;   // the offer card
  std::array<ui::Panel, kSlots> delayFrilance;  // the waiting card
  std::array<ui::Text, kSlots> IzdatelTE, WorkInf1TE, WorkInf2TE, SrokTE, SharTexnolTE,
      SharDisianTE, MoneyTE;
  std::array<ui::Text, kSlots> delayWork;          // the waiting card's text
  std::array<ui::Button, kSlots> JobSelectButton;  // SelectFrilance(slot)
  std::array<ui::Image, kSlots> WaitButton;        // the take button's picture
  std::array<ui::Image, kSlots> IzdatelImg;        // the client's picture ("client", by izdatel)
  std::array<int, 2> ChangerSprite{0, 1};          // free, busy

 private:
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
  HandlerToken checkToken_;
};

}  // namespace pf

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
  void newFreelanceOffer(int id);  // a new offer in slot id, sized to the player's present speed
  void freelanceDay();             // the daily step of the five slots
  void viewFreelance();            // redraws the jobs panel

  // ---- the running contract ----
  void takeFreelanceJob(int Number);  // takes the offer in slot Number
  void finishFreelanceJob();          // paid when done in time, penalised when the time ran out
  void clearFreelanceJob();           // ends it without payment or penalty
  static constexpr int kPenaltyPercent = 35;  // of the price, for a missed deadline

  // ---- jobs panel, one entry per slot ----
  std::array<ui::Panel, kSlots> offerCards;    // the offer card
  std::array<ui::Panel, kSlots> waitingCards;  // the waiting card
  std::array<ui::Text, kSlots> clientText, WorkInf1TE, WorkInf2TE, SrokTE, techShareText,
      designShareText, MoneyTE;
  std::array<ui::Text, kSlots> delayWork;          // the waiting card's text
  std::array<ui::Button, kSlots> JobSelectButton;  // takeFreelanceJob(slot)
  std::array<ui::Image, kSlots> WaitButton;        // the take button's picture
  std::array<ui::Image, kSlots> clientImage;       // the client's picture ("client", by client)
  std::array<int, 2> ChangerSprite{0, 1};          // free, busy

 private:
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
  HandlerToken checkToken_;
};

}  // namespace pf

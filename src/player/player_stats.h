// The player's live balances while the game screen is open, and their displays.
#pragma once

#include "engine/inspect.h"
#include "engine/ui.h"
#include "player/securelong.h"

namespace pf {

struct Static_Data {
  Securelong Money;
  Securelong Fans;
};

class PlayerStats {
 public:
  PlayerStats();
  ~PlayerStats();
  static PlayerStats& instance();
  static PlayerStats* get();

  // ---- balances ----
  Static_Data Data;  // live money and fans; Save.money / Save.fans hold them as of the last store
  void UpdateStatsPlayer();  // money and fan texts
  void copyToSave();         // before every store

  // ---- game start ----
  void PlayerStart();

  // ---- screen ----
  ui::Text moneyText, fansText, nameText;

 private:
  Inspector table_;
  CatalogToken catalogToken_;
};

}  // namespace pf

// The player's live balances while the game screen is open, experience levels, and their displays.
#pragma once

#include <array>
#include <functional>

#include "engine/inspect.h"
#include "engine/ui.h"
#include "player/securelong.h"

namespace pf {

struct Static_Data {
  Securelong Money;
  Securelong Fans;
};

// The player's attempt intervals in seconds, computed by the work force.
struct Parametrs {
  float TexnolForce = 0;
  float DisainForce = 0;
};

class PlayerStats {
 public:
  PlayerStats();
  ~PlayerStats();
  static PlayerStats& instance();
  static PlayerStats* get();

  // ---- balances: every gain and loss goes through these two ----
  Static_Data Data;  // live money and fans; Save.money / Save.fans hold them as of the last store
  void ChangeMoney(bool Minus, Securelong Money);
  void ChangeFans(bool Minus, Securelong Fans);
  void UpdateStatsPlayer();  // texts, the debt check, the balance achievements
  void copyToSave();         // before every store

  // ---- levels ----
  void UpdateLVL();  // pending level-ups, then the level displays
  void LvlCheck();
  static const std::array<int, 50> LVLscore;  // experience from level L to L + 1
  static const std::array<int, 50> LVLOP;     // skill points on reaching level L + 1

  // ---- work force ----
  Parametrs ps;

  // ---- game start ----
  void PlayerStart();

  // What other areas do when the balances or the level change.
  struct Hooks {
    std::function<void()> debtCheck;      // a negative balance starts the debt countdown
    std::function<void()> skillsRefresh;  // the knowledge panel's skill view
    std::function<void()> roomForLevel;   // the room follows the level
    std::function<void()> startExtras;    // player start: avatar, energy, computer, room, cat, cards
  } hooks;

  // ---- screen ----
  ui::Text moneyText, fansText, nameText, lvlText;
  ui::Image lvlBar;  // fill = progress toward the next level

 private:
  Inspector table_;
  CatalogToken catalogToken_;
};

}  // namespace pf

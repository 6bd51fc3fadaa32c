// The player's live balances while the game screen is open, experience levels, and their displays.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/frame_loop.h"
#include "engine/hook_list.h"
#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"
#include "player/securelong.h"
#include "player/settings_panel.h"
#include "player/stats_views.h"

namespace pf {

struct Static_Data {
  Securelong Money;
  Securelong Fans;
};

// The player's attempt intervals in seconds, computed by the work force.
struct Parametrs {
  float techForce = 0;
  float designForce = 0;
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

  // ---- work force and the player's ball scheduler (production/work_force.cpp) ----
  Parametrs ps;
  void bindWork();     // the fixed-step work force and the per-frame scheduler; production calls it
  void WorkForce();    // ps from energy, skills and computer
  void UpdateBalls();  // the scheduler: one running frame of the player's work
  void removeBugBall();  // one timed bug-removal attempt of the debugging phase
  // Running time of the next attempts (not stored: 0 after every start, so the first attempt
  // happens in the first running frame).
  double freelanceTechDelta = 0, freelanceDesignDelta = 0;
  double gameTechDelta = 0, gameDesignDelta = 0;
  double gameBugDelta = 0;
  float deltaUpdate = 0;  // the interval drawn last
  bool Stage = false;     // a development stage runs: development balls flow

  // ---- game start ----
  void PlayerStart();

  // ---- energy and rest (energy.cpp) ----
  void updateEnergy();       // displays; at exactly 0 the zero-energy panel, and the pause
  void ReklamaHealth();      // the rest button: a paid meal, +75 energy
  void ReklamaDie();         // zero-energy panel: paid treatment
  void waitForEnergy();      // zero-energy panel: a rest week
  void Rewiev();             // full recovery, the panel closes
  void MinusReloadHealth();  // one day of rest-week expenses

  // ---- debt (debt.cpp) ----
  void Credit();         // the debt check after every balance change
  void CreditDemand();   // the bank wants its money back (every day the countdown stands at 0)
  void ReklamaCredit();  // the demand panel's accept
  void RewievCredit();   // the rescue: the balance becomes exactly 1500

  // ---- the cat's prizes (cat_prize.cpp) ----
  bool CatBool = false;  // a prize is announced and not collected (not stored)
  void checkPrize();     // the cat announces a prize
  void ReklamaPriz();    // the pop-up collects it
  void Priz();           // one of four random prizes

  // ---- avatar (avatar.cpp) ----
  static constexpr int kAvatarCount = 6;  // avatar pictures and player figures
  int idAvatar = 0;                       // selected in the change panel
  void VieweSpritePalyer();
  void AnimPlayer();  // a random reaction of the current figure
  void OpenChangeAvatar(bool value);
  void SelectAvatar(int id);
  void UpdateAvatarChange();
  void checkAvatarButton();
  void ReklamaChangeAvatar();  // confirm: asks for a rewarded video
  void ChangeAvatarSucces();   // the video's reward: the new avatar

  // ---- statistics views (market/stats_views.cpp) ----
  void bindStatsViews();   // parents and names of the statistics widgets; the market area calls it
  void StatsPlayer();      // the totals tab
  void ViewGameStats();    // the histories tab: one row per filed game, by size
  void ViewCareerChart();  // tab 3: rating and income of every game released and still known
  ui::Text gameCount, AvageRate, AvageMoney, MaxMoneyGame, AllMoney, AllMoneyFrill,
      maxDownloadsText;
  ui::Panel Parent;                                                            // the histories area
  std::array<HistoryRow, 10> PoolObjectIndi, PoolObjectMedium, PoolObjectAAA;  // rows by size
  std::array<int, 3> Sizesprite{0, 1, 2};     // "size" pictures for sizes 1, 2, 3
  std::vector<CareerChartEntry> CareerChart;  // tab 3's series, history first, then games on sale

  // What areas above the player do for it. The knowledge panel hears the "changed" broadcast;
  // the debt check, the room and the start's extras are the player's own.
#define PF_PLAYER_STATS_HOOKS(X, owner)                                                          \
  X(owner, waitingCards, void())         /* player start: card packs left in the record open */  \
  X(owner, rewardedVideoReady, bool())   /* a rewarded video can be shown now */                 \
  X(owner, showRewardedVideo, void(int)) /* show one for this reward number */                   \
  /* The game services count what the balances reach (achievements, the money board). */         \
  X(owner, achievementProgress, void(int, std::int64_t)) /* achievement id, its progress */      \
  X(owner, achievementsCheck, void())                    /* completes what reached its target */ \
  X(owner, incomeScore, void(std::int64_t)) /* the career's income, for the leaderboard */
  struct Hooks {
    PF_HOOKS(PlayerStats, PF_PLAYER_STATS_HOOKS)
  } hooks;
  PF_HOOKS_SIZED(Hooks);

  // ---- screen ----
  ui::Text moneyText, fansText, nameText, lvlText;
  ui::Image lvlBar;                         // fill = progress toward the next level
  ui::Text energyText;                      // energy, whole number
  ui::Image energyBar;                      // fill = energy / 100
  ui::Text energyArrow;                     // "<" draining, ">" recovering, empty when full
  bool energyArrowLeft = false;             // the arrow's alignment: left while it drains
  ui::Button restButton;                    // ReklamaHealth, enabled at energy <= 50
  static constexpr int kRestPrice = 350;    // what a rest's meal costs
  ui::Image restIndicator;                  // shown while the rest button is enabled
  std::array<ui::Image, 2> avatarPictures;  // main screen and statistics
  std::array<ui::Image, kAvatarCount> playerFigures;  // only the current one shows
  std::array<ui::Animator, kAvatarCount> figureAnimators;
  ui::Panel changeAvatarPanel;
  std::array<ui::Image, kAvatarCount> avatarHighlights;        // one per avatar
  std::array<ui::Button, kAvatarCount> avatarChoices;          // SelectAvatar(i)
  std::uint32_t highlightColor[2] = {0xFFFFFFFF, 0x30B454FF};  // not chosen, chosen
  ui::Button confirmAvatar;                                    // ReklamaChangeAvatar
  ui::Button changeAvatarOpen, changeAvatarClose;              // OpenChangeAvatar(true) / (false)

 private:
  void addPlayerPanels();  // the energy, debt and avatar operations and widgets
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
  HandlerToken workForceToken_, ballsToken_;  // production/work_force.cpp

 public:
  // ---- settings panel (ui/settings_panel.cpp) ----
  void UpdateSettingPanel();  // radio, game-services connection, music-set switch
  void RadioStatsStatus();    // the radio picture: on or off
  void SwitchMusic(int id);   // music set `id`: the playing track stops, the next comes from it
  void ReplaceGoolge();       // the game-services sign-in again, then the panel
  // The player's settings (state/player_settings.h): each change applies and is stored at once.
  void SetMusicVolume(float v);    // 0..1
  void SetSoundVolume(float v);    // 0..1
  void SetUiScale(float v);        // 0.75..2
  void SwitchLanguage();           // the other language; the game screen opens again in it
  void updatePlayerSettings();     // the settings' rows follow the stored values
  SettingsPanel settings{table_};  // after table_: it lists its widgets there
};

}  // namespace pf

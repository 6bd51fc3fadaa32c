// The release controller: the end-of-development panel and the rating, the games on sale with
// their sales panels, hype and campaigns, and the filing of a game in the career history.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/hook_list.h"
#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"
#include "market/rating_review.h"
#include "market/sales_panel.h"

namespace pf {

struct RelizGame;

class RelizGameScript {
 public:
  // root: the main screen; creat: the bar's development panel, where the finished game shows.
  RelizGameScript(const ui::Panel* root, const ui::Panel* creat);
  ~RelizGameScript();
  static RelizGameScript& instance();
  static RelizGameScript* get();

  // ---- end of development and release (release.cpp) ----
  void OpenEndCreatGame();  // fills the end-of-development panel from the game in debugging
  void PressInfGame(const std::string& S);  // the description field changed
  void MarkGame();                          // the release button: rate the game and put it on sale
  void DelayClose();    // closes the end-of-development panel and resumes the game
  std::string InfGame;  // the description as last typed; kept for the next game
  ui::Text GameName, themeAndGenreText, techBalls, designBalls, bugBalls;
  std::array<ui::Image, 8> WorkerCreat;  // one face per studio work place ("worker_m" / "worker_g")
  ui::InputField infField;               // the description, calls PressInfGame
  ui::Button releaseButton;              // calls MarkGame

  // ---- sales panels (sales_panels.cpp) ----
  void CreatPanel();         // a panel for the game last added to Save.releasedGames
  void showReleaseInfo();    // game start: a panel for every game on sale
  void SetAdBoostId(int i);  // binds panel i's buttons to its index
  void OpenPanelAdboost(const std::string& id);  // the drawer button; id = panel index
  void retireOldestGame();                       // the oldest game leaves the market with its panel
  ui::Panel PanelInf;                            // the information column's area for the panels
  std::vector<std::unique_ptr<SalesPanel>>
      Panelgames;                   // index-aligned with Save.releasedGames; shown newest first
  Bools Panelgamesbools;            // campaign drawer open, per panel
  std::vector<ImageGrafic> Grafic;  // each panel's twelve bars

  // ---- sales, hype and campaigns (sales.cpp, campaigns.cpp) ----
  void UpdateStatPanels();     // the sales tick, every running frame while games are on sale
  void HypeUpdate(int id);     // campaign timers and the day's hype drift of game id
  void UpdateAdboost(int id);  // campaign fill images and price labels of game id
  void PressIdAdBoost(const std::string& id);  // a campaign button: panel index (3 digits) + slot
  static bool campaignUnlocked(int slot);  // slot 0 always; 1, 2, 3 once books 1, 2, 4 are finished
  std::array<AdBoostParametr, 4> AdboostPtr;  // the four campaign kinds

  // ---- the rating's review card (rating_card.cpp) ----
  static constexpr std::size_t kReviewLines = 18;
  void OpenReviewOnSale(int i);              // the rating on sales panel i
  void OpenReviewFiled(int size, int slot);  // the rating in slot 0..9 of the history of size 1..3
  void CloseReview();                        // the card's close button
  void noteStage(int stage, float fit);      // development closed stage 0..2 with this slider fit
  ui::Panel ReviewCard;                      // over everything else; shut until a rating is pressed
  ui::Text ReviewTitle;                      // the game's name and rating
  std::array<ui::Text, kReviewLines>
      ReviewLines;          // the steps in the rating's order; the rest hidden
  ui::Button ReviewClose;   // calls CloseReview
  RatingReview review;      // the numbers of the card on view
  bool reviewKept = false;  // the card on view has them (else it says they were not kept)
  RatingNotes notes;        // what the store key "RatingReviews" holds
  std::string notesNotice;  // the reviews could not be read whole: where they are kept
  void retryNotes();        // with every write of the career: the reviews a failed write left

  // ---- history (history.cpp) ----
  void SetGameHistory();  // files the oldest game on sale, then retireOldestGame()

  // What the shop does for the release. Card packs wait in the record while no card agency is
  // connected (see release.cpp).
#define PF_RELIZ_GAME_SCRIPT_HOOKS(X, owner) \
  X(owner, plusCard, void(bool, int, int)) /* grant hiring-card packs (notRandom, kind, count) */
  struct Hooks {
    PF_HOOKS(RelizGameScript, PF_RELIZ_GAME_SCRIPT_HOOKS)
  } hooks;
  PF_HOOKS_SIZED(Hooks);

 private:
  void endSales(std::size_t index);  // the game's twelfth week is settled
  void removeGame(std::size_t index);
  void fileGame(std::size_t index);
  SalesPanel& makePanel(const RelizGame& g);  // a fresh panel appended to the lists
  void fillPanelTexts(SalesPanel& p, const RelizGame& g);
  void rebuildTable();  // the inspection table follows the panels
  void loadNotes();     // reads the reviews kept in the store
  void storeNotes();    // hands them to the store's writer; a failure shows as the save warning
  void keepReview(const RelizGame& g, const market::RatingResult& res, std::int64_t fans);
  void showReview(const RelizGame& g);
  // The last write of the reviews failed (set on the store's writer thread).
  std::shared_ptr<std::atomic<bool>> notesFailed_ = std::make_shared<std::atomic<bool>>(false);
  bool pausedByReview_ = false;  // the card paused the game and resumes it when it shuts

  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

// The game's two channels to the player: the news queue (modal panels, one at a time, pausing the
// game) and SMS notifications in the information column that disappear by themselves.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/hook_list.h"
#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

// Panel kinds of a news item.
enum class NewsKind {
  Energy = 0,
  Article = 1,
  Message = 2,
  Review = 3,
  MiniGame = 4,
  CardPack = 5
};

struct News {
  int IdPanel = 0;        // panel kind 0..5
  std::string NewsTE;     // body
  std::string NewsZagol;  // headline (articles)
  int IdFon = 0;          // newspaper picture (articles)
  int IdPress = 0;        // button set; for card packs the opening variant
  float Time = 0;         // seconds before the button set shows
  int Idact = 0;          // which action the choice buttons perform
};

struct SMS {
  std::string Name;     // sender
  std::string infText;  // text
  std::string MonText;  // amount line, may be empty
  int id = 0;           // 0 ordinary, 1 bonus pop-up, 2 level-up
};

// One SMS item on screen, with the lifetime behaviour that removes it.
struct SmsItem {
  std::uint64_t key = 0;  // stable id while on screen
  SMS sms;
  bool isPrize = false;  // the bonus of this pop-up has been taken
  bool closing = false;  // the closing clip plays
  std::uint64_t routine = 0;
  ui::Text texts[3];  // MonText, infText, Name (kinds 0 and 2)
  ui::Button prize;   // the bonus pop-up's control
};

class PushSent {
 public:
  PushSent();
  ~PushSent();
  static PushSent& instance();
  static PushSent* get();

  // ---- news ----
  void SetNews(NewsKind kind, const std::string& Text1, const std::string& Text2, int idFon,
               int idPress, float time, int idAct);
  void PushNews(int id);
  void PressActive();
  void CloseNews();
  void checkNews();
  void PressBuy(bool value);
  void PressYesNo(bool value);
  void checkAdvertEnd();
  void checkCreditAdvert();

  // ---- SMS ----
  void SetSMS(const std::string& Name, const std::string& Inf, const std::string& Money, int Id,
              float TimeDelay);
  void PushSMS(const SMS& s, float timeDelay);
  void GetPrize(std::uint64_t key);  // the bonus pop-up's control (one prize at most)

  // ---- dated events, promotions, jokes (dated_events.cpp, promotions.cpp) ----
  void checkDatedEvent();  // today's row of NewsTime: its article and effect
  void PushPromotion();    // a promotional SMS, or none
  void changeJokeLine();   // a new joke line
  static const std::array<const char*, 155> NewsTime;  // event dates "DDMMYY", by row
  static std::string dateKey(int day, int month, int year);

  std::vector<News> _newpaper;  // the queue, head first
  bool isNews = false;          // a news panel or queued flow is active
  bool StageOn = false;  // a development stage's setup screen is open: closing keeps the pause
  std::vector<SmsItem> smsItems;  // the information column's SMS items, top first

  // What other areas do for the choices and flows that pass through the queue. The licence,
  // engine and studio questions' yes run an operation (kLicenceYes, kEngineYes, kStudioYes); the
  // message log is told directly; the store and the platform list hear the "changed" broadcast.
#define PF_PUSH_SENT_HOOKS(X, owner)                            \
  X(owner, startMiniGame, void()) /* kind 4 */                  \
  X(owner, openCard, void(int))   /* kind 5 with its variant */ \
  X(owner, prize, void())         /* the bonus pop-up pays */   \
  X(owner, showCat, void())       /* the cat's dated event: the cat is in the room */
  struct Hooks {
    PF_HOOKS(PushSent, PF_PUSH_SENT_HOOKS)
  } hooks;
  PF_HOOKS_SIZED(Hooks);
  // What the yes of a question runs, by the question: an operation, as any button's.
  static constexpr const char* kLicenceYes = "ConceptGame.BuyPlatform";    // buy set, act 0
  static constexpr const char* kEngineYes = "StudioScript.DeletEngien";    // yes/no set, act 0
  static constexpr const char* kStudioYes = "MenuManager.OpenStudioView";  // buy set, act 1

  // ---- screen ----
  ui::Panel Fons;                      // dimmed background
  std::array<ui::Panel, 4> PanelNews;  // kinds 0..3
  ui::Panel PressPanel;
  std::array<ui::Panel, 6> PressNews;  // button sets
  ui::Text infoDie, ZagalovokNews, InfoNews, InfoSob, InfoRate;
  ui::Image Izdat;                                    // the article's picture
  ui::Button ReklamaDie, PolKapitDie, ReklamaCredit;  // set 0 and set 5 (handlers: energy, debt)
  std::array<ui::Text, 2> ReklamaDieLabel, PolKapitDieLabel, ReklamaCreditLabel;
  ui::Button closeButton;                // set 1
  ui::Button reviewButton, reviewClose;  // set 2
  ui::Button buyYes, buyNo;              // set 3
  ui::Button yesNoYes, yesNoNo;          // set 4
  ui::Button creditDecline;              // set 5's second choice
  ui::Panel PanelInf;                    // the information column
  ui::Animator PanelInfAnim;             // bool "Studio": the column follows the studio view
  std::array<const char*, 3> NameSmsChild{"Sms", "Bonus", "Level"};
  ui::Text jokeLine;  // the joke line

  // What set 0's paid treatment costs: its caption says it, PlayerStats.ReklamaDie charges it.
  static constexpr int kTreatmentCost = 2750;

  // chosen: a third of a second each way: the pop-up is seen to arrive and leave without
  // holding up the column.
  static constexpr float kCloseClip = 0.35f;  // "AttMoneyClose"
  static constexpr float kOpenClip = 0.35f;   // "AttMoneyOpen"

 private:
  void hidePanels();
  void removeItem(std::uint64_t key);
  void closeItem(std::uint64_t key);

  std::uint64_t pressTimer_ = 0;
  std::uint64_t nextKey_ = 1;
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

// clang-format off
PF_RECORD(pf::News, PF_FIELD(pf::News, IdPanel), PF_FIELD(pf::News, NewsTE), PF_FIELD(pf::News, NewsZagol),
          PF_FIELD(pf::News, IdFon), PF_FIELD(pf::News, IdPress), PF_FIELD(pf::News, Time),
          PF_FIELD(pf::News, Idact));
PF_RECORD(pf::SMS, PF_FIELD(pf::SMS, Name), PF_FIELD(pf::SMS, infText), PF_FIELD(pf::SMS, MonText),
          PF_FIELD(pf::SMS, id));
// clang-format on

// The main screen: its set-up at game start and the pause indicator.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/hook_list.h"
#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/pool.h"
#include "engine/random.h"
#include "engine/ui.h"
#include "production/balls.h"

namespace pf {

class Tutors;

class MenuManager {
 public:
  MenuManager();
  ~MenuManager();
  static MenuManager& instance();
  static MenuManager* get();

  // ---- game start ----
  void Setup();  // music switch, settings panel, studio name texts, studio button

  // ---- the six bar panels: at most one open ----
  enum Bar { Jobs = 0, Znanie, Shop, Achivment, Creat, Studio, kBarCount };
  void JobsPanel() { togglePanel(Jobs); }
  void ZnaniePanel() { togglePanel(Znanie); }
  void ShopPanel() { togglePanel(Shop); }
  void AchivmentPanel() { togglePanel(Achivment); }
  void CreatPanel();  // concept, nothing, or the end-of-development panel
  void StudioPanel() { togglePanel(Studio); }
  void togglePanel(int bar);  // opens `bar` (closing any other) or closes it when it is open
  void closePanels();         // every bar panel shut
  bool JobsB = false, ZnanieB = false, ShopB = false, AchivmentB = false, CreatB = false,
       StudioB = false;
  bool& flag(int bar);
  static constexpr const char* kBarParam[kBarCount] = {"Jobs",      "Znanie", "Shop",
                                                       "Achivment", "Creat",  "Studio"};
  // What each area does when its panel opens (after the flags are set), and the development
  // button's choices: the concept when nothing runs, the end-of-development panel at stage 4.
  struct Hooks {
    std::array<std::function<void()>, kBarCount> onOpen;
    std::function<void()> openConcept;  // neither a contract nor a development runs
    // Tabs: what each shows belongs to its area.
    std::function<void()> showSkills, showThemes;   // knowledge tabs 0 and 1
    std::function<void(int)> showFunctions;         // 0 technology, 1 graphics, 2 sound
    std::function<void()> showStudio, showEngines;  // studio tabs 0 and 1
    std::function<void()> closeEngineBuilding;      // studio tab 1 shuts the building sub-panel
    // The flat/studio switch: the studio view refresh, and the panels that follow the view
    // (statistics and information animators, "Studio" = the studio view).
    std::function<void()> refreshStudio;
    std::function<void(bool)> viewChanged;
    // New career and studio opening.
    std::function<void()> firstOffers;     // the first freelance offers
    std::function<void()> platformShares;  // the platforms' market shares
    std::function<void()> studioCardPack;  // one card pack of kind 0
    // The shop browser's tab 6 opens: the hiring-card agency's first page.
    std::function<void()> onCardsTab;
    // The studio view's mirror of a ball: kind 0 technology, 1 design, 2 bug; slot; text. Set by
    // the studio while the player's own figure there shows balls.
    std::function<void(int kind, int slot, const std::string& text)> studioMirrorBall;

    static constexpr std::size_t kCount = kBarCount + 14;
    template <class F>
    void each(F&& f) {
      for (std::size_t k = 0; k < onOpen.size(); ++k)
        f(std::string("onOpen.") + kBarParam[k], onOpen[k]);
      f("openConcept", openConcept);
      f("showSkills", showSkills);
      f("showThemes", showThemes);
      f("showFunctions", showFunctions);
      f("showStudio", showStudio);
      f("showEngines", showEngines);
      f("closeEngineBuilding", closeEngineBuilding);
      f("refreshStudio", refreshStudio);
      f("viewChanged", viewChanged);
      f("firstOffers", firstOffers);
      f("platformShares", platformShares);
      f("studioCardPack", studioCardPack);
      f("onCardsTab", onCardsTab);
      f("studioMirrorBall", studioMirrorBall);
    }
  } hooks;
  static_assert(holdsHooks<Hooks>(Hooks::kCount), "MenuManager::Hooks::each misses a member");
  ui::Animator barAnimator;  // one bool per panel: the open one is true
  std::array<ui::Panel, kBarCount> barPanels;
  std::array<ui::Button, kBarCount> barButtons;

  // ---- the shop's browser (shop/browser.cpp) ----
  void bindShopBrowser();           // the browser's operations and widgets; the shop area calls it
  void SelectVkladka(int k);        // tab k: its page, the address bar, the tab's action
  void CloseVkladkiShop();          // the back control
  void SelectVkladkaAvito(int k);   // hardware: 0 the category list, 1..6 a category
  void SelectVkladkaIvidel(int k);  // device store: 0 the index page, 1 consoles, 2 phones
  void UpdateTrend();               // the home page's three trend themes
  int CloseVkladka = 0;             // open tab (not stored)
  int CloseVkladkaAvito = 0;        // open hardware category
  int CloseVkladkaIvidel = 0;       // open store page
  std::array<ui::Panel, 7> ShopVkladki;        // one page per tab; there is no tab 5
  std::array<ui::Panel, 2> ShopVkladkiAvito;   // category list, goods page
  std::array<ui::Panel, 2> ShopVkladkiIvidel;  // index page, goods page
  ui::Text shopAddress;                        // the address bar
  std::array<ui::Image, 3> TrendImg;           // "theme" pictures of the trends
  std::array<ui::Button, 7> shopTabButtons;    // SelectVkladka(k); none for tab 5
  static constexpr std::size_t kCardsTab = 6;  // the hiring agency, pressable only with a studio
  std::array<ui::Button, 6> avitoButtons;      // SelectVkladkaAvito(1..6)
  std::array<ui::Button, 2> ividelButtons;     // SelectVkladkaIvidel(1..2)
  ui::Button shopBack;                         // CloseVkladkiShop
  std::array<ui::Text, 4> forumPage;           // tab 4: a static forum front page

  // ---- the hiring-card agency's pages (shop/cards_agency.cpp) ----
  void bindCardAgency();              // the agency's pages and operation; the shop area calls it
  void SelectVkladkaCodeHunt(int k);  // page k: 0 common search, 1 special search, 2 gold packs
  int CloseVkladkaCodehunt = 0;       // open agency page
  // Title bar colours: the open page's, then the others'.
  static constexpr std::array<std::uint32_t, 2> ColorShapkiCodehunt{0x2374BFFF, 0x8A96A3FF};
  std::array<ui::Panel, 3> VkladkiCodehunt;   // the pages, on tab 6
  std::array<ui::Image, 3> ShapkiCodehunt;    // their title bars (colour only)
  std::array<ui::Button, 3> codehuntButtons;  // SelectVkladkaCodeHunt(k), on the title bars

  // ---- work balls and the work panel (production/work_balls.cpp) ----
  void
  bindWorkBalls();    // fills the ball pools, names the work panel's widgets; production calls it
  void StartWork();   // the work panel for the running contract
  void StartCreat();  // the work panel for the game in development
  void UpdateParametrPanelShar(bool isFrillance);    // progress bar and its label
  void PlusTexnol(bool isFrillance, bool isDouble);  // one technology ball worth 1 (2 when double)
  void PlusDisain(bool isFrillance, bool isDouble);  // one design ball
  void plusWorkBall(int kind, bool isFrillance,
                    bool isDouble);                 // both of the above: 0 technology, 1 design
  void PlusBag();                                   // one bug ball into the game
  void MinusBag();                                  // one bug out of the game
  void PlusTexnoTE(bool isFrillance, float delay);  // counter refreshes when the ball lands
  void PlusDisainTE(bool isFrillance, float delay);
  void BagTE(float delay);
  void Animators(bool state);           // the work panel's "Work" bool
  static constexpr int kBallSlots = 6;  // balls of one kind in flight at once
  std::vector<Balls*> SharikPoolTexnol, SharikPoolDisain,
      SharikPoolBag;                 // the slots, in cycle order
  int NumT = 0, NumD = 0, NumB = 0;  // the slot the next ball of each kind uses
  ui::Panel Parent;                  // where the balls rise, over the player's figure
  ui::Text NameWork, InfWork;        // the job's title and subtitle
  ui::Image StatBarTime;             // progress bar (fill)
  ui::Text ScoreBarTE;               // the bar's label
  ui::Text SharPanelTexnol, SharPanelDisain, SharPanelBag;      // the three counters
  ui::Panel BagGB;                                              // the bug counter's group
  ui::Animator PanelStatsSharAnim;                              // bool "Work" slides the panel in
  ui::Animator TexnolBallStats, DisainBallStats, BagBallStats;  // trigger "Ball" on each refresh

  // ---- back key, pause, development button (ui/back_and_pause.cpp) ----
  void BackPanels();            // closes the open bar panel, then the cat moves; the back key
  void PauseGameManual();       // the pause button: toggles the one pause switch
  void UpdateVisualPause();     // paused / running indicators follow ToolBox::pauseBool
  void ShowPause(bool paused);  // the pause switch's listener
  void ChekButtonCreat();       // the lock over the development button, and the release marks
  bool pauseGameMenu = false;   // the last manual pause state
  ui::Image pauseIndicatorRun;  // shown while the game runs (pauseIndicator: while paused)
  ui::Button pauseButton;       // PauseGameManual
  void GameSpeed(
      int speed);            // the speed button: 1, 2 or 4 game steps a frame, kept in the settings
  void UpdateSpeedButton();  // its caption shows the speed; a press asks for the next one
  ui::Button speedButton;    // GameSpeed(next of 1 -> 2 -> 4 -> 1), beside the pause button
  ui::Button backButton;     // BackPanels (the window's back control; Escape calls the same)
  ui::Image creatLock;       // over the development button
  // In debugging the work panel leads to the end-of-development panel; once the bugs are gone
  // the development button and the work panel say the game can be released.
  ui::Button releaseButton;  // CreatPanel, on the work panel while the game is in debugging
  ui::Text releaseReady;     // on the work panel once no bug is left
  ui::Text creatReady;       // over the development button once no bug is left

  // ---- tabs of the knowledge and studio panels (ui/panel_tabs.cpp) ----
  void SelectVkladkaZnania(int k);        // 0 skills, 1 themes, 2 engine functions
  void SelectInVrkladkaZnaniaEng(int k);  // engine functions: 0 technology, 1 graphics, 2 sound
  void SelectVkladkaStudio(int k);        // 0 the studio, 1 engines
  int CloseVkladkaZnania = 0, CloseVkladkaZnaniaEng = 0, CloseVkladkaStudio = 0;  // open tabs
  std::array<ui::Panel, 3> VkladkaZnania, VkladkaZnaniaEng;
  std::array<ui::Panel, 2> VkladkaStudio;
  std::array<ui::Image, 3> ZnaniaHeaders, ZnaniaEngHeaders;  // tab headers: colour = state
  std::array<ui::Image, 2> StudioHeaders;
  std::array<ui::Button, 3> znaniaTabButtons, znaniaEngTabButtons;
  std::array<ui::Button, 2> studioTabButtons;
  static constexpr std::uint32_t kTabColor[2] = {0x9AA3ADFF, 0xFFFFFFFF};  // inactive, active

  // ---- flat and studio views (ui/place_switch.cpp) ----
  void ChangePlace();         // the flat/studio button
  void switchPlace();         // the view changes flat <-> studio (and the studio tutorial starts)
  void ChekButtonStudio();    // one of the three parameter panels, studio level and names
  void ChangePanelDisable();  // the transition overlay's animation ended
  void viewButtons();         // screens and view buttons follow isStudio
  bool isStudio = false;      // the studio view is shown (not stored; every start shows the flat)
  ui::Panel flatScreen, studioScreen;
  std::array<ui::Button, 4> studioButtons;  // studio, studio panel, studio background, card shop
  std::array<ui::Button, 3> znanieButtons;  // the flat view's knowledge buttons
  std::array<ui::Panel, 3> paramPanels;     // no studio / flat view / studio view
  ui::Text studioLvlText;
  std::vector<ui::Text*> studioNameTexts;  // every studio-name text (studioNameText first)
  ui::Panel changePanel;                   // the transition overlay
  ui::Animator changePanelAnimator;        // trigger "ChangePanel"

  // ---- music and radio (ui/music.cpp) ----
  void musicFrame();             // every frame: no track playing and music on -> one starts
  void RadioSwitch();            // the radio control: music off / on
  void SwitchRadio(bool value);  // "Disable" of every radio animator
  void MusicvTutors();           // the basic set's first track
  std::array<ui::Animator, 2> radioAnimators;  // main screen and settings
  ui::Button radioButton;                      // RadioSwitch

  // ---- links (ui/place_switch.cpp) ----
  void VkGroup();         // the maker's social-network page
  void OpenGooglePlay();  // the store page, and the message panel that asked closes

  // ---- tutorials (ui/tutors.cpp) ----
  void SpawnTutors();  // a fresh copy of the tutorial template under ParentTutors
  void StartTutorial(
      int id);          // SpawnTutors, then Tutors::StartTutors(id): 0 start, 1 creation, 2 studio
  void retireTutors();  // the copy ends: unregistered now, freed after this frame
  ui::Panel ParentTutors;  // where the copy lives

  // ---- statistics panel (market/stats_panel.cpp) ----
  void bindStatsPanel();           // the panel's operations and widgets; the market area calls it
  void StatsPanelOpen(int State);  // 1 opens (the game pauses, flat and studio hide), 0 closes
  void SelectVkladkaStats(int k);  // tab k: 0 totals, 1 histories, 2 settings, 3 career chart
  ui::Panel StatsPanel;            // the panel's canvas
  std::array<ui::Panel, 4> StatsVkladki;         // the tabs' contents
  std::array<ui::Image, 4> StatsShapki;          // the tabs' headers ("stats_tab" set: SpriteStats)
  std::array<int, 2> SpriteStats{0, 1};          // header sprites: not selected, selected
  int CloseVkladkaStats = 0;                     // the tab shown last
  bool TempStudio = false, TempRoom = false;     // the studio and flat screens were on at opening
  ui::Button statsOpenButton, statsCloseButton;  // StatsPanelOpen(1) / (0)
  std::array<ui::Button, 4> statsTabButtons;     // SelectVkladkaStats(k)

  // ---- sounds ----
  void AttensionMoney();    // alert: a refused action
  void MusicvStartReliz();  // bell: a development ends
  void SendSound();         // a purchase
  void LVLUpSound();
  void ChatTutorsSound();  // every SMS
  void MusicvBalls();      // a work ball
  void UpSkillSound();
  void UpParametrSound();  // research, a book
  void OpenPachka();       // a hiring card
  void NewsSound();
  void KlavaMute(bool State);  // pause (true) or resume the keyboard-typing sound

  // ---- screen ----
  ui::Panel root;            // the main screen
  ui::Image pauseIndicator;  // shown while the game is paused
  ui::Text studioNameText;
  ui::Button studioButton;
  ui::Button musicSwitch;
  bool musicOn = true;

 private:
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
  void bindShell();  // back, pause, tabs, place, music, tutorials
  OpsToken shellOpsToken_;
  HandlerToken musicToken_;
  Random musicRng_;  // tracks are drawn apart from the game's sequence
  std::unique_ptr<Tutors> tutorCopy_;
  std::vector<std::unique_ptr<Tutors>> retiredTutors_;
  Pool<Balls> ballPools_[3];   // storage of the three ball pools (production/work_balls.cpp)
  RoutineOwner ballRoutines_;  // the pending counter refreshes
  OpsToken shopOpsToken_;      // the browser's operations (shop/browser.cpp)
  OpsToken cardsOpsToken_;     // the agency's page switch (shop/cards_agency.cpp)
  OpsToken statsOpsToken_;     // the statistics panel's operations (market/stats_panel.cpp)
};

}  // namespace pf

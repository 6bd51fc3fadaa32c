// The main screen's shell: the six bar panels and their buttons, back, pause and speed, the
// development button's marks, the flat/studio switch, music, tutorials and the two links. The
// panels inside the bar belong to their areas, which register under this controller's name too:
// the shop's browser and agency pages (shop/), the work panel and knowledge tabs (production/),
// the statistics panel (market/), the studio tabs (studio/).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/random.h"
#include "engine/ui.h"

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
  void achievementPanel() { togglePanel(Achivment); }
  void CreatPanel();  // concept, nothing, or the end-of-development panel
  void StudioPanel() { togglePanel(Studio); }
  void togglePanel(int bar);  // opens `bar` (closing any other) or closes it when it is open
  void closeJobsPanel();      // shut when open (a contract was taken)
  void closeEndPanel();       // the development panel shut when open (a release is over)
  bool JobsB = false, ZnanieB = false, ShopB = false, AchivmentB = false, CreatB = false,
       StudioB = false;
  bool& flag(int bar);
  static constexpr const char* kBarParam[kBarCount] = {"Jobs",      "Znanie", "Shop",
                                                       "Achivment", "Creat",  "Studio"};
  ui::Animator barAnimator;  // one bool per panel: the open one is true
  std::array<ui::Panel, kBarCount> barPanels;
  std::array<ui::Button, kBarCount> barButtons;

  // ---- back key, pause, development button (ui/back_and_pause.cpp) ----
  void BackPanels();            // closes the open bar panel, then the cat moves; the back key
  void PauseGameManual();       // the pause button: toggles the one pause switch
  void UpdateVisualPause();     // paused / running indicators follow ToolBox::pauseBool
  void ShowPause(bool paused);  // the pause switch's listener
  void refreshDevelopButton();  // the lock over the development button, and the release marks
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

  // ---- flat and studio views (ui/place_switch.cpp) ----
  void ChangePlace();         // the flat/studio button
  void switchPlace();         // the view changes flat <-> studio (and the studio tutorial starts)
  void openStudioView();      // yes to the studio offer: the studio view, unless it shows already
  void refreshStudioPanel();  // one of the three parameter panels, studio level and names
  void ChangePanelDisable();  // the transition overlay's animation ended
  void viewButtons();         // screens and view buttons follow isStudio
  bool isStudio = false;      // the studio view is shown (not stored; every start shows the flat)
  ui::Panel flatScreen, studioScreen;
  std::array<ui::Button, 4> studioButtons;     // studio, studio panel, studio background, card shop
  std::array<ui::Button, 3> knowledgeButtons;  // the flat view's knowledge buttons
  std::array<ui::Panel, 3> paramPanels;        // no studio / flat view / studio view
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

  // ---- screen ----
  ui::Panel root;            // the main screen
  ui::Image pauseIndicator;  // shown while the game is paused
  ui::Text studioNameText;
  ui::Button studioButton;
  ui::Button musicSwitch;
  bool musicOn = true;

 private:
  void openedPanel(int bar);  // what the panel shows as it opens, each area's own
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
  void bindShell();  // back, pause, place, music, tutorials
  OpsToken shellOpsToken_;
  HandlerToken musicToken_;
  Random musicRng_;  // tracks are drawn apart from the game's sequence
  std::unique_ptr<Tutors> tutorCopy_;
  std::vector<std::unique_ptr<Tutors>> retiredTutors_;
};

}  // namespace pf

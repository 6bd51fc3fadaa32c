// The main screen: its set-up at game start and the pause indicator.
#pragma once

#include <array>
#include <functional>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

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
  bool JobsB = false, ZnanieB = false, ShopB = false, AchivmentB = false, CreatB = false, StudioB = false;
  bool& flag(int bar);
  static constexpr const char* kBarParam[kBarCount] = {"Jobs", "Znanie", "Shop", "Achivment", "Creat", "Studio"};
  // What each area does when its panel opens (after the flags are set), and the development
  // button's choices: the concept when nothing runs, the end-of-development panel at stage 4.
  struct Hooks {
    std::array<std::function<void()>, kBarCount> onOpen;
    std::function<void()> openConcept;       // neither a contract nor a development runs
  } hooks;
  ui::Animator barAnimator;                  // one bool per panel: the open one is true
  std::array<ui::Panel, kBarCount> barPanels;
  std::array<ui::Button, kBarCount> barButtons;

  // ---- pause ----
  void ShowPause(bool paused);  // the paused / running indicators

  // ---- sounds ----
  void AttensionMoney();    // alert: a refused action
  void MusicvStartReliz();  // bell: a development ends
  void SendSound();         // a purchase
  void LVLUpSound();
  void ChatTutorsSound();   // every SMS
  void MusicvBalls();       // a work ball
  void UpSkillSound();
  void UpParametrSound();   // research, a book
  void OpenPachka();        // a hiring card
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
};

}  // namespace pf

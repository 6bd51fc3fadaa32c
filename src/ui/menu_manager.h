// The main screen: its set-up at game start and the pause indicator.
#pragma once

#include "engine/inspect.h"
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
};

}  // namespace pf

// The settings panel that PlayerStats keeps: the radio, the game-services connection, the
// music-set switch, and the player's own settings (volumes, interface scale, language). Its widgets
// are listed in PlayerStats' table; its operations are PlayerStats' (the methods live in
// ui/settings_panel.cpp).
#pragma once

#include <array>
#include <functional>

#include "engine/hook_list.h"
#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

struct SettingsPanel {
  explicit SettingsPanel(Inspector& table);

  ui::Panel panel;
  ui::Image radioStatus;  // sprite 0: music on, 1: off
  ui::Panel servicesPanel;
  ui::Text servicesStatus;                    // connected or not
  std::array<ui::Button, 2> signInButtons;    // ReplaceGoolge, enabled while not connected
  ui::Panel musicSetPanel;                    // only once the second set is unlocked
  std::array<ui::Button, 2> musicSetButtons;  // SwitchMusic(0) / SwitchMusic(1)
  std::array<ui::Image, 2> musicSetPictures;  // sprite 1 on the chosen set
  // The player's settings (state/player_settings.h): a slider and a step down / up for each
  // volume, steps for the scale (a scale that follows a drag would resize the window under the
  // pointer), and the language switch.
  ui::Slider musicVolume, soundVolume;               // PlayerStats.SetMusicVolume / SetSoundVolume
  std::array<ui::Button, 2> musicSteps, soundSteps;  // one step down / up, as the slider does
  std::array<ui::Button, 2> scaleSteps;              // PlayerStats.SetUiScale, one step down / up
  ui::Text musicText, soundText, scaleText;          // caption and the value
  ui::Button languageButton;                         // PlayerStats.SwitchLanguage
  ui::Text languageText;                             // caption and the language's own name
  ui::Text keysText;                                 // how to play with the keyboard
  static constexpr float kVolumeStep = 0.1f;
  static constexpr float kScaleStepButton = 0.25f;
  // The language changed: the career is written back and the game screen opens again, so
  // that every text on it is in the new language.
#define PF_SETTINGS_PANEL_HOOKS(X, owner) X(owner, reopenScreen, void())
  struct Hooks {
    PF_HOOKS(SettingsPanel, PF_SETTINGS_PANEL_HOOKS)
  } hooks;
  PF_HOOKS_SIZED(Hooks);

 private:
  OpsToken ops_;
};

}  // namespace pf

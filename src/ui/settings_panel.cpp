#include "ui/settings_panel.h"

#include <string>

#include "engine/engine.h"
#include "player/player_stats.h"
#include "services/social_manager.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

SettingsPanel::SettingsPanel(Inspector& table) {
  for (ui::Widget* w :
       {static_cast<ui::Widget*>(&radioStatus), static_cast<ui::Widget*>(&servicesStatus)})
    w->parent = &panel;
  servicesPanel.parent = musicSetPanel.parent = &panel;
  servicesPanel.active = true;
  servicesStatus.parent = &servicesPanel;
  radioStatus.set = "radio";
  for (std::size_t i = 0; i < 2; ++i) {
    signInButtons[i].op = "PlayerStats.ReplaceGoolge";
    signInButtons[i].parent = &servicesPanel;
    musicSetButtons[i].op = "PlayerStats.SwitchMusic";
    musicSetButtons[i].args = {std::to_string(i)};
    musicSetButtons[i].parent = musicSetPictures[i].parent = &musicSetPanel;
    musicSetPictures[i].set = "musicSet";
    table.widget("signInButtons[" + std::to_string(i) + "]", signInButtons[i])
        .widget("musicSetButtons[" + std::to_string(i) + "]", musicSetButtons[i])
        .widget("musicSetPictures[" + std::to_string(i) + "]", musicSetPictures[i]);
  }
  table.widget("settingsPanel", panel)
      .widget("radioStatus", radioStatus)
      .widget("servicesPanel", servicesPanel)
      .widget("servicesStatus", servicesStatus)
      .widget("musicSetPanel", musicSetPanel);
  ops_ =
      OpsScope(Engine::instance().ops)
          .add("PlayerStats.SwitchMusic", [](int id) { PlayerStats::instance().SwitchMusic(id); })
          .add("PlayerStats.ReplaceGoolge", [] { PlayerStats::instance().ReplaceGoolge(); })
          .done();
}

void PlayerStats::UpdateSettingPanel() {
  const Save& sv = SV();
  RadioStatsStatus();
  const bool connected = SocialManager::instance().signedIn();
  settings.servicesStatus.text =
      connected ? L().Messages.Settings.Connected : L().Messages.Settings.NotConnected;
  for (auto& b : settings.signInButtons) b.interactable = !connected;
  settings.musicSetPanel.active = sv.songDT;
  for (int i = 0; i < 2; ++i)
    settings.musicSetPictures[static_cast<std::size_t>(i)].sprite = sv.whatMus == i ? 1 : 0;
}

void PlayerStats::RadioStatsStatus() { settings.radioStatus.sprite = SV().musicDIS ? 1 : 0; }

void PlayerStats::SwitchMusic(int id) {
  if (id != 0 && id != 1) return;
  SV().whatMus = id;
  // The playing track stops, so the next frame starts one from the chosen set.
  auto& a = Engine::instance().audio;
  a.musicSet = id;
  a.stopTrack();
  UpdateSettingPanel();
}

void PlayerStats::ReplaceGoolge() {
  if (settings.hooks.signIn) settings.hooks.signIn();
  UpdateSettingPanel();
}

}  // namespace pf

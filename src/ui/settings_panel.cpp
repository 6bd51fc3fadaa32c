/*
 * Wires the settings widgets to named operations and fills them from the save (radio, music set),
 * the sign-in state and PlayerSettings (volumes, scale). A press runs an operation, which calls a
 * PlayerStats method; the volume, scale and music-set methods first change the stored value and
 * then redraw the widgets from it, so the panel shows what was kept rather than what was asked
 * for. UpdateSettingPanel redraws everything and ends in updatePlayerSettings, which the volume
 * and scale setters call alone.
 */
#include "player/settings_panel.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "player/player_stats.h"
#include "services/social_manager.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/player_settings.h"

namespace pf {

SettingsPanel::SettingsPanel(Inspector& table) {
  for (ui::Widget* w :
       {static_cast<ui::Widget*>(&radioStatus), static_cast<ui::Widget*>(&servicesStatus)})
    w->parent = &panel;
  // musicSetPanel gets no starting state here: whether it shows depends on the save, so
  // UpdateSettingPanel decides it.
  servicesPanel.parent = musicSetPanel.parent = &panel;
  servicesPanel.active = true;
  servicesStatus.parent = &servicesPanel;
  radioStatus.set = "radio";
  for (std::size_t i = 0; i < 2; ++i) {
    signInButtons[i].op = "PlayerStats.ReplaceGoolge";
    signInButtons[i].parent = &servicesPanel;
    musicSetButtons[i].op = "PlayerStats.SwitchMusic";
    // Arguments travel as text; the button's index becomes the id that SwitchMusic(int) receives.
    musicSetButtons[i].args = {std::to_string(i)};
    musicSetButtons[i].parent = musicSetPictures[i].parent = &musicSetPanel;
    musicSetPictures[i].set = "musicSet";
    table.widget("signInButtons[" + std::to_string(i) + "]", signInButtons[i])
        .widget("musicSetButtons[" + std::to_string(i) + "]", musicSetButtons[i])
        .widget("musicSetPictures[" + std::to_string(i) + "]", musicSetPictures[i]);
  }
  // The player's settings.
  for (ui::Slider* sl : {&musicVolume, &soundVolume}) sl->parent = &panel, sl->min = 0, sl->max = 1;
  musicVolume.op = "PlayerStats.SetMusicVolume";
  soundVolume.op = "PlayerStats.SetSoundVolume";
  for (std::size_t i = 0; i < 2; ++i) {
    // The step buttons have an operation but no argument yet. updatePlayerSettings works out the
    // value each one sets, so it has to run before they can be pressed.
    musicSteps[i].op = "PlayerStats.SetMusicVolume";
    soundSteps[i].op = "PlayerStats.SetSoundVolume";
    scaleSteps[i].op = "PlayerStats.SetUiScale";
    for (ui::Button* b : {&musicSteps[i], &soundSteps[i], &scaleSteps[i]}) b->parent = &panel;
    const std::string n = "[" + std::to_string(i) + "]";
    table.widget("musicSteps" + n, musicSteps[i])
        .widget("soundSteps" + n, soundSteps[i])
        .widget("scaleSteps" + n, scaleSteps[i]);
  }
  for (ui::Text* t : {&musicText, &soundText, &scaleText, &languageText, &keysText})
    t->parent = &panel;
  languageButton.parent = &panel;
  languageButton.op = "PlayerStats.SwitchLanguage";
  table.widget("musicVolume", musicVolume)
      .widget("soundVolume", soundVolume)
      .widget("musicText", musicText)
      .widget("soundText", soundText)
      .widget("scaleText", scaleText)
      .widget("languageButton", languageButton)
      .widget("languageText", languageText)
      .widget("keysText", keysText);
  table.widget("settingsPanel", panel)
      .widget("radioStatus", radioStatus)
      .widget("servicesPanel", servicesPanel)
      .widget("servicesStatus", servicesStatus)
      .widget("musicSetPanel", musicSetPanel);
  // The handlers capture nothing and look up PlayerStats when they are called, not now, so
  // registering them does not need a finished PlayerStats.
  ops_ =
      OpsScope(Engine::instance().ops)
          .add("PlayerStats.SwitchMusic", [](int id) { PlayerStats::instance().SwitchMusic(id); })
          .add("PlayerStats.ReplaceGoolge", [] { PlayerStats::instance().ReplaceGoolge(); })
          .add("PlayerStats.SetMusicVolume",
               [](float v) { PlayerStats::instance().SetMusicVolume(v); })
          .add("PlayerStats.SetSoundVolume",
               [](float v) { PlayerStats::instance().SetSoundVolume(v); })
          .add("PlayerStats.SetUiScale", [](float v) { PlayerStats::instance().SetUiScale(v); })
          .add("PlayerStats.SwitchLanguage", [] { PlayerStats::instance().SwitchLanguage(); })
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
  // Exactly one picture is marked when whatMus is 0 or 1: with whatMus 1, picture 0 gets sprite 0
  // and picture 1 gets sprite 1.
  for (int i = 0; i < 2; ++i)
    settings.musicSetPictures[static_cast<std::size_t>(i)].sprite = sv.whatMus == i ? 1 : 0;
  updatePlayerSettings();
}

namespace {

// A float in its shortest exact text, as an operation argument.
std::string floatArg(float v) {
  // The shortest form of a float is far below 32 characters, so the conversion cannot run out of
  // room and its error code is not read. to_chars writes no terminating zero, which is why the
  // string is built from the two pointers.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Rounds instead of cutting off, so a product that lands at 69.99999 still reads 70%.
std::string percent(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100))) + "%";
}

std::string scaleCaption(float v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return std::string("×") + buf;
}

// A step button: the value it sets, and whether there is anywhere to go.
void step(ui::Button& b, float value, float lo, float hi, float now) {
  // Clamping comes before the comparison, and that is what disables a button at the end of its
  // range: at volume 1 the next step is 1.1, clamped back to 1, equal to the current value. The
  // small tolerance keeps float noise from counting as somewhere to go.
  const float v = std::fmin(hi, std::fmax(lo, value));
  b.args = {floatArg(v)};
  b.interactable = std::fabs(v - now) > 1e-4f;
}

}  // namespace

// Redraws the sliders, captions and step buttons from PlayerSettings. It has to follow every
// change of these values, because each step button carries a target computed from the current one;
// without the redraw a second press would set the same value again.
void PlayerStats::updatePlayerSettings() {
  SettingsPanel& st = settings;
  const Settings& v = PlayerSettings::instance().values();
  const auto& t = L().OptionsTexts;
  st.musicVolume.value = v.musicVolume;
  st.soundVolume.value = v.soundVolume;
  st.musicText.text = t.Music + " " + percent(v.musicVolume);
  st.soundText.text = t.Sounds + " " + percent(v.soundVolume);
  st.scaleText.text = t.UiScale + " " + scaleCaption(v.uiScale);
  st.languageText.text = t.Language + ": " + L().Messages.Menu.LanguageName;
  st.keysText.text = t.Keys;
  const float vs = SettingsPanel::kVolumeStep, ss = SettingsPanel::kScaleStepButton;
  // Steps land on whole tenths (quarters for the scale), whatever the slider left.
  auto down = [](float now, float by) { return std::ceil(now / by - 1.001f) * by; };
  // With a step of 0.1, 0.73 goes up to floor(7.3 + 1.001) = 8, so 0.8, and down to ceil(7.3 -
  // 1.001) = 7, so 0.7. The extra 0.001 covers division error: if 0.7 / 0.1 came out as 6.9999998,
  // adding a plain 1 would floor to 7 and the button would stay where it is.
  auto up = [](float now, float by) { return std::floor(now / by + 1.001f) * by; };
  step(st.musicSteps[0], down(v.musicVolume, vs), 0, 1, v.musicVolume);
  step(st.musicSteps[1], up(v.musicVolume, vs), 0, 1, v.musicVolume);
  step(st.soundSteps[0], down(v.soundVolume, vs), 0, 1, v.soundVolume);
  step(st.soundSteps[1], up(v.soundVolume, vs), 0, 1, v.soundVolume);
  step(st.scaleSteps[0], down(v.uiScale, ss), PlayerSettings::kMinScale, PlayerSettings::kMaxScale,
       v.uiScale);
  step(st.scaleSteps[1], up(v.uiScale, ss), PlayerSettings::kMinScale, PlayerSettings::kMaxScale,
       v.uiScale);
}

// Serves both the slider and the two step buttons, which share this operation.
void PlayerStats::SetMusicVolume(float v) {
  PlayerSettings::instance().setMusicVolume(v);
  updatePlayerSettings();
}

void PlayerStats::SetSoundVolume(float v) {
  PlayerSettings::instance().setSoundVolume(v);
  updatePlayerSettings();
}

void PlayerStats::SetUiScale(float v) {
  PlayerSettings::instance().setUiScale(v);
  updatePlayerSettings();
}

void PlayerStats::SwitchLanguage() {
  auto& lm = LangManager::instance();
  // A two-way toggle: any code other than ru_RU leads to ru_RU.
  const std::string next = lm.code() == "ru_RU" ? "en_US" : "ru_RU";
  // A store that refuses the choice still switches this session; the player is told it will
  // not last.
  const bool stored = lm.choose(next);
  // Copied right after choose(), so the reason belongs to this write and not to one made while the
  // screen reopens.
  const std::string why = Engine::instance().store.writeStatus().detail;
  lm.LangLoad();
  settings.hooks.reopenScreen();
  // The text is looked up after LangLoad, so the notice appears in the language just chosen.
  if (!stored) explainRefusal(fillIn(L().OptionsTexts.NotStored, {{"why", why}}));
}

void PlayerStats::RadioStatsStatus() { settings.radioStatus.sprite = SV().musicOff ? 1 : 0; }

void PlayerStats::SwitchMusic(int id) {
  // Any other id is dropped before it can reach the save or the audio.
  if (id != 0 && id != 1) return;
  SV().whatMus = id;
  // The playing track stops, so the next frame starts one from the chosen set.
  auto& a = Engine::instance().audio;
  // The save and the audio each hold the chosen set, so both change together.
  a.musicSet = id;
  a.stopTrack();
  UpdateSettingPanel();
}

void PlayerStats::ReplaceGoolge() {
  // The redraw that follows shows signedIn() as it stands when Auth returns; a state that changes
  // later needs another UpdateSettingPanel.
  SocialManager::instance().Auth();  // the game services' sign-in, again
  UpdateSettingPanel();
}

}  // namespace pf

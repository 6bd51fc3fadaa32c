// Background music and the radio. The game decides which track starts; the window plays it and
// says when it has ended.
#include "engine/engine.h"
#include "engine/media.h"
#include "player/player_stats.h"
#include "state/player_saves.h"
#include "ui/menu_manager.h"

namespace pf {

void MenuManager::musicFrame() {
  auto& a = Engine::instance().audio;
  const Save& sv = SV();
  const int set = sv.whatMus == 1 ? 1 : 0;
  musicOn = !sv.musicOff;
  a.musicOn = musicOn;
  a.musicSet = set;
  if (!a.trackPlaying() && musicOn)
    a.startTrack(set, musicRng_.Int(0, sound::kMusicTracks[set] - 1));
}

void MenuManager::RadioSwitch() {
  Save& sv = SV();
  sv.musicOff = !sv.musicOff;
  auto& a = Engine::instance().audio;
  musicOn = !sv.musicOff;
  a.musicOn = musicOn;
  if (sv.musicOff) a.stopTrack();  // at once, not at the end of the track
  SwitchRadio(sv.musicOff);
  if (auto* ps = PlayerStats::get()) ps->UpdateSettingPanel();
}

void MenuManager::SwitchRadio(bool value) {
  for (auto& r : radioAnimators) r.bools["Disable"] = value;
}

void MenuManager::MusicvTutors() { Engine::instance().audio.startTrack(0, 0); }

}  // namespace pf

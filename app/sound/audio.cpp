#include "sound/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "ui/sounds.h"

namespace pfapp {

namespace {
constexpr float kFadeSeconds = 0.35f;
constexpr std::size_t kMaxShots = 24;
constexpr float kMusicLevel = 0.7f, kTypingLevel = 0.6f, kEffectLevel = 0.9f;
}  // namespace

AudioOut::~AudioOut() {
  if (musicMaker_.joinable()) musicMaker_.join();
  if (device_) SDL_CloseAudioDevice(device_);
  if (!driver_.empty()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOut::open(std::string& error, bool silent) {
  SDL_AudioSpec want{}, have{};
  want.freq = rate_;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &AudioOut::callback;
  want.userdata = this;
  auto tryOpen = [&] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  };
  if (silent) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (!tryOpen()) {
    // No sound card (a server, a CI machine): the dummy driver keeps the timing honest.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (silent) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (!tryOpen()) {
      error = std::string("no audio: ") + SDL_GetError();
      return false;
    }
  }
  driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?";
  rate_ = have.freq;
  for (const char* name : pf::sound::kAll) effects_[name] = synth::effect(name, rate_);
  typing_ = synth::typingLoop(rate_);
#ifdef PF_NO_THREADS
  // No threads here: update() makes one track a frame until both sets are made.
#else
  musicMaker_ = std::thread([this] {
    music_[0] = synth::musicSet(0, rate_);
    music_[1] = synth::musicSet(1, rate_);
    musicReady_ = true;
  });
#endif
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOut::update(pf::Audio& game, bool muted) {
  const auto pending = game.takePending();
  if (!device_) return;
#ifdef PF_NO_THREADS
  if (!musicReady_) makeNextTrack();
#endif
  SDL_LockAudioDevice(device_);
  if (!muted)
    for (const auto& name : pending) {
      auto it = effects_.find(name);
      if (it == effects_.end() || it->second.empty()) continue;
      if (shots_.size() >= kMaxShots) shots_.erase(shots_.begin());
      shots_.push_back({&it->second, 0});
    }
  typingFade_.target = game.typing && !game.typingMuted && !game.paused && !muted ? 1.0f : 0.0f;

  // The game picks the tracks; this plays the one it started and reports its end.
  if (current_.ended) {
    current_ = Music{};
    if (game.trackPlaying() && game.trackStarts == playingStarts_) game.trackEnded();
    playingStarts_ = -1;
  }
  const bool wanted = game.trackPlaying() && game.musicOn;
  const bool changed = game.trackSet != playingSet_ || game.track != playingTrack_ ||
                       game.trackStarts != playingStarts_;
  if (!wanted) {
    current_.fade.target = 0;  // stopped: fade out, then let go
    playingStarts_ = -1;
    playingTrack_ = -1;
  } else if (changed && musicReady_) {
    if (current_.track) leaving_ = current_, leaving_.fade.target = 0;
    current_ = Music{};
    const int set = game.trackSet == 1 ? 1 : 0;
    const auto& list = music_[set];
    if (!list.empty()) current_.track = &list[static_cast<std::size_t>(game.track) % list.size()];
    playingSet_ = game.trackSet, playingTrack_ = game.track, playingStarts_ = game.trackStarts;
  }
  if (wanted) current_.fade.target = !muted ? 1.0f : 0.0f;  // the music plays on through a pause
  SDL_UnlockAudioDevice(device_);
}

void AudioOut::makeNextTrack() {
  // Made outside the device lock: the mixer only reads the sets once musicReady_ is raised.
  for (int set = 0; set < 2; ++set)
    if (music_[set].size() < synth::trackCount(set)) {
      music_[set].push_back(synth::musicTrack(set, music_[set].size(), rate_));
      return;
    }
  musicReady_ = true;
}

void AudioOut::callback(void* self, std::uint8_t* stream, int len) {
  static_cast<AudioOut*>(self)->mix(reinterpret_cast<float*>(stream),
                                    len / static_cast<int>(sizeof(float)));
}

void AudioOut::mix(float* out, int frames) {
  const float step = 1.0f / (kFadeSeconds * static_cast<float>(rate_));
  auto glide = [step](Fade& f) {
    if (f.gain < f.target)
      f.gain = std::min(f.target, f.gain + step);
    else if (f.gain > f.target)
      f.gain = std::max(f.target, f.gain - step);
  };
  auto play = [&](Music& m, bool dropWhenSilent) -> float {
    if (!m.track) return 0;
    glide(m.fade);
    if (m.fade.gain <= 0) {
      if (dropWhenSilent) m.track = nullptr;
      return 0;  // silent: held in place (a pause), or gone once faded out
    }
    if (m.pos >= m.track->samples.size()) {
      m.ended = true;
      return 0;
    }
    return static_cast<float>(m.track->samples[m.pos++]) / 32768.0f * m.fade.gain;
  };
  for (int i = 0; i < frames; ++i) {
    float v = (play(current_, false) + play(leaving_, true)) * kMusicLevel;
    glide(typingFade_);
    if (typingFade_.gain > 0 && !typing_.empty()) {
      v += typing_[typingPos_] * typingFade_.gain * kTypingLevel;
      typingPos_ = (typingPos_ + 1) % typing_.size();
    }
    for (auto& s : shots_)
      if (s.pos < s.buf->size()) v += (*s.buf)[s.pos++] * kEffectLevel;
    // Gentle limiter: loud moments bend instead of clipping.
    if (v > 1.0f || v < -1.0f) v = std::tanh(v);
    out[i] = v;
  }
  shots_.erase(std::remove_if(shots_.begin(), shots_.end(),
                              [](const Shot& s) { return s.pos >= s.buf->size(); }),
               shots_.end());
}

}  // namespace pfapp

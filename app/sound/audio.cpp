#include "sound/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace pfapp {

namespace {
constexpr float kFadeSeconds = 0.35f;
constexpr std::size_t kMaxShots = 24;
// A quit fades every sound out over this long (a cut mid-wave would click), ~3 ms.
constexpr int kQuitFadeFrames = 128;
constexpr float kMusicLevel = 0.7f, kTypingLevel = 0.6f, kEffectLevel = 0.9f;
}  // namespace

// The device first: its thread plays the maker's sounds. The maker then drops a track half made.
AudioOut::~AudioOut() {
#ifndef PF_NO_THREADS
  if (closer_.joinable()) {
    closer_.join();  // closeSoon() closes it
  } else if (device_) {
    SDL_CloseAudioDevice(device_);
  }
#else
  if (device_) SDL_CloseAudioDevice(device_);
#endif
  maker_.reset();
  if (!driver_.empty()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOut::open(std::string& error, bool silent) {
  SDL_AudioSpec want{}, have{};
  want.freq = rate_;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  // chosen: 256 frames (6 ms at 44.1 kHz): closing the device waits for two buffers to drain
  // after the one being made, so a quit is that much quicker, and a press sounds that much
  // sooner; the mixer's work per second is the same, in twice the wake-ups.
  want.samples = 256;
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
  maker_ = std::make_unique<SoundMaker>(rate_);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOut::update(pf::Audio& game, bool muted) {
  const auto pending = game.takePending();
  if (!device_) return;
#ifdef PF_NO_THREADS
  maker_->step();  // no worker here: the sounds are made between frames
#endif
  const SoundMaker::Effects* fx = maker_->effects();
  SDL_LockAudioDevice(device_);
  typing_ = fx ? &fx->typing : nullptr;
  if (!muted && fx)
    for (const auto& name : pending) {
      auto it = fx->oneShots.find(name);
      if (it == fx->oneShots.end() || it->second.empty()) continue;
      if (shots_.size() >= kMaxShots) shots_.erase(shots_.begin());
      shots_.push_back({&it->second, 0});
    }
  musicVolume_.target = std::clamp(game.musicVolume, 0.0f, 1.0f);
  soundVolume_.target = std::clamp(game.soundVolume, 0.0f, 1.0f);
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
  } else if (changed) {
    // Asking starts making it; until it is made the track before plays on (or silence).
    if (auto next = maker_->track(game.trackSet, game.track)) {
      if (current_.track) leaving_ = current_, leaving_.fade.target = 0;
      current_ = Music{};
      current_.track = std::move(next);
      playingSet_ = game.trackSet, playingTrack_ = game.track, playingStarts_ = game.trackStarts;
    }
  }
  if (leaving_.track && leaving_.fade.gain <= 0) leaving_ = Music{};  // faded out: let it go
  if (wanted) current_.fade.target = !muted ? 1.0f : 0.0f;  // the music plays on through a pause
  SDL_UnlockAudioDevice(device_);
}

void AudioOut::closeSoon() {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  closing_ = true;
  SDL_UnlockAudioDevice(device_);
#ifndef PF_NO_THREADS
  closer_ = std::thread([this] {
    // The fade takes the next buffer or two; a device that stopped calling back (no more
    // buffers wanted) is closed after a while all the same.
    for (int waited = 0; !silent_.load(std::memory_order_acquire) && waited < 60; ++waited)
      SDL_Delay(1);
    SDL_CloseAudioDevice(device_);
  });
#endif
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
  auto play = [&](Music& m) -> float {
    if (!m.track) return 0;
    glide(m.fade);
    if (m.fade.gain <= 0) return 0;  // silent: held in place (a pause), or let go by update()
    if (m.pos >= m.track->samples.size()) {
      m.ended = true;
      return 0;
    }
    return static_cast<float>(m.track->samples[m.pos++]) / 32768.0f * m.fade.gain;
  };
  for (int i = 0; i < frames; ++i) {
    glide(musicVolume_);
    glide(soundVolume_);
    float v = (play(current_) + play(leaving_)) * kMusicLevel * musicVolume_.gain;
    glide(typingFade_);
    if (typingFade_.gain > 0 && typing_ && !typing_->empty()) {
      v += (*typing_)[typingPos_] * typingFade_.gain * kTypingLevel * soundVolume_.gain;
      typingPos_ = (typingPos_ + 1) % typing_->size();
    }
    float shots = 0;
    for (auto& s : shots_)
      if (s.pos < s.buf->size()) shots += (*s.buf)[s.pos++];
    v += shots * kEffectLevel * soundVolume_.gain;
    // Gentle limiter: loud moments bend instead of clipping.
    if (v > 1.0f || v < -1.0f) v = std::tanh(v);
    if (closing_) {
      closingGain_ = std::max(0.0f, closingGain_ - 1.0f / kQuitFadeFrames);
      v *= closingGain_;
    }
    out[i] = v;
  }
  if (closing_ && closingGain_ <= 0) silent_.store(true, std::memory_order_release);
  shots_.erase(std::remove_if(shots_.begin(), shots_.end(),
                              [](const Shot& s) { return s.pos >= s.buf->size(); }),
               shots_.end());
}

}  // namespace pfapp

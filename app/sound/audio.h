// The window's speaker: plays the sounds the game asks for (engine.audio) through SDL audio.
// The sounds are made by synth.cpp on the sound maker's thread (the effects at once, a track when
// the game starts it); mixing happens on SDL's audio thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/media.h"
#include "sound/sound_maker.h"
#include "sound/synth.h"

namespace pfapp {

class AudioOut {
 public:
  AudioOut() = default;
  ~AudioOut();
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;

  // Opens the device (the "dummy" driver when there is no sound card, or at once when `silent`)
  // and sets the sound maker to work. False with `error` when no audio at all is possible; the
  // game then runs silent.
  bool open(std::string& error, bool silent = false);
  const std::string& driver() const { return driver_; }

  // Once per frame: starts the game's pending one-shots, plays the track the game started
  // (telling it when the track has played out) and follows the typing loop. `muted` silences
  // everything (the window is minimized).
  void update(pf::Audio& game, bool muted);

  // The game is quitting: every sound fades out within a few milliseconds, and the device closes
  // on a thread of its own once it plays silence, so that its drain does not hold up the rest
  // of closing (the career's write, the window). The destructor waits for it; update() is not
  // called again.
  void closeSoon();

 private:
  struct Shot {
    const synth::Buffer* buf = nullptr;
    std::size_t pos = 0;
  };
  struct Fade {  // a gain that glides instead of jumping, so nothing clicks
    float gain = 0, target = 0;
  };
  struct Music {
    std::shared_ptr<const synth::Track> track;  // let go by update(), never by the audio thread
    std::size_t pos = 0;
    Fade fade;
    bool ended = false;  // played out (set by the audio thread)
  };
  static void callback(void* self, std::uint8_t* stream, int len);
  void mix(float* out, int frames);

  std::uint32_t device_ = 0;
  int rate_ = 44100;
  std::string driver_;
  std::unique_ptr<SoundMaker> maker_;  // outlives the open device: the mixer reads its sounds
#ifndef PF_NO_THREADS
  std::thread closer_;  // closes the device after closeSoon()
#endif

  // What the game asked for last: set, index and its start count.
  int playingSet_ = -1, playingTrack_ = -1, playingStarts_ = -1;

  // ---- shared with the audio thread (under the device lock) ----
  std::vector<Shot> shots_;
  const synth::Buffer* typing_ = nullptr;  // once the maker has made it
  Fade typingFade_;
  std::size_t typingPos_ = 0;
  Music current_, leaving_;         // the track playing, and the one fading out after a change
  Fade musicVolume_, soundVolume_;  // the player's volumes, gliding to a new setting
  bool closing_ = false;            // closeSoon(): the last sounds fade out to silence
  float closingGain_ = 1;
  std::atomic<bool> silent_{false};  // the mixer has faded out and plays silence only
};

}  // namespace pfapp

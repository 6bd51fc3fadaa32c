// The window's speaker: plays the sounds the game asks for (engine.audio) through SDL audio.
// All sounds are made by synth.cpp at start-up; mixing happens on SDL's audio thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/media.h"
#include "sound/synth.h"

namespace pfapp {

class AudioOut {
 public:
  AudioOut() = default;
  ~AudioOut();
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;

  // Opens the device (the "dummy" driver when there is no sound card, or at once when `silent`)
  // and makes every sound. False with `error` when no audio at all is possible; the game then
  // runs silent.
  bool open(std::string& error, bool silent = false);
  const std::string& driver() const { return driver_; }

  // Once per frame: starts the game's pending one-shots, plays the track the game started
  // (telling it when the track has played out) and follows the typing loop. `muted` silences
  // everything (the window is minimized).
  void update(pf::Audio& game, bool muted);

 private:
  struct Shot {
    const synth::Buffer* buf = nullptr;
    std::size_t pos = 0;
  };
  struct Fade {  // a gain that glides instead of jumping, so nothing clicks
    float gain = 0, target = 0;
  };
  struct Music {
    const synth::Track* track = nullptr;
    std::size_t pos = 0;
    Fade fade;
    bool ended = false;  // played out (set by the audio thread)
  };
  static void callback(void* self, std::uint8_t* stream, int len);
  void mix(float* out, int frames);
  void makeNextTrack();  // without threads: one slice of the music, one track

  std::uint32_t device_ = 0;
  int rate_ = 44100;
  std::string driver_;
  std::map<std::string, synth::Buffer> effects_;
  synth::Buffer typing_;
  std::vector<synth::Track> music_[2];  // made on a worker thread: start-up does not wait
  std::thread musicMaker_;
  std::atomic<bool> musicReady_{false};

  // What the game asked for last: set, index and its start count.
  int playingSet_ = -1, playingTrack_ = -1, playingStarts_ = -1;

  // ---- shared with the audio thread (under the device lock) ----
  std::vector<Shot> shots_;
  Fade typingFade_;
  std::size_t typingPos_ = 0;
  Music current_, leaving_;  // the track playing, and the one fading out after a change
};

}  // namespace pfapp

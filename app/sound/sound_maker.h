// The sounds' workshop: a worker thread that makes the one-shot effects and the typing loop
// first, then each background track when the game starts it (one track at a time, the last one
// kept). Nothing waits for it: a sound not made yet is simply not heard yet. Destroying it stops
// a track half made within one bar of the song, so quitting never waits for the music.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "sound/synth.h"

namespace pfapp {

class SoundMaker {
 public:
  explicit SoundMaker(int rate);
  ~SoundMaker();
  SoundMaker(const SoundMaker&) = delete;
  SoundMaker& operator=(const SoundMaker&) = delete;

  struct Effects {
    std::map<std::string, synth::Buffer> oneShots;  // by their names in engine/media.h
    synth::Buffer typing;
  };
  // Null until they are made; then they stay until the maker goes.
  const Effects* effects() const;

  // The track (set, index) once it is made. Asking for another track than the one kept starts
  // making it (and abandons one still being made for an earlier request); null meanwhile.
  // `index` wraps around the set, as the game's track numbers do.
  std::shared_ptr<const synth::Track> track(int set, int index);
  // Where the build has no threads (the browser), the owner calls this between frames: the
  // effects first, then a wanted track, one piece of work a call. Elsewhere it does nothing.
  void step();

 private:
  struct Key {
    int set = -1, index = -1;
    bool operator==(const Key&) const = default;
  };
  void work();
  void makeEffects();

  const int rate_;
  Effects effects_;
  std::atomic<bool> effectsReady_{false};

  // ---- shared with the worker (under m_) ----
  std::mutex m_;
  std::condition_variable wake_;
  bool stop_ = false;
  Key wanted_, making_, made_;  // asked for last, on the bench now, and kept in `track_`
  std::shared_ptr<const synth::Track> track_;
  std::atomic<bool> cancel_{false};  // abandon the track on the bench (quit, or another wanted)

  std::thread worker_;  // last: starts once everything above exists
};

}  // namespace pfapp

#include "sound/sound_maker.h"

#include "engine/media.h"

namespace pfapp {

#ifdef PF_NO_THREADS
SoundMaker::SoundMaker(int rate) : rate_(rate) {}

SoundMaker::~SoundMaker() = default;

void SoundMaker::step() {
  if (!effectsReady_.load(std::memory_order_relaxed)) return makeEffects();
  if (wanted_.set < 0 || wanted_ == made_) return;
  track_ = std::make_shared<synth::Track>(synth::musicTrack(wanted_.set, wanted_.index, rate_));
  made_ = wanted_;
}
#else
SoundMaker::SoundMaker(int rate) : rate_(rate), worker_([this] { work(); }) {}

SoundMaker::~SoundMaker() {
  {
    std::lock_guard lock(m_);
    stop_ = true;
    cancel_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void SoundMaker::step() {}
#endif

const SoundMaker::Effects* SoundMaker::effects() const {
  return effectsReady_.load(std::memory_order_acquire) ? &effects_ : nullptr;
}

std::shared_ptr<const synth::Track> SoundMaker::track(int set, int index) {
  set = set == 1 ? 1 : 0;
  const int count = synth::musicTracks(set);
  if (index < 0 || count <= 0) return nullptr;
  const Key key{set, index % count};
  std::lock_guard lock(m_);
  if (made_ == key) return track_;
  if (!(wanted_ == key)) {
    wanted_ = key;
    if (making_.set >= 0 && !(making_ == key)) cancel_ = true;  // no longer wanted
    wake_.notify_all();
  }
  return nullptr;
}

void SoundMaker::makeEffects() {
  for (const char* name : pf::sound::kAll) {
    if (cancel_.load(std::memory_order_relaxed)) return;
    effects_.oneShots[name] = synth::effect(name, rate_);
  }
  effects_.typing = synth::typingLoop(rate_);
  effectsReady_.store(true, std::memory_order_release);
}

void SoundMaker::work() {
  // The effects are small and quick; the first press of the game may already want one.
  makeEffects();
  if (!effectsReady_.load(std::memory_order_relaxed)) return;  // quit before they were made

  std::unique_lock lock(m_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || (wanted_.set >= 0 && !(wanted_ == made_)); });
    if (stop_) return;
    const Key key = wanted_;
    making_ = key;
    cancel_ = false;
    lock.unlock();
    auto made =
        std::make_shared<synth::Track>(synth::musicTrack(key.set, key.index, rate_, &cancel_));
    lock.lock();
    making_ = Key{};
    // Abandoned half way: the loop makes whatever is wanted now (or stops). A finished track
    // replaces the one kept; the audio output holds its own share of a track still playing.
    if (cancel_ && made->samples.empty()) continue;
    track_ = std::move(made);
    made_ = key;
  }
}

}  // namespace pfapp

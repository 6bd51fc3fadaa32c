// The sounds the window synthesizes: each one the game asks for exists and can be heard, nothing
// clicks where a sound starts, ends or loops, and the maker that makes them on its own thread
// serves the same sounds, and a track only once asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>

#include "../../app/sound/sound_maker.h"
#include "../../app/sound/synth.h"
#include "engine/media.h"

namespace pfapp::synth {
namespace {

constexpr int kRate = 44100;

float peak(const Buffer& b) {
  float m = 0;
  for (float v : b) m = std::max(m, std::fabs(v));
  return m;
}

// Where a loop wraps, its last sample is followed by its first. It runs on smoothly when the two
// meet with no jump and the end has faded out (a loud end cut short clicks as well).
void expectSeamless(const Buffer& b, int rate) {
  ASSERT_FALSE(b.empty());
  EXPECT_LT(std::fabs(b.back() - b.front()), 0.005f);
  const auto tail = std::min(b.size(), static_cast<std::size_t>(rate / 100));
  EXPECT_LT(peak(Buffer(b.end() - static_cast<std::ptrdiff_t>(tail), b.end())), 0.02f)
      << "the last 10 ms are still loud";
}

Buffer asFloat(const std::vector<std::int16_t>& s) {
  Buffer b(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) b[i] = static_cast<float>(s[i]) / 32767.0f;
  return b;
}

TEST(Sounds, EveryEffectTheGameNamesIsAudibleAndDistinct) {
  std::vector<std::pair<std::string, Buffer>> made;
  for (const char* name : pf::sound::kAll) {
    SCOPED_TRACE(name);
    Buffer b = effect(name, kRate);
    ASSERT_FALSE(b.empty());
    EXPECT_LT(b.size(), static_cast<std::size_t>(3 * kRate)) << "a one-shot, not a song";
    EXPECT_GT(peak(b), 0.2f);
    EXPECT_LE(peak(b), 1.0f);
    // It starts and stops on silence, so it never clicks in or out.
    EXPECT_LT(std::fabs(b.front()), 0.01f);
    EXPECT_LT(std::fabs(b.back()), 0.01f);
    for (const auto& [other, o] : made) EXPECT_NE(o, b) << "sounds the same as " << other;
    made.emplace_back(name, std::move(b));
  }
  EXPECT_TRUE(effect("no such sound", kRate).empty());
}

TEST(Sounds, TheTypingLoopRunsOnWithoutAClick) {
  const Buffer b = typingLoop(kRate);
  ASSERT_GT(b.size(), static_cast<std::size_t>(kRate));
  EXPECT_GT(peak(b), 0.05f);
  expectSeamless(b, kRate);
}

TEST(Sounds, BothMusicSetsHaveShortTracksThatLoopCleanly) {
  for (int set : {0, 1}) {
    const auto tracks = musicSet(set, kRate);
    EXPECT_GE(tracks.size(), 3u) << "set " << set;
    EXPECT_GE(static_cast<int>(tracks.size()), pf::sound::kMusicTracks[set]) << "set " << set;
    for (const Track& t : tracks) {
      SCOPED_TRACE(t.title);
      EXPECT_FALSE(t.title.empty());
      const Buffer b = asFloat(t.samples);
      const float seconds = static_cast<float>(b.size()) / kRate;
      EXPECT_GE(seconds, 15.0f);
      EXPECT_LE(seconds, 60.0f);
      EXPECT_GT(peak(b), 0.3f);
      // A track may be followed by itself: its end must run into its start without a jump.
      expectSeamless(b, kRate);
    }
  }
}

TEST(Sounds, ATrackIsMadeByItsIndexAndStopsWhenCancelled) {
  // The game's track numbers wrap around the set; a negative one is no track.
  EXPECT_EQ(musicTrack(1, musicTracks(1) + 1, kRate).samples, musicTrack(1, 1, kRate).samples);
  EXPECT_TRUE(musicTrack(0, -1, kRate).samples.empty());
  // Raised before the first bar: nothing is made (quitting does not wait for a whole song).
  std::atomic<bool> cancel{true};
  EXPECT_TRUE(musicTrack(0, 0, kRate, &cancel).samples.empty());
}

// Polls `ready` until it holds, for at most a generous while (the maker's thread is busy on a
// loaded machine); false when it never does.
bool eventually(const std::function<bool()>& ready) {
  for (int i = 0; i < 3000; ++i) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

TEST(SoundMaker, ServesTheSameSoundsAndATrackOnlyOnceAsked) {
  pfapp::SoundMaker maker(kRate);
  ASSERT_TRUE(eventually([&] { return maker.effects() != nullptr; }));
  for (const char* name : pf::sound::kAll)
    EXPECT_EQ(maker.effects()->oneShots.at(name), effect(name, kRate)) << name;
  EXPECT_EQ(maker.effects()->typing, typingLoop(kRate));

  // Asked for, then asked for another before the first is done: the one wanted last arrives,
  // exactly as synthesized directly, and is kept for the next ask.
  EXPECT_EQ(maker.track(0, 2), nullptr) << "made before anyone asked";
  std::shared_ptr<const Track> got;
  ASSERT_TRUE(eventually([&] { return (got = maker.track(1, 0)) != nullptr; }));
  EXPECT_EQ(got->samples, musicTrack(1, 0, kRate).samples);
  EXPECT_EQ(maker.track(1, musicTracks(1)), got) << "the same track by a wrapped index";
  EXPECT_EQ(maker.track(1, -1), nullptr);
}

}  // namespace
}  // namespace pfapp::synth

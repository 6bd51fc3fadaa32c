// The sounds the window synthesizes at start-up: each one the game asks for exists and can be
// heard, and nothing clicks where a sound starts, ends or loops.
#include "ui/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../../app/sound/synth.h"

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

}  // namespace
}  // namespace pfapp::synth

// Every sound of the game, synthesized: the one-shot effects, the keyboard-typing loop and the
// two sets of background tracks. No asset files. A track takes a tenth of a second or so of
// processor time to make, so tracks are made one at a time, when they are about to play.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pfapp::synth {

using Buffer = std::vector<float>;  // mono samples in [-1, 1]

// A one-shot effect by its name in engine/media.h; empty for a name we do not know.
Buffer effect(std::string_view name, int rate);

// Soft random key clicks that loop seamlessly.
Buffer typingLoop(int rate);

struct Track {
  std::string title;
  std::vector<std::int16_t>
      samples;  // starts and ends in silence: tracks follow each other cleanly
};

// Set 0 is the basic set, set 1 the second set (any other value is the basic set); at least
// three tracks each, 20 to 40 s long.
int musicTracks(int set);
// One track of a set (the index wraps around the set). Empty (no samples) for a negative index,
// or when `cancel` is raised while it is being made: it stops within one bar of the song.
Track musicTrack(int set, int index, int rate, const std::atomic<bool>* cancel = nullptr);
// The whole set, made at once.
std::vector<Track> musicSet(int set, int rate);

}  // namespace pfapp::synth

// Every sound of the game, synthesized at start-up: the one-shot effects, the keyboard-typing
// loop and the two sets of background tracks. No asset files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pfapp::synth {

using Buffer = std::vector<float>;  // mono samples in [-1, 1]

// A one-shot effect by its name in ui/sounds.h; empty for a name we do not know.
Buffer effect(std::string_view name, int rate);

// Soft random key clicks that loop seamlessly.
Buffer typingLoop(int rate);

struct Track {
  std::string title;
  std::vector<std::int16_t>
      samples;  // starts and ends in silence: tracks follow each other cleanly
};

// Set 0 is the basic set, set 1 the second set; at least three tracks each, 20 to 40 s long.
std::vector<Track> musicSet(int set, int rate);
// One track of a set at a time, for a loop that makes the music in slices (no threads).
std::size_t trackCount(int set);
Track musicTrack(int set, std::size_t index, int rate);

}  // namespace pfapp::synth

// The one seeded generator of the game. Every range includes both ends, as the rules state them.
// The algorithms are our own (no std distributions), so a seed gives the same game everywhere.
#pragma once

#include <cstdint>

namespace pf {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  int Int(int a, int b);         // uniform whole number in [a, b]; a > b swaps them
  float Real(float a, float b);  // uniform real in [a, b]
  std::uint64_t next();          // raw 64 bits (xoshiro256**)

 private:
  std::uint64_t s_[4]{};
};

}  // namespace pf

/*
 * Expands one 64-bit seed into four words of state, steps that state on each draw and maps the raw
 * bits onto ranges. Results depend on the order of draws as well as on the seed.
 */
#include "engine/random.h"

#include <utility>

namespace pf {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(std::uint64_t seed) {
  for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t Random::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::Int(int a, int b) {
  if (a > b) std::swap(a, b);
  // Widened to 64 bits so that even the full int range, a span of 2^32, does not overflow. Int(3,
  // 5) has span 3, and r % 3 added to 3 gives 3, 4 or 5.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;  // reject the biased tail
  std::uint64_t r;
  do r = next();
  while (r >= limit);
  return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float Random::Real(float a, float b) {
  // 53 bits fit a double exactly, and dividing by 2^53 - 1 lets u reach 1.
  const double u = static_cast<double>(next() >> 11) / static_cast<double>((1ull << 53) - 1);
  return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

}  // namespace pf

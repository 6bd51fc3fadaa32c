// Shares shown as whole percents.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace pfapp {

// Shares shown whole that still add up to 100: each is rounded down, then the points left go
// to the largest remainders (22.4 / 49.6 / 28.0 shows 22 / 50 / 28, not 22 / 50 / 29 = 101).
inline std::array<int, 3> wholeShares(const float (&v)[3]) {
  std::array<int, 3> out{};
  std::array<float, 3> rest{};
  float sum = 0;
  for (int i = 0; i < 3; ++i) {
    const float x = std::max(0.0f, v[i]);
    sum += x;
    out[static_cast<std::size_t>(i)] = static_cast<int>(std::floor(x));
    rest[static_cast<std::size_t>(i)] = x - std::floor(x);
  }
  // Only shares that are meant to make a whole are evened out.
  if (std::fabs(sum - 100) > 1.5f) {
    for (int i = 0; i < 3; ++i)
      out[static_cast<std::size_t>(i)] = static_cast<int>(std::lround(std::max(0.0f, v[i])));
    return out;
  }
  int left = 100 - (out[0] + out[1] + out[2]);
  while (left-- > 0) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < 3; ++i)
      if (rest[i] > rest[best]) best = i;
    ++out[best];
    rest[best] = -1;
  }
  return out;
}

}  // namespace pfapp

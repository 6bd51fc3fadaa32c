#include "market/rating.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "market/release_tables.h"

namespace pf::market {

namespace {
// A value that is not a number falls to the bottom of the range instead of passing through.
float clampOrLow(float v, float lo, float hi) { return v >= lo ? std::min(v, hi) : lo; }
}  // namespace

float sizeDivisor(int size) { return size == 2 ? 1.2f : size == 3 ? 1.4f : 1.0f; }

float balanceFactor(float genreRatio, int Disain, int Texnol) {
  const float D = static_cast<float>(Disain), T = static_cast<float>(Texnol);
  const float f = std::fabs(genreRatio * D - T) / std::max(D, T);
  if (f < 0.15f) return 1.1f;
  if (f < 0.25f) return 1.0f;
  if (f < 0.35f) return 0.99f;
  if (f < 0.5f) return 0.98f;
  return 0.97f;  // also when f is not a number
}

float bugFactor(int Disain, int Texnol, int Bag) {
  const long long sum = static_cast<long long>(Disain) + Texnol;
  if (sum == 0) return 0;
  return clampOrLow(1.0f - 0.8f * static_cast<float>(Bag) / static_cast<float>(sum), 0.0f, 1.0f);
}

float scoreMargin(float bs, float bs2, bool studio) {
  const float gap = bs - bs2;
  if (!studio) return std::max(gap, 0.06f * bs);
  if (gap > 0.12f * bs) return 0.12f * bs;
  if (gap > 0.06f * bs) return gap;
  return 0.06f * bs;
}

RatingResult rate(const RatingInput& in) {
  RatingResult r;
  const long long sum = static_cast<long long>(in.Disain) + in.Texnol;
  if (sum != 0) {  // a game without points scores 0 and no division by its points is made
    const float h = balanceFactor(genreRatio(in.genre), in.Disain, in.Texnol);
    r.bugFactor = bugFactor(in.Disain, in.Texnol, in.Bag);
    r.rawScore = r.bugFactor * static_cast<float>(sum / 2) / sizeDivisor(in.size) *
                 (h + in.KoefPolzun + in.repetition) * platformFit(in.genre, in.platform) *
                 themeFit(in.genre, in.theme);
  }
  const float m = scoreMargin(in.bestScore, in.bestScore2, in.studio);
  r.rating = clampOrLow(r.rawScore / (in.bestScore + m) * 10.0f, 1.0f, 10.0f);
  return r;
}

}  // namespace pf::market

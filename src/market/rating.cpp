/*
 * Turns a game's points, bugs and fits into a raw score, then into a rating from 1 to 10. rate()
 * gathers the factors into RatingSteps first, and rawScoreOf() and ratingOf() read the factors
 * from there, so stored steps give the same numbers again. The rating measures the score against
 * the best score plus a margin, so the same game rates lower as the best score rises.
 */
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

// The gap is relative to the larger side: ratio 1, design 100 and tech 80 give 20 / 100 = 0.2, so
// 1.0.
float balanceFactor(float genreRatio, int design, int tech) {
  const float D = static_cast<float>(design), T = static_cast<float>(tech);
  const float f = std::fabs(genreRatio * D - T) / std::max(D, T);
  if (f < 0.15f) return 1.1f;
  if (f < 0.25f) return 1.0f;
  if (f < 0.35f) return 0.99f;
  if (f < 0.5f) return 0.98f;
  return 0.97f;  // also when f is not a number
}

// With 100 points in all, 25 bugs give 1 - 0.8 * 0.25 = 0.8, and from 125 bugs on the factor is 0.
float bugFactor(int design, int tech, int bugs) {
  const long long sum = static_cast<long long>(design) + tech;
  if (sum == 0) return 0;
  return clampOrLow(1.0f - 0.8f * static_cast<float>(bugs) / static_cast<float>(sum), 0.0f, 1.0f);
}

// For bests of 100 and 70 the margin is 30 without a studio, but 12 with one.
float scoreMargin(float bs, float bs2, bool studio) {
  const float gap = bs - bs2;
  if (!studio) return std::max(gap, 0.06f * bs);
  if (gap > 0.12f * bs) return 0.12f * bs;
  if (gap > 0.06f * bs) return gap;
  return 0.06f * bs;
}

float rawScoreOf(const RatingSteps& st) {
  if (!st.scored) return 0;
  return st.bugFactor * static_cast<float>(st.halfPoints) / st.sizeDivisor *
         (st.balance + st.sliders + st.repetition) * st.platformFit * st.themeFit;
}

float ratingOf(float rawScore, const RatingSteps& st) {
  // Bests of 19 and 0 without a studio make a bar of 38, so a raw score of 19 rates 5.
  return clampOrLow(rawScore / (st.bestScore + st.margin) * 10.0f, 1.0f, 10.0f);
}

RatingResult rate(const RatingInput& in) {
  RatingResult r;
  RatingSteps& st = r.steps;
  const long long sum = static_cast<long long>(in.design) + in.tech;
  st.scored = sum != 0;  // a game without points scores 0 and no division by its points is made
  st.halfPoints = static_cast<int>(sum / 2);
  st.sizeDivisor = sizeDivisor(in.size);
  st.genreRatio = genreRatio(in.genre);
  st.sliders = in.sliderRatio;
  st.repetition = in.repetition;
  st.platformFit = platformFit(in.genre, in.platform);
  st.themeFit = themeFit(in.genre, in.theme);
  if (st.scored) {
    const float D = static_cast<float>(in.design), T = static_cast<float>(in.tech);
    st.deviation = std::fabs(st.genreRatio * D - T) / std::max(D, T);
    st.balance = balanceFactor(st.genreRatio, in.design, in.tech);
    st.bugFactor = bugFactor(in.design, in.tech, in.bugs);
  }
  st.bestScore = in.bestScore, st.bestScore2 = in.bestScore2, st.studio = in.studio;
  st.margin = scoreMargin(in.bestScore, in.bestScore2, in.studio);
  r.bugFactor = st.bugFactor;
  r.rawScore = rawScoreOf(st);
  r.rating = ratingOf(r.rawScore, st);
  return r;
}

}  // namespace pf::market

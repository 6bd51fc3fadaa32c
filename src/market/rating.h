// The rating of a finished game: pure arithmetic, apart from the release that applies it.
#pragma once

namespace pf::market {

// What the rating reads of a game and of the career.
struct RatingInput {
  int design = 0, tech = 0, bugs = 0;  // D, T, B
  int size = 1;                        // 1 small, 2 medium, 3 large
  int genre = 0, theme = 0, platform = 0;
  float sliderRatio = 0;  // the development choices
  float repetition = 0;   // 0, or -0.05 for a repeated genre and theme
  float bestScore = 19, bestScore2 = 0;
  bool studio = false;
};

// Every step of the rating as it was applied: the release keeps them with the game, so that its
// review shows the very numbers that made the score, and combine() of them gives it back exactly.
struct RatingSteps {
  bool scored = false;    // the game had points; without them the score is 0 and nothing divides
  int halfPoints = 0;     // (D + T) div 2
  float sizeDivisor = 1;  // a
  float genreRatio = 0;   // technology per design that the genre rewards
  float deviation = 0;    // f, how far the game is from that ratio
  float balance = 0;      // h
  float bugFactor = 0;    // q
  float sliders = 0;      // sliderRatio, the stages' slider fit
  float repetition = 0;   // r
  float platformFit = 1;  // genre and platform
  float themeFit = 1;     // genre and theme
  float bestScore = 19, bestScore2 = 0;
  bool studio = false;
  float margin = 0;  // m
};

struct RatingResult {
  float bugFactor = 0;  // q
  float rawScore = 0;   // s
  float rating = 1;     // R, 1..10
  RatingSteps steps;
};

float sizeDivisor(int size);                                        // a
float balanceFactor(float genreRatio, int design, int tech);        // h
float bugFactor(int design, int tech, int bugs);                    // q; 0 when there are no points
float scoreMargin(float bestScore, float bestScore2, bool studio);  // m
RatingResult rate(const RatingInput& in);
// The raw score and the rating from their steps, in the order the rule multiplies them.
float rawScoreOf(const RatingSteps& st);
float ratingOf(float rawScore, const RatingSteps& st);

}  // namespace pf::market

// The rating of a finished game: pure arithmetic, apart from the release that applies it.
#pragma once

namespace pf::market {

// What the rating reads of a game and of the career.
struct RatingInput {
  int Disain = 0, Texnol = 0, Bag = 0;  // D, T, B
  int size = 1;                         // 1 small, 2 medium, 3 large
  int genre = 0, theme = 0, platform = 0;
  float KoefPolzun = 0;  // the development choices
  float repetition = 0;  // 0, or -0.05 for a repeated genre and theme
  float bestScore = 19, bestScore2 = 0;
  bool studio = false;
};

struct RatingResult {
  float bugFactor = 0;  // q
  float rawScore = 0;   // s
  float rating = 1;     // R, 1..10
};

float sizeDivisor(int size);                                        // a
float balanceFactor(float genreRatio, int Disain, int Texnol);      // h
float bugFactor(int Disain, int Texnol, int Bag);                   // q; 0 when there are no points
float scoreMargin(float bestScore, float bestScore2, bool studio);  // m
RatingResult rate(const RatingInput& in);

}  // namespace pf::market

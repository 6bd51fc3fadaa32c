// The review of a released game's rating: the steps the rating took, kept with the game under a
// store key of their own ("RatingReviews"), so that the career record's stored form stays as it
// is. A game released before the reviews were kept simply has none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "market/rating.h"

namespace pf {

struct RelizGame;
struct Save;

struct RatingReview {
  // Which game: what a released game keeps in every list it moves through.
  std::string nameGame;
  int idGamesize = 0, yearGame = 0, genreId = 0, themeId = 0, idPlatform = 0;
  int design = 0, tech = 0, bugs = 0;
  float sliderRatio = 0;
  float rate = 0;  // the rating stored with the game
  // When: the career's release count and the in-game date, and the fans the game met.
  int number = 0;  // 1 for the career's first release
  int day = 0, month = 0, year = 0;
  std::int64_t fans = 0;
  // The steps, as market::RatingSteps holds them.
  bool scored = false;
  int halfPoints = 0;
  float sizeDivisor = 1, genreRatio = 0, deviation = 0, balance = 0, bugFactor = 0;
  std::vector<float> stageSliders;  // the fit each stage added; empty when not kept
  float sliders = 0, repetition = 0, platformFit = 1, themeFit = 1;
  float bestScore = 19, bestScore2 = 0;
  bool studio = false;
  float margin = 0;
  float rawScore = 0;
  int trendHits = 0;    // trend entries on the game's theme
  float trendHype = 0;  // the hype they added (the score is not touched by trends)

  market::RatingSteps steps() const;
  bool isOf(const RelizGame& g) const;  // the game this review was kept for
};

// What the store key holds: the reviews of the games still on sale or in the history, and the
// slider fit of the stages of the game in development so far.
struct RatingNotes {
  std::string devName;              // the game in development the stages belong to
  int devGenre = -1;                // its genre; -1: no stage noted
  std::vector<float> devStages;     // the fit of stages 1, 2, ... as each was closed
  std::vector<RatingReview> games;  // oldest first

  static constexpr const char* kKey = "RatingReviews";

  // A stage of the game in development was closed with this slider fit (stage 0..2).
  void noteStage(int stage, float fit, const std::string& name, int genre);
  // The review of a game, or nullptr when none was kept; the newest of equal ones.
  const RatingReview* find(const RelizGame& g) const;
  // Drops the reviews of games that are neither on sale nor in the history any more.
  void prune(const Save& sv);
};

// A new review of a game just rated; the stages' fits are taken from `notes` when they are the
// ones that summed to the game's sliderRatio.
RatingReview makeReview(const RelizGame& g, const market::RatingResult& res,
                        const RatingNotes& notes);

}  // namespace pf

// clang-format off
PF_RECORD(pf::RatingReview,
  PF_FIELD(pf::RatingReview, nameGame), PF_FIELD(pf::RatingReview, idGamesize),
  PF_FIELD(pf::RatingReview, yearGame), PF_FIELD_AS(pf::RatingReview, genreId, idShanr),
  PF_FIELD_AS(pf::RatingReview, themeId, idTematic), PF_FIELD(pf::RatingReview, idPlatform),
  PF_FIELD_AS(pf::RatingReview, design, Disain), PF_FIELD_AS(pf::RatingReview, tech, Texnol),
  PF_FIELD_AS(pf::RatingReview, bugs, Bag), PF_FIELD_AS(pf::RatingReview, sliderRatio, KoefPolzun),
  PF_FIELD(pf::RatingReview, rate), PF_FIELD(pf::RatingReview, number),
  PF_FIELD(pf::RatingReview, day), PF_FIELD_AS(pf::RatingReview, month, mouth),
  PF_FIELD(pf::RatingReview, year), PF_FIELD(pf::RatingReview, fans),
  PF_FIELD(pf::RatingReview, scored), PF_FIELD(pf::RatingReview, halfPoints),
  PF_FIELD(pf::RatingReview, sizeDivisor), PF_FIELD(pf::RatingReview, genreRatio),
  PF_FIELD(pf::RatingReview, deviation), PF_FIELD(pf::RatingReview, balance),
  PF_FIELD(pf::RatingReview, bugFactor), PF_FIELD(pf::RatingReview, stageSliders),
  PF_FIELD(pf::RatingReview, sliders), PF_FIELD(pf::RatingReview, repetition),
  PF_FIELD(pf::RatingReview, platformFit), PF_FIELD(pf::RatingReview, themeFit),
  PF_FIELD(pf::RatingReview, bestScore), PF_FIELD(pf::RatingReview, bestScore2),
  PF_FIELD(pf::RatingReview, studio), PF_FIELD(pf::RatingReview, margin),
  PF_FIELD(pf::RatingReview, rawScore), PF_FIELD(pf::RatingReview, trendHits),
  PF_FIELD(pf::RatingReview, trendHype));
PF_RECORD(pf::RatingNotes,
  PF_FIELD(pf::RatingNotes, devName), PF_FIELD(pf::RatingNotes, devGenre),
  PF_FIELD(pf::RatingNotes, devStages), PF_FIELD(pf::RatingNotes, games));
// clang-format on

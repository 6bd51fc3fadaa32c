#include "market/rating_review.h"

#include <cmath>

#include "state/save.h"

namespace pf {

market::RatingSteps RatingReview::steps() const {
  market::RatingSteps st;
  st.scored = scored, st.halfPoints = halfPoints, st.sizeDivisor = sizeDivisor;
  st.genreRatio = genreRatio, st.deviation = deviation, st.balance = balance;
  st.bugFactor = bugFactor, st.sliders = sliders, st.repetition = repetition;
  st.platformFit = platformFit, st.themeFit = themeFit;
  st.bestScore = bestScore, st.bestScore2 = bestScore2, st.studio = studio, st.margin = margin;
  return st;
}

bool RatingReview::isOf(const RelizGame& g) const {
  return g.rate != 0 && nameGame == g.nameGame && idGamesize == g.idGamesize &&
         yearGame == g.yearGame && genreId == g.genreId && themeId == g.themeId &&
         idPlatform == g.idPlatform && design == g.design && tech == g.tech && bugs == g.bugs &&
         sliderRatio == g.sliderRatio && rate == g.rate;
}

void RatingNotes::noteStage(int stage, float fit, const std::string& name, int genre) {
  if (stage <= 0 || name != devName || genre != devGenre) {
    // The first stage starts a game afresh; a later stage of a game whose earlier stages were
    // not noted leaves the game's stages unknown.
    devStages.clear();
    devName = name, devGenre = genre;
    if (stage != 0) devGenre = -1;
  }
  if (devGenre < 0) return;
  // A stage closed again (a career read back from before its first close) replaces its fit.
  if (static_cast<std::size_t>(stage) < devStages.size())
    devStages.resize(static_cast<std::size_t>(stage));
  if (static_cast<std::size_t>(stage) == devStages.size())
    devStages.push_back(fit);
  else
    devStages.clear(), devGenre = -1;
}

const RatingReview* RatingNotes::find(const RelizGame& g) const {
  for (auto it = games.rbegin(); it != games.rend(); ++it)
    if (it->isOf(g)) return &*it;
  return nullptr;
}

void RatingNotes::prune(const Save& sv) {
  auto kept = [&sv](const RatingReview& r) {
    for (const RelizGame& g : sv.releasedGames)
      if (r.isOf(g)) return true;
    for (const auto* list :
         {&sv.statsPlayer.IndiList, &sv.statsPlayer.MediumList, &sv.statsPlayer.AAAList})
      for (const RelizGame& g : *list)
        if (r.isOf(g)) return true;
    return false;
  };
  std::erase_if(games, [&](const RatingReview& r) { return !kept(r); });
}

RatingReview makeReview(const RelizGame& g, const market::RatingResult& res,
                        const RatingNotes& notes) {
  RatingReview r;
  r.nameGame = g.nameGame;
  r.idGamesize = g.idGamesize, r.yearGame = g.yearGame, r.genreId = g.genreId;
  r.themeId = g.themeId, r.idPlatform = g.idPlatform;
  r.design = g.design, r.tech = g.tech, r.bugs = g.bugs, r.sliderRatio = g.sliderRatio;
  r.rate = res.rating;
  const market::RatingSteps& st = res.steps;
  r.scored = st.scored, r.halfPoints = st.halfPoints, r.sizeDivisor = st.sizeDivisor;
  r.genreRatio = st.genreRatio;
  r.deviation = std::isfinite(st.deviation) ? st.deviation : -1;  // -1: not a number
  r.balance = st.balance, r.bugFactor = st.bugFactor, r.sliders = st.sliders;
  r.repetition = st.repetition, r.platformFit = st.platformFit, r.themeFit = st.themeFit;
  r.bestScore = st.bestScore, r.bestScore2 = st.bestScore2, r.studio = st.studio;
  r.margin = st.margin;
  r.rawScore = res.rawScore;
  // The stages' fits are this game's only when they add up, as the development added them, to
  // the sum the rating used.
  if (notes.devGenre == g.genreId && notes.devName == g.nameGame && notes.devStages.size() == 3) {
    float sum = 0;
    for (float f : notes.devStages) sum += f;
    if (sum == g.sliderRatio) r.stageSliders = notes.devStages;
  }
  return r;
}

}  // namespace pf

// The fixed balance tables of the release: what each genre rewards, how genres fit platforms and
// themes, and what a download pays on each platform.
#pragma once

#include <array>

#include "state/table_sizes.h"

namespace pf::market {

// Technology-to-design ratio that each genre rewards.
extern const std::array<float, kGenres> techDesignByGenre;
// Genre-platform fit, by [genre][platform].
extern const std::array<std::array<float, kPlatforms>, kGenres> platformByGenre;
// Genre-theme fit, by [genre][theme].
extern const std::array<std::array<float, kThemes>, kGenres> themeByGenre;
// Money per download, by platform.
extern const std::array<float, kPlatforms> PricePlatform;

// Platforms 1 and 2 are the two phone platforms: their store shows a five-point score.
constexpr bool isPhonePlatform(int platform) { return platform == 1 || platform == 2; }

// Reads that stay inside the tables whatever a loaded record holds.
float genreRatio(int genre);
float platformFit(int genre, int platform);
float themeFit(int genre, int theme);
float platformPrice(int platform);

}  // namespace pf::market

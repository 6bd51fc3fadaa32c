/*
 * Holds the fixed multipliers of the market model and the four functions that read them. The theme
 * table is typed with one row per theme, and byGenre() turns it into the genre-first themeByGenre
 * that themeFit() uses. Each reader passes its indices through clampIndex(), so a number outside a
 * table yields the entry at the nearest edge.
 */
#include "market/release_tables.h"

#include <algorithm>

namespace pf::market {

namespace {

// Written theme by theme, the way the designers keep it; the game reads it genre first.
constexpr float kThemeRows[kThemes][kGenres] = {
    {1, 0.8f, 0.6f, 1, 1, 0.7f},        // 0
    {1, 1, 1, 0.8f, 0.7f, 0.8f},        // 1
    {0.7f, 0.6f, 0.7f, 1, 1, 0.7f},     // 2
    {1, 1, 1, 0.8f, 1, 0.6f},           // 3
    {1, 0.8f, 0.8f, 0.6f, 0.7f, 0.8f},  // 4
    {1, 0.6f, 0.8f, 1, 1, 0.6f},        // 5
    {1, 0.8f, 0.8f, 0.6f, 0.8f, 0.9f},  // 6
    {0.7f, 0.6f, 0.6f, 1, 0.6f, 1},     // 7
    {0.6f, 1, 1, 0.8f, 0.6f, 0.9f},     // 8
    {0.6f, 1, 0.9f, 1, 0.6f, 0.8f},     // 9
    {0.6f, 0.6f, 0.6f, 1, 1, 0.8f},     // 10
    {1, 0.8f, 1, 1, 1, 0.6f},           // 11
    {0.6f, 0.8f, 0.6f, 1, 0.6f, 1},     // 12
    {1, 0.9f, 0.9f, 1, 0.7f, 0.9f},     // 13
    {1, 1, 0.8f, 1, 0.8f, 0.6f},        // 14
    {0.6f, 0.8f, 1, 1, 0.6f, 1},        // 15
    {1, 0.8f, 1, 0.6f, 0.6f, 0.7f},     // 16
    {0.8f, 1, 0.8f, 0.8f, 0.7f, 0.8f},  // 17
    {1, 1, 0.6f, 0.6f, 0.6f, 0.6f},     // 18
    {1, 0.6f, 0.9f, 0.6f, 0.6f, 0.7f},  // 19
    {0.6f, 0.8f, 0.7f, 1, 0.8f, 0.6f},  // 20
    {0.9f, 0.7f, 1, 0.6f, 0.6f, 0.7f},  // 21
    {0.6f, 1, 1, 0.8f, 0.6f, 0.8f},     // 22
    {0.9f, 0.6f, 0.8f, 1, 0.7f, 1},     // 23
    {1, 1, 1, 1, 1, 0.8f},              // 24
    {0.9f, 0.9f, 0.6f, 1, 1, 0.8f},     // 25
    {1, 0.8f, 1, 0.6f, 0.6f, 0.7f},     // 26
    {0.6f, 1, 0.8f, 0.8f, 0.6f, 0.9f},  // 27
    {0.8f, 0.8f, 0.8f, 1, 1, 0.9f},     // 28
    {1, 0.8f, 1, 0.6f, 0.9f, 0.6f},     // 29
    {0.6f, 0.6f, 0.6f, 1, 1, 0.7f},     // 30
    {0.6f, 0.8f, 0.6f, 1, 0.9f, 1},     // 31
    {1, 0.8f, 1, 0.8f, 0.7f, 0.6f},     // 32
    {1, 0.8f, 0.6f, 0.8f, 1, 0.8f},     // 33
    {1, 0.9f, 0.6f, 1, 0.6f, 1},        // 34
    {1, 0.8f, 1, 1, 0.7f, 1},           // 35
    {0.6f, 0.6f, 0.6f, 1, 1, 0.6f},     // 36
    {1, 1, 1, 0.8f, 1, 0.7f},           // 37
    {0.6f, 0.8f, 0.8f, 1, 1, 0.6f},     // 38
    {1, 0.8f, 1, 0.6f, 0.9f, 0.6f},     // 39
    {1, 0.8f, 0.6f, 0.6f, 0.9f, 0.7f},  // 40
    {1, 0.6f, 0.8f, 1, 1, 1},           // 41
};

// Transposes kThemeRows: entry [g][th] of the result is kThemeRows[th][g], so genre 2 with theme 0
// gives 0.6.
constexpr std::array<std::array<float, kThemes>, kGenres> byGenre() {
  std::array<std::array<float, kThemes>, kGenres> t{};
  for (int g = 0; g < kGenres; ++g)
    for (int th = 0; th < kThemes; ++th)
      t[static_cast<std::size_t>(g)][static_cast<std::size_t>(th)] = kThemeRows[th][g];
  return t;
}

// Limits i before the cast, since a negative int cast straight to size_t would become a huge
// index. -3 gives 0, and with N = 6 a 9 gives 5. N must be at least 1, or std::clamp gets crossed
// bounds.
template <std::size_t N>
std::size_t clampIndex(int i) {
  return static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(N) - 1));
}

}  // namespace

const std::array<float, kGenres> techDesignByGenre = {1.8f, 0.4f, 0.6f, 1.6f, 1.6f, 0.5f};

// Platform 0 is 1 in every row, and the other entries lie between 0.9 and 1.08. A row left short
// still compiles, and its missing entries read as 0.
const std::array<std::array<float, kPlatforms>, kGenres> platformByGenre = {{
    {1, 0.96f, 0.985f, 1, 1.07f, 1, 1.015f, 1, 1.015f, 1, 1.025f},
    {1, 0.98f, 0.985f, 0.935f, 1.015f, 0.98f, 0.98f, 0.98f, 0.98f, 0.99f, 0.98f},
    {1, 1.02f, 0.96f, 1.07f, 0.98f, 1, 1, 1, 1, 1, 1.01f},
    {1, 1.04f, 1.08f, 0.94f, 0.93f, 0.92f, 0.92f, 0.92f, 0.92f, 0.94f, 0.93f},
    {1, 1.04f, 0.9f, 0.94f, 0.93f, 0.92f, 0.92f, 0.92f, 0.93f, 0.94f, 0.9f},
    {1, 1.04f, 1.05f, 1.02f, 0.93f, 0.98f, 1.04f, 0.98f, 1.02f, 1, 1.02f},
}};

// The call is a constant expression, so the table is filled before any dynamic initialisation and
// other static objects can read it as they start up.
const std::array<std::array<float, kThemes>, kGenres> themeByGenre = byGenre();

const std::array<float, kPlatforms> PricePlatform = {1.0f, 0.9f, 0.95f, 1.2f, 1.0f, 1.1f,
                                                     1.1f, 1.3f, 1.3f,  1.3f, 1.3f};

float genreRatio(int genre) { return techDesignByGenre[clampIndex<kGenres>(genre)]; }
float platformFit(int genre, int platform) {
  return platformByGenre[clampIndex<kGenres>(genre)][clampIndex<kPlatforms>(platform)];
}
float themeFit(int genre, int theme) {
  return themeByGenre[clampIndex<kGenres>(genre)][clampIndex<kThemes>(theme)];
}
float platformPrice(int platform) { return PricePlatform[clampIndex<kPlatforms>(platform)]; }

}  // namespace pf::market

// Process-wide flags of the running game and the fixed balance tables.
#pragma once

#include <array>
#include <string>

#include "engine/inspect.h"

namespace pf {

struct ToolBox {
  // ---- clock flags (not stored) ----
  static inline bool GameActive = false;  // the career finished its start; the clock runs
  static inline bool pauseBool = false;   // the game is paused
  static inline float SecondTimeDelay =
      5.0f;  // in-game seconds per day; real seconds per sales day

  // The one pause switch: sets pauseBool, logs the state and tells the main screen.
  static void PauseAllGame(bool value);
  static void reset();  // flags back to their start values (a new game screen)
  // The flags by name for the runner, the tests and the debug overlay ("ToolBox.pauseBool").
  static void describe(Inspector& table);

  // ---- balance tables ----
  // Technology share of ball attempts, percent, by [stage - 1][phase].
  static constexpr int gameTechFactor[3][3] = {{80, 20, 20}, {10, 60, 80}, {40, 50, 40}};
  // Balance coefficient by [genre][stage - 1][dominant slider].
  static const float gameSliderRatio[6][3][3];
  // Addresses shown in the shops' address bars: [0] hardware (start, then the six categories),
  // [1] device store (start, consoles, phones).
  static const std::array<std::array<const char*, 7>, 2> shopAddresses;
  static constexpr int kShopAddressCount[2] = {7, 3};

  // Column of the dominant slider for shares s1, s2, s3 (0, 1 or 2).
  static int dominantSlider(float s1, float s2, float s3);
};

}  // namespace pf

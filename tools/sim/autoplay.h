// The career bot: `pixelforge-sim --autoplay YEARS` plays a whole career with the simple rules a
// player would use, only through presses and bound operations, and prints one line per in-game
// year and the career's totals. It is the balance tool and the soak test.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>

#include "runner.h"

namespace pf {

struct AutoplayOptions {
  int years = 1;            // in-game years to play
  float dt = 0.25f;         // real seconds per frame
  bool yearLines = true;    // print the line of every year (the totals are always printed)
  bool detail = false;      // the balance harness's lines: every figure of a year, every milestone
  bool playerLike = false;  // play from what the screen shows, and lose some mini-games
  std::set<std::string> without;  // parts of the game left out (see kAutoplayParts)
  std::uint64_t seed = 1;         // the player-like bot's own dice (the game has its own seed)
};

// The parts `--autoplay-without` can leave out, each a habit of the bot.
inline constexpr const char* kAutoplayParts[] = {"campaigns", "functions", "studio",   "licences",
                                                 "parts",     "books",     "searches", "contracts"};

// Starts a new career through the start tutorial and plays it. Returns 0, or 2 when the career
// could not start (the reason on `err`).
int autoplay(Runner& runner, const AutoplayOptions& opt, std::ostream& out, std::ostream& err);

}  // namespace pf

// The number formats the market's texts use, written the way the game's store texts always were:
// rounding half away from zero, optional digits dropped.
#pragma once

#include <string>

namespace pf::market {

std::string formatOneDecimal(double v);      // ".#": 7.3 -> "7.3", 7 -> "7", 0.5 -> ".5"
std::string formatOneDecimalLead(double v);  // "#0.#": as ".#" but 0.5 -> "0.5"
std::string formatWhole(double v);           // "#0": 1234.5 -> "1235", 0 -> "0"
std::string formatWholeOpt(double v);        // "##": as "#0" but 0 -> ""
std::string formatDefault(double v);         // shortest text that reads back the same, no exponent
std::string formatTwoDecimals(double v);     // ".##": 7.25 -> "7.25", 7.5 -> "7.5", 7 -> "7"

// formatWhole / formatWholeOpt appended to `out`: the texts that every frame rewrites reuse
// their capacity instead of building temporaries.
void appendWhole(std::string& out, double v);
void appendWholeOpt(std::string& out, double v);

}  // namespace pf::market

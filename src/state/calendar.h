// The in-game calendar the record's dates follow: twelve months of fixed lengths (no leap
// years), and a date as every screen writes it.
#pragma once

#include <array>
#include <string>

namespace pf {

inline constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string dateText(int day, int month, int year);  // "20/12/06"

}  // namespace pf

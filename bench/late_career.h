// A career record as it looks after many in-game years: every list full, every array filled,
// long texts, amounts past 2^53 and non-integral reals. Built the same way on every call, so
// the benchmarks always measure the same bytes.
#pragma once

#include "state/save.h"

namespace pf::bench {

Save lateCareerSave();

// Set-ups for the frame benchmarks, applied to a new career's record before the screen opens.
constexpr int kGamesOnSale = 12;
void twelveGamesOnSale(Save& s);  // twelve games of every size on sale, at different weeks
void studioStageAtWork(Save& s);  // a stage in the studio's last building, eight places at work
// Both of the above on a career with fifty released games behind it.
void lateCareerAtWork(Save& s);

}  // namespace pf::bench

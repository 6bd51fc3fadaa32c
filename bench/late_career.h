// A career record as it looks after many in-game years: every list full, every array filled,
// long texts, amounts past 2^53 and non-integral reals. Built the same way on every call, so
// the benchmarks always measure the same bytes.
#pragma once

#include "state/save.h"

namespace pf::bench {

Save lateCareerSave();

}  // namespace pf::bench

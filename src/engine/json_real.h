// Reals as JSON text: the shortest digits that read back to the same value, laid out exactly as
// std::to_chars lays them out (plain or exponent form, whichever is shorter, plain on a tie), so
// that records keep the very bytes they were always stored with.
#pragma once

namespace pf::json {

// Writes `v` (finite) at `out` and returns the end. Room needed: 24 chars for a float, 25 for a
// double.
char* shortestReal(char* out, float v);
char* shortestReal(char* out, double v);

}  // namespace pf::json

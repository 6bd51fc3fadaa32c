/*
 * Formats a date through snprintf, zero-padding each number to two digits.
 */
#include "state/calendar.h"

#include <cstdio>

namespace pf {

std::string dateText(int day, int month, int year) {
  // Three ints of up to 11 characters, two slashes and the terminator take 36 bytes, so even
  // out-of-range values fit.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", day, month, year);
  return buf;
}

}  // namespace pf

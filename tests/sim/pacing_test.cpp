// The pace of a career: the career bot plays six seeds for eleven in-game years and the median
// date of each milestone must fall in its window, so a change that makes the game run away or
// grind to a halt fails here. A check of what happens in the careers, not of how fast they run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay.h"
#include "runner.h"

namespace pf {
namespace {

// DD.MM.YY of the in-game calendar as yymmdd, for comparing and taking medians.
int dayOf(const std::string& date) {
  const int d = std::stoi(date.substr(0, 2)), m = std::stoi(date.substr(3, 2)),
            y = std::stoi(date.substr(6));
  return y * 10000 + m * 100 + d;
}

struct Career {
  std::map<std::string, int> marks;  // milestone -> the day it was reached
  bool stopped = false;
};

Career play(std::uint64_t seed) {
  std::ostringstream out, err;
  {
    Runner r(Runner::Options{seed, PF_SOURCE_DATA_DIR, ":memory:"}, out);
    AutoplayOptions ap;
    ap.years = 11;
    ap.detail = true;
    ap.seed = seed;
    EXPECT_EQ(autoplay(r, ap, out, err), 0) << err.str();
  }
  Career c;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string head, date, name;
    words >> head >> date >> name;
    if (head == "mark") c.marks.emplace(name, dayOf(date));
    if (line.find("(the clock stopped)") != std::string::npos) c.stopped = true;
  }
  return c;
}

TEST(Pacing, ElevenYearsReachEachMilestoneInItsWindow) {
  std::vector<Career> careers;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) careers.push_back(play(seed));
  struct Window {
    const char* milestone;
    int from, to;  // yymmdd, both included
  } windows[] = {
      {"studio_open", 71001, 81231},           // October 2007 to the end of 2008
      {"building_2_level_0", 90101, 111231},   // the last building, 2009 to 2011
      {"building_2_level_4", 110101, 151231},  // its last level, 2011 to 2015
      {"level_50", 140101, 171231},            // 2014 to 2017
  };
  for (const Career& c : careers) EXPECT_FALSE(c.stopped);
  for (const Window& w : windows) {
    std::vector<int> days;
    for (const Career& c : careers) {
      auto it = c.marks.find(w.milestone);
      days.push_back(it != c.marks.end() ? it->second : 999999);  // never: later than any
    }
    std::sort(days.begin(), days.end());
    // both middle careers inside the window, so their median is too
    EXPECT_GE(days[days.size() / 2 - 1], w.from) << w.milestone;
    EXPECT_LE(days[days.size() / 2], w.to) << w.milestone;
  }
}

}  // namespace
}  // namespace pf

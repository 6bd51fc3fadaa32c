// The log on disk keeps the last few sessions and stays small.
#include "../../app/desktop/log_file.h"

#include <gtest/gtest.h>

#include <string>

namespace pfapp {
namespace {

std::string sessions(int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i)
    s += "== session " + std::to_string(i) + "\nline a" + std::to_string(i) + "\nline b\n";
  return s;
}

TEST(LogFileKeeps, TheLastSessionsWithinTheirBytes) {
  struct Case {
    std::string text;
    int sessions;
    std::size_t bytes;
    std::string want;
  };
  const std::string big = "== session 9\n" + std::string(300, 'x') + "\nlast line\n";
  for (const Case& c : {
           Case{"", 3, 1000, ""},
           Case{sessions(1, 2), 3, 1000, sessions(1, 2)},
           Case{sessions(1, 5), 3, 1000, sessions(3, 5)},
           Case{"a line before any session\n" + sessions(1, 1), 3, 1000,
                "a line before any session\n" + sessions(1, 1)},
           Case{sessions(1, 5), 0, 1000, ""},
           // One session larger than the bytes: its end from a line's start.
           Case{big, 3, 20, "last line\n"},
       })
    EXPECT_EQ(keptSessions(c.text, c.sessions, c.bytes), c.want) << c.text.substr(0, 40);
}

}  // namespace
}  // namespace pfapp

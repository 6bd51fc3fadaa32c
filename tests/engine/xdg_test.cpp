// The player's folders: a relative XDG value is ignored, as the XDG rules ask.
#include "engine/xdg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace pf {
namespace {

TEST(XdgFolders, AbsoluteValueElseTheDefaultUnderHome) {
  const char* const saved = std::getenv("HOME");
  // Copied because setenv may invalidate the text getenv pointed to; from here on `saved` only
  // tells whether HOME was set at all.
  const std::string home = saved ? saved : "";
  setenv("HOME", "/home/vera", 1);
  struct Case {
    const char* value;  // nullptr: unset
    std::string want;
  };
  // An empty value counts as unset, and "./state" is as relative as "state".
  for (const Case& c :
       {Case{"/data/state", "/data/state"}, Case{"state", "/home/vera/.local/state"},
        Case{"./state", "/home/vera/.local/state"}, Case{"", "/home/vera/.local/state"},
        Case{nullptr, "/home/vera/.local/state"}}) {
    if (c.value)
      setenv("XDG_STATE_HOME", c.value, 1);
    else
      unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(xdgFolder("XDG_STATE_HOME", ".local/state"), c.want) << (c.value ? c.value : "unset");
  }
  // With neither variable absolute there is no base to build on, so the answer is empty, not a
  // relative path.
  setenv("HOME", "relative-home", 1);
  unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(xdgFolder("XDG_STATE_HOME", ".local/state"), "");
  if (saved)
    setenv("HOME", home.c_str(), 1);
  else
    unsetenv("HOME");
  unsetenv("XDG_STATE_HOME");
}

}  // namespace
}  // namespace pf

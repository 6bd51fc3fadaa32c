// The window under a new interface scale: its size from its size at scale 1, fitted to the
// display keeping its shape, and moved back onto the display when it would reach past an edge.
#include "app/window_fit.h"

#include <gtest/gtest.h>

namespace pfapp {
namespace {

TEST(WindowFit, SizeFollowsTheScaleFitsTheDisplayAndStaysOnIt) {
  struct Case {
    float scale;
    WindowBox now, usable;
    WindowBorders frame;
    WindowBox expected;
  };
  const WindowBox tall{0, 0, 1080, 1920}, small{0, 0, 800, 1280};
  for (const Case& c : {
           Case{2.0f, {100, 100, 450, 800}, tall, {}, {100, 100, 900, 1600}},
           // Grown past the bottom: moved up just enough.
           Case{2.0f, {100, 500, 450, 800}, tall, {}, {100, 320, 900, 1600}},
           // Past the right edge too.
           Case{2.0f, {400, 500, 450, 800}, tall, {}, {180, 320, 900, 1600}},
           // A smaller display: shrunk in shape, and the title bar stays on it.
           Case{2.0f, {50, 200, 450, 800}, small, {30, 2, 2, 2}, {50, 30, 702, 1248}},
           // Back to 1.0: exactly the size at scale 1, wherever the window was.
           Case{1.0f, {50, 30, 702, 1248}, small, {30, 2, 2, 2}, {50, 30, 450, 800}},
           Case{1.5f, {0, 0, 450, 800}, tall, {}, {0, 0, 675, 1200}},
           // A display of unknown size: the size as asked, the place as it was.
           Case{2.0f, {10, 20, 450, 800}, {}, {}, {10, 20, 900, 1600}},
       }) {
    const WindowBox got = fitWindow(450, 800, c.scale, c.now, c.usable, c.frame);
    EXPECT_EQ(got.x, c.expected.x) << c.scale << " at " << c.now.x << "," << c.now.y;
    EXPECT_EQ(got.y, c.expected.y) << c.scale << " at " << c.now.x << "," << c.now.y;
    EXPECT_EQ(got.w, c.expected.w) << c.scale;
    EXPECT_EQ(got.h, c.expected.h) << c.scale;
  }
}

}  // namespace
}  // namespace pfapp

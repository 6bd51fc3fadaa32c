// A frame is drawn again only where its picture changed: the tiles its changed triangles reach.
#include "desktop/dirty_tiles.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <vector>

namespace pfapp {
namespace {

// Feeds DirtyTiles hand-built ImGui draw data and checks the pixel rectangles it asks to redraw.
// changed() measures a Frame against what the same DirtyTiles object was given before, so the
// order of calls within a test matters. covered() shows that no changed pixel is missed, and
// area() that not too much is redrawn.
constexpr int kW = 450, kH = 800;

// One frame: filled boxes (x0, y0, x1, y1 in pixels) under one clip rectangle.
struct Frame {
  ImDrawListSharedData shared;
  ImDrawList list{&shared};
  ImDrawData data;
  // data is set to point at this array, and the array at list, so a Frame must stay where it was
  // built while its data is read.
  ImDrawList* lists[1] = {&list};

  explicit Frame(const std::vector<ImVec4>& boxes, ImVec4 clip = {0, 0, kW, kH}) {
    // The reset gives the list its first draw command, which PushClipRect then needs to be there.
    list._ResetForNewFrame();
    list.PushClipRect({clip.x, clip.y}, {clip.z, clip.w});
    for (const ImVec4& b : boxes)
      list.AddRectFilled({b.x, b.y}, {b.z, b.w}, IM_COL32(200, 60, 60, 255));
    list.PopClipRect();
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.DisplayPos = {0, 0};
    data.DisplaySize = {kW, kH};
    data.FramebufferScale = {1, 1};
  }
};

bool covered(const std::vector<PixelRect>& rects, const ImVec4& box) {
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.w); ++y)
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.z); ++x) {
      bool in = false;
      // x1 and y1 lie just outside: {0, 0, 450, 800} holds pixel (449, 799) but not (450, 800).
      for (const PixelRect& r : rects) in = in || (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1);
      if (!in) return false;
    }
  return true;
}

int area(const std::vector<PixelRect>& rects) {
  int a = 0;
  for (const PixelRect& r : rects) a += r.area();
  return a;
}

TEST(DirtyTiles, AFirstFrameIsWholeAndAnUnchangedOneNothing) {
  DirtyTiles tiles;
  Frame f({{10, 10, 100, 40}});
  EXPECT_EQ(tiles.changed(f.data, kW, kH), (std::vector<PixelRect>{{0, 0, kW, kH}}));
  EXPECT_TRUE(tiles.changed(f.data, kW, kH).empty());
  // A new size, or a picture forgotten, draws it whole again.
  EXPECT_EQ(tiles.changed(f.data, kW, kH + 10), (std::vector<PixelRect>{{0, 0, kW, kH + 10}}));
  tiles.forget();
  EXPECT_EQ(tiles.changed(f.data, kW, kH + 10), (std::vector<PixelRect>{{0, 0, kW, kH + 10}}));
}

TEST(DirtyTiles, AMovedBoxRedrawsWhereItWasAndWhereItIsOnly) {
  DirtyTiles tiles;
  const ImVec4 still{0, 0, kW, 60}, was{200, 300, 240, 330}, now{205, 500, 245, 530};
  Frame a({still, was});
  tiles.changed(a.data, kW, kH);
  Frame b({still, now});
  const auto rects = tiles.changed(b.data, kW, kH);
  EXPECT_TRUE(covered(rects, was));
  EXPECT_TRUE(covered(rects, now));
  // Two places, old and new, at no more than three by three tiles each.
  EXPECT_LE(area(rects), 2 * 3 * 3 * DirtyTiles::kTile * DirtyTiles::kTile);
  for (const PixelRect& r : rects) EXPECT_GE(r.y0, 60) << "the unchanged bar is not drawn again";
}

TEST(DirtyTiles, WhatTheClipHidesChangesNothingAndManySpotsGoInOneBox) {
  DirtyTiles tiles;
  const ImVec4 clip{0, 0, kW, 400};
  Frame a({{10, 500, 50, 520}}, clip);
  tiles.changed(a.data, kW, kH);
  // Both boxes lie below row 400, where the clip ends, so the vertices differ while the visible
  // picture does not.
  Frame b({{10, 600, 50, 620}}, clip);
  EXPECT_TRUE(tiles.changed(b.data, kW, kH).empty()) << "moved below the clip: nothing seen";

  // Six spots apart: more rectangles than are worth drawing one by one, so one box.
  std::vector<ImVec4> spots;
  // The spots run down a diagonal, the last from (360, 610) to (370, 620).
  for (int i = 0; i < 6; ++i)
    spots.push_back({10.0f + 70 * i, 10.0f + 120 * i, 20.0f + 70 * i, 20.0f + 120 * i});
  Frame c(spots);
  const auto rects = tiles.changed(c.data, kW, kH);
  ASSERT_EQ(rects.size(), 1u);
  for (const ImVec4& s : spots) EXPECT_TRUE(covered(rects, s));
}

}  // namespace
}  // namespace pfapp

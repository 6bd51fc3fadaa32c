// Which parts of a frame differ from the frame on screen: the drawable is cut into square tiles,
// and each tile's picture is summed up in one number from the interface's triangles that reach
// into it (their corners, colours, texture and clip rectangle, in drawing order). A tile whose
// number changed is drawn again; the rest of the picture stays as it was. On a software renderer
// filling pixels is most of a frame, and an idle screen's animations cover a few tiles.
#pragma once

#include <cstdint>
#include <vector>

struct ImDrawData;

namespace pfapp {

// Drawable pixels, top-left origin; x1 and y1 are one past the last pixel.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int area() const { return (x1 - x0) * (y1 - y0); }
  bool operator==(const PixelRect&) const = default;
};

class DirtyTiles {
 public:
  static constexpr int kTile = 32;     // pixels
  static constexpr int kMaxRects = 4;  // more, and their bounding box is drawn instead

  // The rectangles where `data`, drawn on a `width` x `height` drawable, differs from the frame
  // given last (the whole drawable the first time, after forget() or a change of size); empty
  // when it looks the same. Rectangles do not overlap and are cut to the drawable.
  std::vector<PixelRect> changed(const ImDrawData& data, int width, int height);
  // The picture on screen is unknown (uncovered, lost): the next frame is drawn whole.
  void forget() { width_ = 0; }

 private:
  int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
  std::vector<std::uint64_t> shown_, next_;
};

}  // namespace pfapp

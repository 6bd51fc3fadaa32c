/*
 * Hashes the visible triangles of an ImGui frame into one number per tile and turns the tiles
 * whose number changed into a few rectangles to redraw. changed() fills next_ from the draw data,
 * compares it with shown_, swaps the two and passes the dirty flags to joinTiles(). The comparison
 * is with the frame passed in last, not with real pixels, so a caller that does not draw the
 * returned rectangles has to call forget() to get them again.
 */
#include "desktop/dirty_tiles.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pfapp {

namespace {

// FNV-1a's start and prime, eight bytes at a time where it can.
constexpr std::uint64_t kOffset = 1469598103934665603ULL, kPrime = 1099511628211ULL;

std::uint64_t mixIn(std::uint64_t h, const void* data, std::size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 8 <= bytes; i += 8) {
    std::uint64_t w = 0;
    // Copying lets p have any alignment. A 20-byte vertex goes in as two words, then four single
    // bytes in the loop below.
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * kPrime;
  }
  for (; i < bytes; ++i) h = (h ^ p[i]) * kPrime;
  return h;
}

// Dirty tiles of each row joined into runs, and a run joined with the one right above it when
// both span the same columns.
std::vector<PixelRect> joinTiles(const std::vector<char>& dirty, int cols, int rows, int width,
                                 int height) {
  constexpr int t = DirtyTiles::kTile;
  std::vector<PixelRect> rects;
  std::vector<int> openAbove;  // indices into rects of the runs that ended on the row above
  for (int r = 0; r < rows; ++r) {
    std::vector<int> open;
    for (int c = 0; c < cols;) {
      if (!dirty[static_cast<std::size_t>(r) * cols + c]) {
        ++c;
        continue;
      }
      const int start = c;
      while (c < cols && dirty[static_cast<std::size_t>(r) * cols + c]) ++c;
      // With a width of 100, columns 1 and 2 give x from 32 to 96, while a run reaching column 3
      // ends at 100, not 128.
      const PixelRect run{start * t, r * t, std::min(c * t, width), std::min((r + 1) * t, height)};
      const auto above = std::find_if(openAbove.begin(), openAbove.end(), [&](int i) {
        return rects[i].x0 == run.x0 && rects[i].x1 == run.x1;
      });
      if (above != openAbove.end()) {
        // Runs of one row never share an x0, so a rectangle grows by at most one run per row. Its
        // index goes into open again so that the next row can extend it further.
        rects[*above].y1 = run.y1;
        open.push_back(*above);
      } else {
        rects.push_back(run);
        open.push_back(static_cast<int>(rects.size()) - 1);
      }
    }
    openAbove = std::move(open);
  }
  if (static_cast<int>(rects.size()) > DirtyTiles::kMaxRects) {
    // The box also covers clean tiles in between, trading extra pixels for fewer rectangles.
    PixelRect box = rects.front();
    for (const PixelRect& q : rects)
      box = {std::min(box.x0, q.x0), std::min(box.y0, q.y0), std::max(box.x1, q.x1),
             std::max(box.y1, q.y1)};
    rects = {box};
  }
  return rects;
}

}  // namespace

std::vector<PixelRect> DirtyTiles::changed(const ImDrawData& data, int width, int height) {
  // forget() zeroes width_, so any real width then counts as a new size.
  const bool whole = width != width_ || height != height_;
  if (whole) {
    width_ = width, height_ = height;
    // Rounded up so that a part tile at the edge counts: 100 pixels give (100 + 31) / 32 = 4
    // columns.
    cols_ = (width + kTile - 1) / kTile, rows_ = (height + kTile - 1) / kTile;
    shown_.assign(static_cast<std::size_t>(cols_) * rows_, 0);
  }
  // A tile that nothing reaches keeps kOffset, so one whose triangles have all gone differs from
  // its shown_ number and is cleared on screen too.
  next_.assign(shown_.size(), kOffset);
  if (width <= 0 || height <= 0) return {};
  const ImVec2 origin = data.DisplayPos, scale = data.FramebufferScale;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback || cmd.ElemCount == 0) continue;
      // The clip rectangle in pixels, as the renderer cuts it.
      const float cx0 = std::max(0.0f, (cmd.ClipRect.x - origin.x) * scale.x);
      const float cy0 = std::max(0.0f, (cmd.ClipRect.y - origin.y) * scale.y);
      const float cx1 = std::min(static_cast<float>(width), (cmd.ClipRect.z - origin.x) * scale.x);
      const float cy1 = std::min(static_cast<float>(height), (cmd.ClipRect.w - origin.y) * scale.y);
      if (cx1 <= cx0 || cy1 <= cy0) continue;
      // Contents go into the hash, not buffer offsets or index values, so geometry added elsewhere
      // in the lists does not dirty this triangle's tiles.
      std::uint64_t base = mixIn(kOffset, &cmd.ClipRect, sizeof cmd.ClipRect);
      base = mixIn(base, &cmd.TextureId, sizeof cmd.TextureId);
      const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
      const ImDrawVert* vtx = list.VtxBuffer.Data + cmd.VtxOffset;
      for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
        const ImDrawVert& a = vtx[idx[i]];
        const ImDrawVert& b = vtx[idx[i + 1]];
        const ImDrawVert& c = vtx[idx[i + 2]];
        const float x0 =
            std::max(cx0, (std::min({a.pos.x, b.pos.x, c.pos.x}) - origin.x) * scale.x);
        const float y0 =
            std::max(cy0, (std::min({a.pos.y, b.pos.y, c.pos.y}) - origin.y) * scale.y);
        const float x1 =
            std::min(cx1, (std::max({a.pos.x, b.pos.x, c.pos.x}) - origin.x) * scale.x);
        const float y1 =
            std::min(cy1, (std::max({a.pos.y, b.pos.y, c.pos.y}) - origin.y) * scale.y);
        if (x1 <= x0 || y1 <= y0) continue;  // nothing of it is seen
        std::uint64_t h = mixIn(base, &a, sizeof a);
        h = mixIn(h, &b, sizeof b);
        h = mixIn(h, &c, sizeof c);
        // Every tile the triangle's box reaches into (pixel centres: an edge on a tile's border
        // is not in the next tile).
        const int tc0 = static_cast<int>(x0) / kTile;
        const int tr0 = static_cast<int>(y0) / kTile;
        // An x1 of 64.0 gives (64 - 1) / 32 = tile 1, and 64.5 gives (65 - 1) / 32 = tile 2.
        const int tc1 = std::min(cols_ - 1, static_cast<int>(std::ceil(x1) - 1) / kTile);
        const int tr1 = std::min(rows_ - 1, static_cast<int>(std::ceil(y1) - 1) / kTile);
        for (int r = tr0; r <= tr1; ++r)
          for (int col = tc0; col <= tc1; ++col) {
            std::uint64_t& tile = next_[static_cast<std::size_t>(r) * cols_ + col];
            // Multiplying after each xor makes the drawing order count, which matters where
            // triangles overlap.
            tile = (tile ^ h) * kPrime;
          }
      }
    }
  }
  std::vector<char> dirty(shown_.size(), 0);
  bool any = false;
  for (std::size_t i = 0; i < shown_.size(); ++i)
    if (whole || next_[i] != shown_[i]) dirty[i] = 1, any = true;
  // Swapped only after the loop, which needs the old numbers; next_ is refilled on the next call.
  shown_.swap(next_);
  if (!any) return {};
  return joinTiles(dirty, cols_, rows_, width, height);
}

}  // namespace pfapp

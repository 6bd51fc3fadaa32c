/*
 * Runs the raw bytes of an ImGui frame through one running 64-bit hash: the size first, then each
 * draw list's vertices, indices and command fields. The state carries over from one value to the
 * next, so their order counts as well.
 */
#include "desktop/frame_hash.h"

#include <imgui.h>

#include <cstring>

namespace pfapp {

namespace {

// FNV-1a over eight bytes at a time: fast enough for a frame's few hundred kilobytes.
struct Hash {
  std::uint64_t h = 1469598103934665603ULL;
  void words(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
      std::uint64_t w = 0;
      std::memcpy(&w, p + i, 8);
      h = (h ^ w) * 1099511628211ULL;
    }
    for (; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ULL;
  }
  // Takes the object's own bytes, so T must have no padding.
  template <class T>
  void value(const T& v) {
    words(&v, sizeof v);
  }
};

}  // namespace

std::uint64_t frameHash(const ImDrawData& data, int width, int height) {
  Hash h;
  h.value(width);
  h.value(height);
  h.value(data.CmdListsCount);
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    h.words(list.VtxBuffer.Data,
            static_cast<std::size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
    h.words(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
    for (const ImDrawCmd& c : list.CmdBuffer) {
      // Field by field, since the whole struct could bring in padding bytes, which may differ
      // between equal commands.
      h.value(c.ClipRect);
      h.value(c.TextureId);
      h.value(c.VtxOffset);
      h.value(c.IdxOffset);
      h.value(c.ElemCount);
      h.value(reinterpret_cast<std::uintptr_t>(c.UserCallback));
    }
  }
  return h.h;
}

}  // namespace pfapp

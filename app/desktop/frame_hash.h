// A frame's picture in one number: the interface's draw lists (vertices, indices, textures and
// clip rectangles) and the drawable's size. Two frames with the same number look the same, so
// the second need not be drawn: on a software renderer drawing the pixels is most of a frame.
#pragma once

#include <cstdint>

struct ImDrawData;

namespace pfapp {

std::uint64_t frameHash(const ImDrawData& data, int width, int height);

}  // namespace pfapp

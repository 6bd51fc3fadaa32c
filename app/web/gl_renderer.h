// The interface's renderer in the browser: Dear ImGui's draw lists through WebGL 2, with the
// library's shaders and blending, so the page looks as the window does. The library's own
// renderer reads the whole GL state back before each frame to restore it afterwards; in a
// browser every such read is a synchronous call across to the GPU process, and nothing here
// needs the state back: the interface is the only thing drawn. This one sets its fixed state
// once, reads nothing back, sends each frame's vertices and indices in one upload each and
// skips the calls that would change nothing.
#pragma once

#include <imgui.h>

#include <cstddef>
#include <string>

namespace pfweb {

class GlRenderer {
 public:
  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the shaders and makes the buffers in the current context; false with `error`.
  bool init(std::string& error);
  // Clears the framebuffer (`clear`: RGBA) and draws the frame's lists into it.
  void render(const ImDrawData* data, int fbWidth, int fbHeight, const float clear[4]);

 private:
  void setFixedState();
  // The vertex layout, for vertices from byte `first` of the vertex buffer on.
  void pointAttributes(std::size_t first);

  unsigned program_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0;
  int projection_ = -1;
  float projected_[4] = {0, 0, 0, 0};  // the display rectangle the projection was set for
};

}  // namespace pfweb

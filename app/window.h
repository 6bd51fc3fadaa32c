// The game's window: SDL2 with an OpenGL 3.3 core context, Dear ImGui on top, the fonts (one
// atlas, rebuilt when the window's size changes the layout scale, kept only on the GPU) and PNG
// screenshots.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "desktop/dirty_tiles.h"
#include "render/theme.h"

struct SDL_Window;
union SDL_Event;

#ifdef __EMSCRIPTEN__
namespace pfweb {
class GlRenderer;
}
#endif

namespace pfapp {

class Window {
 public:
  struct Options {
    int width = 450, height = 800;
    int minWidth = 360, minHeight = 640;
    bool vsync = true;
    std::string title = "Pixelforge";
  };

  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Creates the window, the GL context and ImGui; false with `error` set when it cannot.
  bool open(const Options& opt, std::string& error);

  // Hands an event to ImGui; true when ImGui wants the keyboard or mouse for it.
  bool processEvent(const SDL_Event& e);
  // Starts an ImGui frame: fonts follow the window's size first.
  void beginFrame();
  // Renders the frame; when `screenshotPath` is not empty, also writes the frame as PNG
  // (false when that fails). Then presents it.
  bool endFrame(const std::string& screenshotPath = {});
  // With `on`, endFrame draws only the parts of a frame that differ from the picture on screen
  // (kept in a framebuffer of our own), and leaves out a frame that looks the same altogether (a
  // screenshot is always drawn whole); redraw() has the next frame drawn whole (the window was
  // uncovered or resized). presented(): the last endFrame drew and presented its frame.
  void skipUnchanged(bool on) { skipUnchanged_ = on; }
  void redraw() { dirty_.forget(); }
  bool presented() const { return presented_; }

  // The player's interface scale, changed by `factor` to `scale`: the window takes its size at
  // scale 1 times `scale` (within the display's usable area, keeping its shape, moved back onto
  // it if it would reach past an edge), and its smallest size follows `scale`. Everything on it
  // follows the window's size as before.
  void rescale(float factor, float scale);

  // A scripted pointer: from now on the mouse rests at (x, y) window pixels (screenshots).
  void pointAt(float x, float y) { pointer_[0] = x, pointer_[1] = y, pointerSet_ = true; }

  int width() const { return width_; }  // drawable size in pixels
  int height() const { return height_; }
  float scale() const;  // pixels per dp the window's size calls for
  SDL_Window* sdl() { return window_; }

 private:
  void buildFonts(float scale);                    // the atlas for `scale`, made and put to use
  void useFonts(const Fonts& built, float scale);  // the atlas just built: uploaded, the theme's
  void uploadFontAtlas();  // the built atlas into fontTexture_, then its pixels freed
  bool writePng(const std::string& path);
  // Draws the frame's changed rectangles into picture_ and copies it to the window.
  void drawChanged(const std::vector<PixelRect>& rects);

  SDL_Window* window_ = nullptr;
  void* gl_ = nullptr;
  bool imgui_ = false;
  int width_ = 0, height_ = 0;
  float fontScale_ = 0;                 // scale the font atlas was built for
  unsigned fontTexture_ = 0;            // the atlas on the GPU, one byte per pixel
  std::unique_ptr<ImFontAtlas> atlas_;  // ours, shared with the ImGui context
  std::future<Fonts> firstFonts_;       // the first atlas, built while the GL context starts
  float pointer_[2] = {0, 0};
  bool pointerSet_ = false;
  float baseW_ = 0, baseH_ = 0;  // the window's size at interface scale 1 (rescale)
  int setW_ = -1, setH_ = -1;    // the size rescale last gave it
  bool skipUnchanged_ = false, presented_ = false, everPresented_ = false;
  DirtyTiles dirty_;                         // what of the picture on screen a new frame changes
  unsigned picture_ = 0, pictureColor_ = 0;  // the picture kept between frames (skipUnchanged)
  int pictureW_ = 0, pictureH_ = 0;
#ifdef __EMSCRIPTEN__
  // The browser's renderer (web/gl_renderer.h), which reads no GL state back; the window
  // draws with the library's.
  std::unique_ptr<pfweb::GlRenderer> webRenderer_;
#endif
  // A finger lifted: 1 while ImGui has yet to see the release where it happened, 2 once it has
  // (the pointer then leaves the screen, so that nothing stays hovered under a gone finger).
  int lifted_ = 0;
};

}  // namespace pfapp

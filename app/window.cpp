#include "window.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cstdlib>

#include "window_fit.h"

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>  // WebGL 2

#include "web/gl_renderer.h"
#else
#include <stb_image_write.h>
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#endif

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <future>
#include <memory>
#include <vector>

#include "render/font_finder.h"
#include "render/pointer.h"
#include "render/theme.h"

namespace pfapp {

namespace {

const float kBackground[4] = {0.08f, 0.09f, 0.15f, 1.0f};  // behind every screen

// Latin, Cyrillic and the few signs our texts use beyond them. Needs no ImGui context: the
// first atlas is built on a worker before the context exists.
const ImWchar* glyphRanges(ImFontAtlas& atlas) {
  static ImVector<ImWchar> ranges;
  if (ranges.empty()) {
    ImFontGlyphRangesBuilder b;
    b.AddRanges(atlas.GetGlyphRangesCyrillic());
    // clang-format off
    b.AddText(
        "—–…₽№€•·«»"
        "„“”‘’←→↑↓▲"
        "▼▶◀■□●○★☆♥"
        "✓✔✕✖⚙⏸−×");
    // clang-format on
    b.BuildRanges(&ranges);
  }
  return ranges.Data;
}

// The six faces (three sizes, regular and bold) for layout scale `s`, into `atlas`, built.
// Touches nothing but the atlas, so it may run on another thread.
Fonts makeAtlas(ImFontAtlas& atlas, float s) {
  atlas.Clear();
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  Fonts f;
  const TextFonts& files = textFonts();
  const bool haveRegular = !files.regular.empty();
  const bool haveBold = !files.bold.empty();
  for (int i = 0; i < Fonts::kCount; ++i) {
    const float px = std::round(Fonts::kDp[i] * s);
    f.px[i] = px;
    ImFontConfig cfg;
    cfg.OversampleH = cfg.OversampleV = 1;
    cfg.PixelSnapH = true;
    if (haveRegular) {
      f.regular[i] = atlas.AddFontFromFileTTF(files.regular.c_str(), px, &cfg, glyphRanges(atlas));
    } else {
      cfg.SizePixels = px;
      f.regular[i] = atlas.AddFontDefault(&cfg);
    }
    f.bold[i] = haveBold
                    ? atlas.AddFontFromFileTTF(files.bold.c_str(), px, &cfg, glyphRanges(atlas))
                    : f.regular[i];
  }
  atlas.Build();
  return f;
}

}  // namespace

Theme& theme() {
  static Theme t;
  return t;
}

ImFont* fontFor(float px, bool bold) {
  const Fonts& f = theme().fonts;
  ImFont* const* set = bold ? f.bold : f.regular;
  for (int i = 0; i < Fonts::kCount; ++i)
    if (set[i] && f.px[i] >= px * 0.97f) return set[i];
  for (int i = Fonts::kCount - 1; i >= 0; --i)
    if (set[i]) return set[i];
  return ImGui::GetFont();
}

std::uint32_t mix(std::uint32_t a, std::uint32_t b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  std::uint32_t out = 0;
  for (int sh = 24; sh >= 0; sh -= 8) {
    float ca = static_cast<float>((a >> sh) & 0xFF), cb = static_cast<float>((b >> sh) & 0xFF);
    out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << sh;
  }
  return out;
}

Window::Window() = default;

Window::~Window() {
  if (firstFonts_.valid()) firstFonts_.wait();  // open() failed before it took them
  if (fontTexture_) glDeleteTextures(1, &fontTexture_);
#ifdef __EMSCRIPTEN__
  webRenderer_.reset();
#endif
  if (picture_) glDeleteFramebuffers(1, &picture_);
  if (pictureColor_) glDeleteRenderbuffers(1, &pictureColor_);
  if (imgui_) {
#ifndef __EMSCRIPTEN__
    ImGui_ImplOpenGL3_Shutdown();
#endif
    ImGui_ImplSDL2_Shutdown();
  }
  if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
  if (atlas_) atlas_->Locked = false;  // a shared atlas stays marked by the last frame
  atlas_.reset();
  if (gl_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(gl_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::open(const Options& opt, std::string& error) {
  // The font atlas is the slowest part of opening besides the GL context: build it meanwhile,
  // for the scale the asked-for size gives (the first frame rebuilds it should the window come
  // up another size).
  atlas_ = std::make_unique<ImFontAtlas>();
  const float expected = std::max(
      std::min(static_cast<float>(opt.width) / 450.0f, static_cast<float>(opt.height) / 800.0f),
      0.5f);
#ifdef PF_NO_THREADS
  const auto policy = std::launch::deferred;  // no threads here: built when first asked for
#else
  const auto policy = std::launch::async;
#endif
  firstFonts_ =
      std::async(policy, [atlas = atlas_.get(), expected] { return makeAtlas(*atlas, expected); });
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return false;
  }
  // Without a display SDL falls back to its offscreen driver and the window would run unseen
  // for ever; only a driver asked for by name (SDL_VIDEODRIVER) is taken as meant.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    error =
        "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); start it "
        "from a desktop session, or under xvfb-run";
    return false;
  }
#ifdef __EMSCRIPTEN__
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  const char* const glslVersion = "#version 300 es";
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  const char* const glslVersion = "#version 330 core";
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  window_ = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             opt.width, opt.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = std::string("cannot create the window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, opt.minWidth, opt.minHeight);
  gl_ = SDL_GL_CreateContext(window_);
  if (!gl_) {
    error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(gl_));
  SDL_GL_SetSwapInterval(opt.vsync ? 1 : 0);

  // No ImGui call before this: the worker's atlas build uses ImGui's allocator, which counts
  // into the current context.
  const Fonts first = firstFonts_.get();
  IMGUI_CHECKVERSION();
  ImGui::CreateContext(atlas_.get());
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the layout is ours, nothing to remember
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
#ifdef __EMSCRIPTEN__
  (void)glslVersion;
  if (!ImGui_ImplSDL2_InitForOpenGL(window_, gl_)) {
    error = "cannot start the interface renderer";
    return false;
  }
  imgui_ = true;
  webRenderer_ = std::make_unique<pfweb::GlRenderer>();
  if (!webRenderer_->init(error)) return false;
#else
  if (!ImGui_ImplSDL2_InitForOpenGL(window_, gl_) || !ImGui_ImplOpenGL3_Init(glslVersion)) {
    error = "cannot start the interface renderer";
    return false;
  }
  imgui_ = true;
  {
    // The renderer's shaders now, over a stand-in atlas with ImGui's small default font: left
    // to the first frame, the renderer would make its own RGBA copy of our atlas, four times
    // the size of the one we upload. Its font texture goes; ours takes its place.
    ImFontAtlas standIn;
    io.Fonts = &standIn;
    const bool ok = ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    io.Fonts = atlas_.get();
    if (!ok) {
      error = "cannot start the interface renderer";
      return false;
    }
  }
#endif
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  useFonts(first, expected);
  return true;
}

void Window::rescale(float factor, float scale) {
  WindowBox now;
  SDL_GetWindowPosition(window_, &now.x, &now.y);
  SDL_GetWindowSize(window_, &now.w, &now.h);
  // The size at scale 1 is kept while the window stays as this path left it; a window the
  // player resized since (or the first change) gives it anew.
  const float before = factor > 0 ? scale / factor : scale;
  if (baseW_ <= 0 || now.w != setW_ || now.h != setH_)
    baseW_ = static_cast<float>(now.w) / before, baseH_ = static_cast<float>(now.h) / before;
  int minW = static_cast<int>(std::lround(360 * scale)),
      minH = static_cast<int>(std::lround(640 * scale));
  SDL_Rect area{};
  WindowBox usable;
  WindowBorders frame;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayUsableBounds(display, &area) == 0 && area.w > 0 && area.h > 0) {
    usable = {area.x, area.y, area.w, area.h};
    if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) !=
        0)
      frame = {};
    minW = std::min(minW, area.w - frame.left - frame.right);
    minH = std::min(minH, area.h - frame.top - frame.bottom);
  }
  const WindowBox to = fitWindow(baseW_, baseH_, scale, now, usable, frame);
  SDL_SetWindowMinimumSize(window_, std::max(1, minW), std::max(1, minH));
  SDL_SetWindowSize(window_, to.w, to.h);
  if (to.x != now.x || to.y != now.y) SDL_SetWindowPosition(window_, to.x, to.y);
  setW_ = to.w, setH_ = to.h;
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
}

float Window::scale() const {
  const float s =
      std::min(static_cast<float>(width_) / 450.0f, static_cast<float>(height_) / 800.0f);
  return std::max(s, 0.5f);
}

void Window::buildFonts(float s) { useFonts(makeAtlas(*atlas_, s), s); }

void Window::useFonts(const Fonts& built, float s) {
  theme().fonts = built;
  ImGui::GetIO().FontDefault = built.regular[1];
  uploadFontAtlas();
  ImGui::GetStyle() = ImGuiStyle();
  ImGuiStyle& st = ImGui::GetStyle();
  ImGui::StyleColorsDark(&st);
  st.WindowBorderSize = 0;
  st.WindowPadding = ImVec2(0, 0);
  st.FrameRounding = 8 * s;
  st.GrabRounding = 8 * s;
  st.FramePadding = ImVec2(8 * s, 6 * s);
  st.GrabMinSize = 18 * s;
  theme().s = s;
  fontScale_ = s;
}

void Window::uploadFontAtlas() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
#ifdef __EMSCRIPTEN__
  // WebGL has no texture swizzle: the browser gets white pixels with their coverage as alpha.
  atlas.GetTexDataAsRGBA32(&pixels, &w, &h);
#else
  atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
#endif
  if (fontTexture_) glDeleteTextures(1, &fontTexture_);
  fontTexture_ = 0;
  glGenTextures(1, &fontTexture_);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
#ifdef __EMSCRIPTEN__
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
#else
  // One byte of coverage per pixel, read by the shader as white with that alpha: the same
  // colours as an RGBA atlas of white pixels, in a quarter of the memory.
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
#endif
  atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(fontTexture_)));
  atlas.ClearTexData();  // the pixels live in the texture now; the glyph tables stay
}

bool Window::processEvent(const SDL_Event& e) {
  const ImGuiIO& io = ImGui::GetIO();
  // Space pauses the game (keyboard play): the interface hears it only while typing, so that it
  // never presses the focused button as well.
  const bool key = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP;
  if (key && e.key.keysym.sym == SDLK_SPACE && !io.WantTextInput) return false;
  ImGui_ImplSDL2_ProcessEvent(&e);
  // Who plays: a finger (SDL makes its presses the mouse's, marked as a touch's) or a mouse.
  if (e.type == SDL_FINGERDOWN) setTouchPlayer(true), lifted_ = 0;
  if (e.type == SDL_MOUSEBUTTONDOWN)
    setTouchPlayer(e.button.which == SDL_TOUCH_MOUSEID), lifted_ = 0;
  if (e.type == SDL_MOUSEMOTION && e.motion.which != SDL_TOUCH_MOUSEID && !e.motion.state)
    setTouchPlayer(false), lifted_ = 0;
  if (e.type == SDL_MOUSEBUTTONUP && e.button.which == SDL_TOUCH_MOUSEID) lifted_ = 1;
  // With keyboard navigation on, the interface "wants" every key; only typing keeps one from
  // the game.
  if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT)
    return io.WantTextInput;
  return false;
}

void Window::beginFrame() {
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  const float s = scale();
  // Rebuild the atlas only when the scale moved noticeably: text stays crisp while a drag
  // resize does not rebuild on every pixel.
  if (std::fabs(s - fontScale_) > 0.04f * fontScale_) buildFonts(s);
  theme().s = s;
#ifndef __EMSCRIPTEN__
  ImGui_ImplOpenGL3_NewFrame();
#endif
  ImGui_ImplSDL2_NewFrame();
  if (pointerSet_) ImGui::GetIO().MousePos = ImVec2(pointer_[0], pointer_[1]);
  if (lifted_ == 2 && !pointerSet_) ImGui::GetIO().MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
  if (lifted_ == 1) lifted_ = 2;
  // Two frames within one tick of a coarse clock (a browser's, a virtual time budget) give a
  // zero frame time, which ImGui's frame start refuses: it stops the program. Set it before.
  if (ImGui::GetIO().DeltaTime <= 0) ImGui::GetIO().DeltaTime = 1.0f / 60;
  ImGui::NewFrame();
}

bool Window::endFrame(const std::string& screenshotPath) {
  ImGui::Render();
#ifndef __EMSCRIPTEN__  // the page draws every frame whole (its renderer keeps no picture)
  if (skipUnchanged_ && screenshotPath.empty() && everPresented_) {
    const std::vector<PixelRect> rects = dirty_.changed(*ImGui::GetDrawData(), width_, height_);
    presented_ = !rects.empty();
    if (!presented_) return true;  // the same picture: it stays on screen as it is
    drawChanged(rects);
    SDL_GL_SwapWindow(window_);
    return true;
  }
#endif
  // Drawn whole below, past the kept picture (the first frame too: shown the sooner, while
  // the kept picture is made with the next one).
  dirty_.forget();
  presented_ = everPresented_ = true;
#ifdef __EMSCRIPTEN__
  webRenderer_->render(ImGui::GetDrawData(), width_, height_, kBackground);
#else
  glViewport(0, 0, width_, height_);
  glClearColor(kBackground[0], kBackground[1], kBackground[2], kBackground[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
#endif
  bool ok = true;
  if (!screenshotPath.empty()) ok = writePng(screenshotPath);
  SDL_GL_SwapWindow(window_);
  return ok;
}

#ifndef __EMSCRIPTEN__
void Window::drawChanged(const std::vector<PixelRect>& rects) {
  std::vector<PixelRect> todo = rects;
  if (!picture_ || pictureW_ != width_ || pictureH_ != height_) {
    if (!picture_) glGenFramebuffers(1, &picture_), glGenRenderbuffers(1, &pictureColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, pictureColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pictureColor_);
    pictureW_ = width_, pictureH_ = height_;
    todo = {{0, 0, width_, height_}};  // a new picture holds nothing yet
  }
  glBindFramebuffer(GL_FRAMEBUFFER, picture_);
  glViewport(0, 0, width_, height_);
  glClearColor(kBackground[0], kBackground[1], kBackground[2], kBackground[3]);
  ImDrawData& data = *ImGui::GetDrawData();
  const ImVec2 o = data.DisplayPos, k = data.FramebufferScale;
  // Each command's clip as it came, and the pixels the renderer's scissor gives the command
  // drawn whole (it truncates): the same for every rectangle, so found once.
  struct Clip {
    ImVec4 was;
    int left, top, right, bottom;
  };
  std::vector<Clip> clips;
  for (int n = 0; n < data.CmdListsCount; ++n)
    for (const ImDrawCmd& c : data.CmdLists[n]->CmdBuffer) {
      const ImVec4& was = c.ClipRect;
      const float x0 = (was.x - o.x) * k.x, y0 = (was.y - o.y) * k.y;
      const float x1 = (was.z - o.x) * k.x, y1 = (was.w - o.y) * k.y;
      const int left = static_cast<int>(x0), right = left + static_cast<int>(x1 - x0);
      const int bottom = height_ - static_cast<int>(static_cast<float>(height_) - y1);
      const int top = bottom - static_cast<int>(y1 - y0);
      clips.push_back({was, left, top, right, bottom});
    }
  const auto px = [](int v, float scale, float origin) {
    return origin + static_cast<float>(v) / scale;
  };
  // Each rectangle is drawn on its own: every command's clip cut to it (a command wholly
  // outside is left out by the renderer), its pixels cleared first.
  for (const PixelRect& r : todo) {
    std::size_t i = 0;
    for (int n = 0; n < data.CmdListsCount; ++n)
      for (ImDrawCmd& c : data.CmdLists[n]->CmdBuffer) {
        // Cut to the rectangle in whole pixels: a clip edge between two rectangles is then
        // drawn by exactly one of them, as in a whole frame.
        const Clip& q = clips[i++];
        c.ClipRect =
            ImVec4(px(std::max(q.left, r.x0), k.x, o.x), px(std::max(q.top, r.y0), k.y, o.y),
                   px(std::min(q.right, r.x1), k.x, o.x), px(std::min(q.bottom, r.y1), k.y, o.y));
      }
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x0, height_ - r.y1, r.x1 - r.x0, r.y1 - r.y0);  // GL's rows run bottom-up
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(&data);
    glDisable(GL_SCISSOR_TEST);
  }
  std::size_t i = 0;
  for (int n = 0; n < data.CmdListsCount; ++n)
    for (ImDrawCmd& c : data.CmdLists[n]->CmdBuffer) c.ClipRect = clips[i++].was;
  // The window's own buffer holds nothing kept between frames: the whole picture goes to it.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
#endif

bool Window::writePng(const std::string& path) {
#ifdef __EMSCRIPTEN__
  (void)path;
  return false;  // the page has no file to write to: a browser takes its own screenshots
#else
  // The back buffer, before it is presented; GL's rows run bottom-up.
  const int w = width_, h = height_;
  std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4), flipped(px.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::copy_n(px.data() + static_cast<std::size_t>(h - 1 - y) * row, row,
                flipped.data() + static_cast<std::size_t>(y) * row);
  for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  return stbi_write_png(path.c_str(), w, h, 4, flipped.data(), static_cast<int>(row)) != 0;
#endif
}

}  // namespace pfapp

#include "window.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>  // WebGL 2
#else
#include <stb_image_write.h>
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "render/theme.h"

namespace pfapp {

namespace {

const char* const kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool fileExists(const char* path) {
  if (std::FILE* f = std::fopen(path, "rb")) {
    std::fclose(f);
    return true;
  }
  return false;
}

// Latin, Cyrillic and the few signs our texts use beyond them.
const ImWchar* glyphRanges() {
  static ImVector<ImWchar> ranges;
  if (ranges.empty()) {
    ImFontGlyphRangesBuilder b;
    b.AddRanges(ImGui::GetIO().Fonts->GetGlyphRangesCyrillic());
    // clang-format off
    b.AddText(
        "—–…₽№€•·«»"
        "„“”‘’←→↑↓▲"
        "▼▶◀■□●○★☆♥"
        "✓✔✕✖⚙⏸");
    // clang-format on
    b.BuildRanges(&ranges);
  }
  return ranges.Data;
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

Window::~Window() {
  if (imgui_) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  if (gl_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(gl_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::open(const Options& opt, std::string& error) {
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

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the layout is ours, nothing to remember
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
  if (!ImGui_ImplSDL2_InitForOpenGL(window_, gl_) || !ImGui_ImplOpenGL3_Init(glslVersion)) {
    error = "cannot start the interface renderer";
    return false;
  }
  imgui_ = true;
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  buildFonts(scale());
  return true;
}

float Window::scale() const {
  const float s =
      std::min(static_cast<float>(width_) / 450.0f, static_cast<float>(height_) / 800.0f);
  return std::max(s, 0.5f);
}

void Window::buildFonts(float s) {
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  io.Fonts->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  Fonts& f = theme().fonts;
  const bool haveRegular = fileExists(kFontRegular);
  const bool haveBold = fileExists(kFontBold);
  for (int i = 0; i < Fonts::kCount; ++i) {
    const float px = std::round(Fonts::kDp[i] * s);
    f.px[i] = px;
    ImFontConfig cfg;
    cfg.OversampleH = cfg.OversampleV = 1;
    cfg.PixelSnapH = true;
    if (haveRegular) {
      f.regular[i] = io.Fonts->AddFontFromFileTTF(kFontRegular, px, &cfg, glyphRanges());
    } else {
      cfg.SizePixels = px;
      f.regular[i] = io.Fonts->AddFontDefault(&cfg);
    }
    f.bold[i] =
        haveBold ? io.Fonts->AddFontFromFileTTF(kFontBold, px, &cfg, glyphRanges()) : f.regular[i];
  }
  io.FontDefault = f.regular[1];
  io.Fonts->Build();
  if (imgui_) {
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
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

bool Window::processEvent(const SDL_Event& e) {
  ImGui_ImplSDL2_ProcessEvent(&e);
  const ImGuiIO& io = ImGui::GetIO();
  if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT)
    return io.WantCaptureKeyboard;
  return false;
}

void Window::beginFrame() {
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  const float s = scale();
  // Rebuild the atlas only when the scale moved noticeably: text stays crisp while a drag
  // resize does not rebuild on every pixel.
  if (std::fabs(s - fontScale_) > 0.04f * fontScale_) buildFonts(s);
  theme().s = s;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  if (pointerSet_) ImGui::GetIO().MousePos = ImVec2(pointer_[0], pointer_[1]);
  ImGui::NewFrame();
  if (ImGui::GetIO().DeltaTime <= 0) ImGui::GetIO().DeltaTime = 1.0f / 60;
}

bool Window::endFrame(const std::string& screenshotPath) {
  ImGui::Render();
  glViewport(0, 0, width_, height_);
  glClearColor(0.08f, 0.09f, 0.15f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  bool ok = true;
  if (!screenshotPath.empty()) ok = writePng(screenshotPath);
  SDL_GL_SwapWindow(window_);
  return ok;
}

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

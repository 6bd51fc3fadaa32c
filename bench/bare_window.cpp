// The reference for the window's figures: a bare SDL2 + OpenGL 3.3 + Dear ImGui window that
// draws one line of text in the game's font and nothing else, opened exactly as the game opens
// its window. scripts/window-figures runs it beside the game and compares the two.
//
//   bare_window [--frames N] [--size WxH] [--figures] [--paced SECONDS]
// --paced: at the display's pace (vsync, and 60 frames a second where the display does not
// pace), as a player runs the game, for SECONDS of wall clock instead of N frames.
#include <SDL.h>
#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

// Parses the arguments, brings up SDL, the GL context and then ImGui, and loops over numbered
// frames until the frame limit or a quit event. Each presented frame is reported to `figures`,
// which samples memory while the window and ImGui are still alive and prints once they are torn
// down. Bad arguments return 2, and a failed SDL, window or context setup returns 1.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "figures.h"

int main(int argc, char** argv) {
  long frames = 240;
  double pacedSeconds = 0;
  int w = 450, h = 800;
  pfapp::Figures figures;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
      frames = std::atol(argv[++i]);
    else if (!std::strcmp(argv[i], "--size") && i + 1 < argc)
      std::sscanf(argv[++i], "%dx%d", &w, &h);
    else if (!std::strcmp(argv[i], "--paced") && i + 1 < argc)
      pacedSeconds = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--figures"))
      figures.on = true;
    else
      return std::fprintf(stderr,
                          "usage: bare_window [--frames N] [--size WxH] [--figures] "
                          "[--paced SECONDS]\n"),
             2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                        h, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
  SDL_GLContext gl = SDL_GL_CreateContext(window);
  if (!gl) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
  SDL_GL_MakeCurrent(window, gl);
  SDL_GL_SetSwapInterval(pacedSeconds > 0 ? 1 : 0);  // as the game's player and scripted runs

  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  io.Fonts->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  ImFontConfig cfg;
  cfg.OversampleH = cfg.OversampleV = 1;
  ImFont* font =
      io.Fonts->AddFontFromFileTTF("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 16, &cfg);
  ImGui_ImplSDL2_InitForOpenGL(window, gl);
  ImGui_ImplOpenGL3_Init("#version 330 core");

  bool quit = false;
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  for (long frame = 1; !quit; ++frame) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
      if (ev.type == SDL_QUIT) quit = true;
    if (quit) break;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::GetForegroundDrawList()->AddText(font ? font : ImGui::GetFont(), 16, ImVec2(20, 20),
                                            IM_COL32_WHITE, "Pixelforge");
    ImGui::Render();
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    glViewport(0, 0, dw, dh);
    glClearColor(0.08f, 0.09f, 0.15f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    SDL_GL_SwapWindow(window);
    figures.framePresented();
    if (pacedSeconds > 0) {
      const Uint64 now = SDL_GetPerformanceCounter();
      if (static_cast<double>(now - start) / ticks >= pacedSeconds) break;
      // The game's own pacing where the display does not pace: 60 frames a second.
      const double period = static_cast<double>(now - frameStart) / ticks;
      if (period < 0.9 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - period) * 1000.0));
    } else if (frame >= frames) {
      break;
    }
  }
  figures.sampleMemory();
  figures.quitting();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  SDL_GL_DeleteContext(gl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  figures.print();
  return 0;
}

// The browser's reference page for bench/web/frames.sh: the game's window (SDL2, WebGL 2, Dear
// ImGui, its fonts and its renderer, the canvas following the page) drawing one line of text
// and nothing else. Its window opens in the loop's first frame, as the game's does.
#include <SDL.h>
#include <emscripten.h>
#include <imgui.h>

#include <iostream>
#include <string>

#include "web/web_page.h"
#include "window.h"

namespace {

pfapp::Window* g_window = nullptr;

void frame() {
  if (!g_window) {
    static pfapp::Window window;
    pfapp::Window::Options opt;
    opt.vsync = false;
    std::string error;
    if (!window.open(opt, error)) {
      std::cerr << "bare_page: " << error << "\n";
      emscripten_cancel_main_loop();
      return;
    }
    g_window = &window;
    std::cout << "bare page: open" << std::endl;
  }
  pfweb::fitCanvas(*g_window);
  SDL_Event e;
  while (SDL_PollEvent(&e)) g_window->processEvent(e);
  g_window->beginFrame();
  ImGui::GetForegroundDrawList()->AddText(pfapp::fontFor(16 * pfapp::theme().s, false),
                                          16 * pfapp::theme().s, ImVec2(20, 20), IM_COL32_WHITE,
                                          "Pixelforge");
  g_window->endFrame();
}

}  // namespace

int main() {
  if (SDL_Init(0) != 0) return std::cerr << SDL_GetError() << "\n", 1;
  emscripten_set_main_loop(frame, 0, 0);
  return 0;
}

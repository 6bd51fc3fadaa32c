// The canvas at the screen's density (apart from the rest of the page's glue, so that the bare
// page of bench/web draws with it alone).
#include <SDL.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "web/web_page.h"
#include "window.h"

namespace pfweb {

namespace {
float g_pixelRatio = 1;  // window pixels per CSS pixel, as last fitted
}  // namespace

void fitCanvas(pfapp::Window& window) {
  double w = 0, h = 0;
  if (emscripten_get_element_css_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS) return;
  // chosen: at most three window pixels a CSS pixel; denser screens gain little and pay for
  // every pixel drawn.
  const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, 3.0);
  const int cw = static_cast<int>(std::lround(w * ratio)),
            ch = static_cast<int>(std::lround(h * ratio));
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window.sdl(), &ww, &wh);
  if (cw > 0 && ch > 0 && (cw != ww || ch != wh)) {
    SDL_SetWindowSize(window.sdl(), cw, ch);
    SDL_GetWindowSize(window.sdl(), &ww, &wh);
  }
  if (w > 0) g_pixelRatio = static_cast<float>(ww / w);
}

float pixelRatio() { return g_pixelRatio; }

}  // namespace pfweb

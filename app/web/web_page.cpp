/*
 * Keeps a folder of Emscripten's in-memory file system copied to IndexedDB, and carries events
 * between the page's JavaScript and the C++ game. mountStorage must come first: it creates the
 * Module.pfStorage state and the Module.pfSave function that storageReady and saveStorage use. In
 * the other direction, the exported C functions at the end pass page events and copy failures to
 * the registered handlers.
 */
#include "web/web_page.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <utility>

#include "window.h"

namespace pfweb {

namespace {
// One handler per event: registering again replaces the earlier one, and an empty one is skipped.
std::function<void()> g_hidden, g_shown;
std::function<void(const char*)> g_failed;
unsigned g_savedSerial = 0;
}  // namespace

// clang-format off
EM_JS(void, pf_mount_storage, (const char* folder), {
  const dir = UTF8ToString(folder);
  Module.pfStorage = { ready: false, busy: false, again: false, error: "" };
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  FS.syncfs(true, function(err) {
    if (err) Module.pfStorage.error = String(err);
    // Set after a failed read too, or a caller waiting for storageReady() would wait for ever.
    Module.pfStorage.ready = true;
    if (Module.pfStorageRead) Module.pfStorageRead(err);
  });
  Module.pfSave = function() {
    const st = Module.pfStorage;
    // Dropped, not queued: until the read ends the folder may lack the kept files, and a copy out
    // would remove them from IndexedDB.
    if (!st.ready) return;
    // Three requests during one copy set the same flag, so a single further copy covers them all.
    if (st.busy) { st.again = true; return; }
    st.busy = true;
    FS.syncfs(false, function(err) {
      st.busy = false;
      if (Module.pfStorageSaved) Module.pfStorageSaved(err);
      if (err) {
        const why = String(err);
        const n = lengthBytesUTF8(why) + 1, p = _malloc(n);
        stringToUTF8(why, p, n);
        // The text is freed right after this call, so a handler that keeps it must copy it.
        _pf_web_storage_failed(p);
        _free(p);
      }
      if (st.again) { st.again = false; Module.pfSave(); }
    });
  };
});
// clang-format on

void mountStorage(const char* folder) { pf_mount_storage(folder); }

bool storageReady() {
  return EM_ASM_INT({ return Module.pfStorage.ready ? 1 : 0; }) != 0;
}

void saveStorage() {
  EM_ASM({ Module.pfSave(); });
}

void saveStorageAfter(unsigned serial) {
  // The remembered serial starts at 0, so a first call with 0 copies nothing.
  if (serial == g_savedSerial) return;
  g_savedSerial = serial;
  saveStorage();
}

void onStorageFailed(std::function<void(const char*)> fn) { g_failed = std::move(fn); }
void onPageHidden(std::function<void()> fn) { g_hidden = std::move(fn); }
void onPageShown(std::function<void()> fn) { g_shown = std::move(fn); }

void firstFrame() {
  EM_ASM({
    if (Module.pfFirstFrame) Module.pfFirstFrame();
  });
}

void fitCanvas(pfapp::Window& window) {
  double w = 0, h = 0;
  if (emscripten_get_element_css_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS) return;
  const int cw = static_cast<int>(std::lround(w)), ch = static_cast<int>(std::lround(h));
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window.sdl(), &ww, &wh);
  // Resized only on a real difference, and never to zero when the canvas has no size.
  if (cw > 0 && ch > 0 && (cw != ww || ch != wh)) SDL_SetWindowSize(window.sdl(), cw, ch);
}

}  // namespace pfweb

// Called by the page (shell.html) when it is hidden or closing, and when it is shown again:
// no animation frame runs while it is hidden, so this cannot wait for the game's loop.
extern "C" {
EMSCRIPTEN_KEEPALIVE void pf_web_page_hidden() {
  if (pfweb::g_hidden) pfweb::g_hidden();
}
EMSCRIPTEN_KEEPALIVE void pf_web_page_shown() {
  if (pfweb::g_shown) pfweb::g_shown();
}
EMSCRIPTEN_KEEPALIVE void pf_web_storage_failed(const char* why) {
  if (pfweb::g_failed) pfweb::g_failed(why);
}
}

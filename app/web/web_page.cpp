#include "web/web_page.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "render/widgets.h"
#include "window.h"

namespace pfweb {

namespace {
std::function<void()> g_hidden, g_shown;
std::function<void(const char*)> g_failed;
std::function<void(const std::string&, const std::string&)> g_chosen;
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

// The page's text input over the field's box (CSS pixels), holding its text.
EM_JS(void, pf_open_typing, (float x, float y, float w, float h, const char* text, int limit), {
  if (Module.pfOpenTyping) Module.pfOpenTyping(x, y, w, h, UTF8ToString(text), limit);
});
EM_JS(void, pf_close_typing, (), {
  if (Module.pfCloseTyping) Module.pfCloseTyping();
});
EM_JS(void, pf_download, (const char* name, const char* text), {
  if (Module.pfDownload) Module.pfDownload(UTF8ToString(name), UTF8ToString(text));
});
EM_JS(void, pf_pick_file, (), {
  if (Module.pfPickFile) Module.pfPickFile();
});
// clang-format on

void mountStorage(const char* folder) { pf_mount_storage(folder); }

bool storageReady() {
  return EM_ASM_INT({ return Module.pfStorage.ready && Module.pfLockKnown ? 1 : 0; }) != 0;
}

bool heldByAnotherTab() {
  return EM_ASM_INT({ return Module.pfHeldElsewhere ? 1 : 0; }) != 0;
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
void onFileChosen(std::function<void(const std::string&, const std::string&)> fn) {
  g_chosen = std::move(fn);
}

void firstFrame() {
  EM_ASM({
    if (Module.pfFirstFrame) Module.pfFirstFrame();
  });
}

void usePageTyping() {
  pfapp::PlatformTyping t;
  t.open = [](pfapp::Rect box, const std::string& text, int limit) {
    const float k = pixelRatio() > 0 ? 1 / pixelRatio() : 1;
    pf_open_typing(box.x * k, box.y * k, box.w * k, box.h * k, text.c_str(), limit);
  };
  t.close = [] { pf_close_typing(); };
  pfapp::usePlatformTyping(t);
}

void download(const std::string& name, const std::string& text) {
  pf_download(name.c_str(), text.c_str());
}

void pickFile() { pf_pick_file(); }

}  // namespace pfweb

// Called by the page (shell.html). No animation frame runs while the page is hidden, so these
// cannot wait for the game's loop.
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
// The page's text input: its whole text after each change (typing, a composition, a deletion),
// and its end (Enter, a tap elsewhere).
EMSCRIPTEN_KEEPALIVE void pf_web_typed(const char* text) { pfapp::platformTyped(text); }
EMSCRIPTEN_KEEPALIVE void pf_web_typing_done() { pfapp::platformTypingDone(); }
// A tap at (x, y) CSS pixels lands on a typing field: the page focuses its input in the tap's
// own handler, which is when a phone agrees to open its keyboard.
EMSCRIPTEN_KEEPALIVE int pf_web_field_at(float x, float y) {
  return pfapp::fieldAt(x * pfweb::pixelRatio(), y * pfweb::pixelRatio()) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void pf_web_file_chosen(const char* name, const char* text) {
  if (pfweb::g_chosen) pfweb::g_chosen(name, text);
}
}

// The browser page around the game (the browser build only): the store's folder kept in the
// page's storage (IndexedDB), the page being hidden or closed, and the canvas filling the
// page's viewport.
#pragma once

#include <functional>

namespace pfapp {
class Window;
}

namespace pfweb {

// Mounts `folder` on the page's storage and starts reading what an earlier visit kept there;
// storageReady() turns true once it is read (or could not be: the game then starts fresh and
// the page says why).
void mountStorage(const char* folder);
bool storageReady();
// Copies the folder to the page's storage (one copy at a time; a request made during a copy
// runs after it).
void saveStorage();
// Saves when the store wrote something since the last call (`serial`: its write count).
void saveStorageAfter(unsigned serial);

// A copy to the page's storage failed (full, or refused): `why` is the browser's word.
void onStorageFailed(std::function<void(const char*)> fn);
// The page was hidden (another tab, the phone's home button) or is closing, and came back.
void onPageHidden(std::function<void()> fn);
void onPageShown(std::function<void()> fn);

// The first frame was drawn: the page notes the time since it began loading.
void firstFrame();
// The window follows the size the page gives the canvas.
void fitCanvas(pfapp::Window& window);

}  // namespace pfweb

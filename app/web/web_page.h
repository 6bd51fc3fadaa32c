// The browser page around the game (the browser build only): the store's folder kept in the
// page's storage (IndexedDB), one tab at a time on the career, the page being hidden or closed,
// the canvas at the screen's pixel density, the page's own text input for a phone's keyboard,
// and a career taken to or from a file.
#pragma once

#include <functional>
#include <string>

namespace pfapp {
class Window;
}

namespace pfweb {

// Mounts `folder` on the page's storage and starts reading what an earlier visit kept there;
// storageReady() turns true once it is read (or could not be: the game then starts fresh and
// the page says why) and the page knows whether another tab holds the career.
void mountStorage(const char* folder);
bool storageReady();
// Another tab of the game holds the career (the page's lock): this one only shows it.
bool heldByAnotherTab();
// Copies the folder to the page's storage now (one copy at a time; a request made during a
// copy runs right after it).
void saveStorage();
// Saves when the store wrote something since the last call (`serial`: its write count).
void saveStorageAfter(unsigned serial);

// A copy to the page's storage failed (full, or refused): `why` is the browser's word.
void onStorageFailed(std::function<void(const char*)> fn);
// The page was hidden (another tab, the phone's home button) or is closing, and came back.
void onPageHidden(std::function<void()> fn);
void onPageShown(std::function<void()> fn);
// The player picked a career file in the page's file picker: its name and text.
void onFileChosen(std::function<void(const std::string& name, const std::string& text)> fn);

// The first frame was drawn: the page notes the time since it began loading and takes its
// loading screen down.
void firstFrame();
// The window follows the size the page gives the canvas, in the screen's own pixels (the
// layout, which follows the window's size, comes out the same in CSS pixels at any density).
void fitCanvas(pfapp::Window& window);
float pixelRatio();  // window pixels per CSS pixel
// Typing goes through the page's own text input (widgets' PlatformTyping).
void usePageTyping();
// A file for the player to keep: the browser downloads `text` as `name`.
void download(const std::string& name, const std::string& text);
// Opens the page's file picker; the chosen file comes to onFileChosen.
void pickFile();

}  // namespace pfweb

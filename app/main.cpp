// pixelforge: the game in a window. The window only shows the widget model and hands the
// player's presses to the bound-operation registry; every rule lives in pixelforge_core.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "desktop/font_notice.h"
#include "desktop/gamepad.h"
#include "desktop/log_file.h"
#include "desktop/window_icon.h"
#include "desktop/window_state.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/inspect.h"
#include "events/message_log.h"
#include "figures.h"
#include "game/game.h"
#include "game/session.h"
#include "game/session_record.h"
#include "render/font_finder.h"
#include "render/icons.h"
#include "services/services_setup.h"
#include "services/start_menu.h"
#include "sound/audio.h"
#include "state/player_saves.h"
#include "state/player_settings.h"
#include "ui/keyboard_play.h"
#include "views/views.h"
#include "window.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "web/web_page.h"
#endif

namespace {

#ifdef __EMSCRIPTEN__
// The page's own folder, kept in the browser's storage between visits.
constexpr const char* kWebHome = "/pixelforge";
#endif

const char* const kUsage =
    "usage: pixelforge [options]\n"
    "  --seed N                  seed of the game's random numbers (default: new each run; 1 with "
    "--frames)\n"
    "  --store FILE              the save store (default: the player's data folder)\n"
    "  --services FILE|:memory:|off  the game services' file (default: services.sqlite beside "
    "the store)\n"
    "  --services http://HOST:PORT   play against a services server (pixelforge-server)\n"
    "  --cloud-dir DIR           the cloud save's folder (default: cloud/ beside the store)\n"
    "  --data-dir DIR            the game's data folder\n"
    "  --record FILE             write the session as a pixelforge-sim script to FILE (default:\n"
    "                            last-session.txt beside the store, the one before kept as\n"
    "                            last-session.1.txt)\n"
    "  --size WxH                window size (default 450x800; at least 360x640)\n"
    "  --screenshot FILE         with --frames: write the last frame as PNG and exit\n"
    "  --frames N                run N frames, then exit\n"
    "  --press C.widget@FRAME    press a button at a frame (repeatable)\n"
    "  --type C.widget=TEXT@FRAME  type into a field at a frame (repeatable)\n"
    "  --key NAME@FRAME[+N]      press a key at a frame, held for N frames (default 1; "
    "repeatable):\n"
    "                            1-7, Escape, Space, Return, Up, Down, Left, Right, Tab, a letter\n"
    "  --pad BUTTON@FRAME[+N]    press a gamepad button at a frame, held for N frames (default 1;\n"
    "                            repeatable): a, b, x, y, start, back, up, down, left, right\n"
    "  --point X,Y@FRAME         rest the pointer at window pixel X,Y from a frame on "
    "(repeatable)\n"
    "  --fixed-dt S              every frame lasts S seconds (deterministic runs)\n"
    "  --report PATH@FRAME       print a widget (Controller.widget) or save.<path> as JSON at a "
    "frame (repeatable)\n"
    "  --import FILE             take the career in FILE (one exported from the settings) on "
    "start\n"
    "  --figures                 print start-up, memory and processor figures on exit "
    "(scripts/window-figures)\n"
    "  --log                     print the log of the last sessions to standard error and exit\n"
    "  --version                 print the version and exit\n";

struct Press {
  std::string target;
  long frame = 0;
};
struct Type {
  std::string target, text;
  long frame = 0;
};
struct Point {
  float x = 0, y = 0;  // window pixels
  long frame = 0;
};

struct KeyPress {
  SDL_Keycode key = SDLK_UNKNOWN;
  std::string text;  // what the key types, for a printable one
  long frame = 0, hold = 1;
};

struct Report {
  std::string target;
  long frame = 0;
};

struct PadPress {
  std::string button;
  long frame = 0, hold = 1;
};

struct Args {
  std::uint64_t seed = 0;
  bool seedGiven = false;
  std::string store, dataDir, record, screenshot, services, cloudDir, import;
  int width = 450, height = 800;
  bool sizeGiven = false, storeGiven = false;
  long frames = 0;
  float fixedDt = 0;
  bool figures = false;
  std::vector<Press> presses;
  std::vector<Type> types;
  std::vector<Point> points;
  std::vector<Report> reports;
  std::vector<KeyPress> keys;
  std::vector<PadPress> pads;
};

[[noreturn]] void fail(const std::string& why) {
  std::cerr << "pixelforge: " << why << "\n";
  std::exit(2);
}

long wholeNumber(const std::string& s, const char* what) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end || v < 0)
    fail(std::string(what) + " takes a whole number, not '" + s + "'");
  return v;
}

// "Controller.widget@FRAME": the target and the frame.
std::pair<std::string, long> atFrame(const std::string& s, const char* option) {
  const auto at = s.rfind('@');
  if (at == std::string::npos || at == 0)
    fail(std::string(option) + " takes Controller.widget@FRAME");
  return {s.substr(0, at), wholeNumber(s.substr(at + 1), option)};
}

Args parse(int argc, char** argv) {
  Args a;
  a.dataDir = pf::findDataDir();
  for (int i = 1; i < argc; ++i) {
    const std::string opt = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) fail(opt + " needs a value");
      return argv[++i];
    };
    if (opt == "--help" || opt == "-h") {
      std::cout << kUsage;
      std::exit(0);
    } else if (opt == "--log") {
      std::exit(pfapp::printLog());
    } else if (opt == "--version") {
      std::cout << "pixelforge " << pf::SystemInfo::version() << "\n";
      std::exit(0);
    } else if (opt == "--seed") {
      const std::string v = value();
      char* end = nullptr;
      a.seed = std::strtoull(v.c_str(), &end, 10);
      if (v.empty() || *end) fail("--seed takes a whole number");
      a.seedGiven = true;
    } else if (opt == "--store") {
      a.store = value();
      a.storeGiven = true;
    } else if (opt == "--services") {
      a.services = value();
    } else if (opt == "--cloud-dir") {
      a.cloudDir = value();
    } else if (opt == "--data-dir") {
      a.dataDir = value();
    } else if (opt == "--record") {
      a.record = value();
    } else if (opt == "--size") {
      const std::string v = value();
      int w = 0, h = 0;
      char tail = 0;
      if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0)
        fail("--size takes WIDTHxHEIGHT, such as 450x800");
      a.width = std::max(w, 360), a.height = std::max(h, 640);
      a.sizeGiven = true;
    } else if (opt == "--screenshot") {
      a.screenshot = value();
    } else if (opt == "--frames") {
      a.frames = wholeNumber(value(), "--frames");
    } else if (opt == "--press") {
      auto [target, frame] = atFrame(value(), "--press");
      a.presses.push_back({target, frame});
    } else if (opt == "--type") {
      auto [typed, frame] = atFrame(value(), "--type");
      const auto eq = typed.find('=');
      if (eq == std::string::npos || eq == 0) fail("--type takes Controller.widget=TEXT@FRAME");
      a.types.push_back({typed.substr(0, eq), typed.substr(eq + 1), frame});
    } else if (opt == "--point") {
      auto [where, frame] = atFrame(value(), "--point");
      const auto comma = where.find(',');
      if (comma == std::string::npos) fail("--point takes X,Y@FRAME");
      a.points.push_back({static_cast<float>(wholeNumber(where.substr(0, comma), "--point")),
                          static_cast<float>(wholeNumber(where.substr(comma + 1), "--point")),
                          frame});
    } else if (opt == "--key") {
      // NAME@FRAME or NAME@FRAME+N (held for N frames).
      const std::string v = value();
      const auto at = v.rfind('@');
      if (at == std::string::npos || at == 0) fail("--key takes NAME@FRAME[+N]");
      const std::string name = v.substr(0, at), when = v.substr(at + 1);
      const auto plus = when.find('+');
      KeyPress k;
      k.frame = wholeNumber(when.substr(0, plus), "--key");
      if (plus != std::string::npos)
        k.hold = std::max(1L, wholeNumber(when.substr(plus + 1), "--key"));
      k.key = name == "Enter" ? SDLK_RETURN : SDL_GetKeyFromName(name.c_str());
      if (k.key == SDLK_UNKNOWN) fail("--key: no key named '" + name + "'");
      if (name.size() == 1 && static_cast<unsigned char>(name[0]) > ' ') k.text = name;
      a.keys.push_back(k);
    } else if (opt == "--pad") {
      const std::string v = value();
      const auto at = v.rfind('@');
      if (at == std::string::npos || at == 0) fail("--pad takes BUTTON@FRAME[+N]");
      const std::string when = v.substr(at + 1);
      const auto plus = when.find('+');
      PadPress p{v.substr(0, at), wholeNumber(when.substr(0, plus), "--pad"), 1};
      if (plus != std::string::npos)
        p.hold = std::max(1L, wholeNumber(when.substr(plus + 1), "--pad"));
      if (!pfapp::ScriptedPad::known(p.button)) fail("--pad: no button named '" + p.button + "'");
      a.pads.push_back(p);
    } else if (opt == "--import") {
      a.import = value();
    } else if (opt == "--figures") {
      a.figures = true;
    } else if (opt == "--report") {
      auto [target, frame] = atFrame(value(), "--report");
      a.reports.push_back({target, frame});
    } else if (opt == "--fixed-dt") {
      const std::string v = value();
      char* end = nullptr;
      a.fixedDt = std::strtof(v.c_str(), &end);
      if (v.empty() || *end || !(a.fixedDt > 0) || a.fixedDt > 1)
        fail("--fixed-dt takes seconds, such as 0.016");
    } else {
      fail("unknown option '" + opt + "' (see --help)");
    }
  }
  if (!a.screenshot.empty() && a.frames <= 0) fail("--screenshot needs --frames N");
  if (!a.seedGiven)
    a.seed =
        a.frames > 0
            ? 1
            : (static_cast<std::uint64_t>(std::random_device{}()) << 32 | std::random_device{}());
#ifdef __EMSCRIPTEN__
  if (a.store.empty()) a.store = std::string(kWebHome) + "/store.sqlite";
#endif
  if (a.store.empty()) a.store = pf::defaultStorePath();
  return a;
}

// SIGINT and SIGTERM only raise this flag; the loop turns it into a clean quit with write-back.
// A call that blocks is not restarted by the handler, and a second signal before the loop acted
// on the first ends the window at once, whatever holds it up.
volatile std::sig_atomic_t g_stopRequested = 0;
extern "C" void onStopSignal(int sig) {
  if (g_stopRequested) {
    signal(sig, SIG_DFL);
    raise(sig);
  }
  g_stopRequested = 1;
}

void installSignals() {
  struct sigaction sa {};
  sa.sa_handler = onStopSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

// A scripted press or typing, as a player would do it.
void scriptedPress(pf::Engine& e, const std::string& target) {
  const pf::WidgetRef* w = e.catalog.widget(target);
  auto* const* b = w ? std::get_if<pf::ui::Button*>(w) : nullptr;
  if (!b) {
    std::cerr << "pixelforge: --press: no button '" << target << "' on this screen\n";
    return;
  }
  switch (e.ops.press(**b)) {
    case pf::ui::PressResult::Pressed:
      break;
    case pf::ui::PressResult::Hidden:
      std::cerr << "pixelforge: --press " << target << ": ignored: hidden\n";
      break;
    case pf::ui::PressResult::NotInteractable:
      std::cerr << "pixelforge: --press " << target << ": ignored: not interactable\n";
      break;
    case pf::ui::PressResult::Failed:
      std::cerr << "pixelforge: --press " << target << ": its operation failed\n";
      break;
  }
}

void scriptedType(pf::Engine& e, const std::string& target, const std::string& text) {
  const pf::WidgetRef* w = e.catalog.widget(target);
  auto* const* f = w ? std::get_if<pf::ui::InputField*>(w) : nullptr;
  if (!f) {
    std::cerr << "pixelforge: --type: no input field '" << target << "' on this screen\n";
    return;
  }
  pf::ui::InputField& field = **f;
  if (!field.visible() || !field.interactable) {
    std::cerr << "pixelforge: --type " << target
              << ": ignored: " << (field.visible() ? "not interactable" : "hidden") << "\n";
    return;
  }
  field.text = text;
  if (!field.op.empty()) {
    auto r = e.ops.call(field.op, {text});
    if (!r.ok) std::cerr << "pixelforge: --type " << target << ": " << r.error << "\n";
  }
}

// A career file the player gave (dropped on the window, named with --import): read, at most a
// generous size, and taken on the start menu.
void takeCareerFile(pf::Session& session, const std::string& path) {
  constexpr std::size_t kMostBytes = 64u << 20;
  std::string text;
  bool readable = false;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() <= kMostBytes)
      text.append(buf, n);
    readable = !std::ferror(f) && text.size() <= kMostBytes;
    std::fclose(f);
  }
  if (!session.menu()) {
    std::cerr << "pixelforge: " << path << ": a career is taken on the start menu\n";
    return;
  }
  if (!readable) text.clear();  // said as a file that holds no career
  session.menu()->TakeCareerFile(path, text);
}

// The keys with a fixed meaning in keyboard play (the arrows and Enter belong to the interface).
std::optional<pf::Key> playKey(SDL_Keycode k) {
  if (k >= SDLK_1 && k <= SDLK_7) return static_cast<pf::Key>(k - SDLK_1);
  if (k >= SDLK_KP_1 && k <= SDLK_KP_7) return static_cast<pf::Key>(k - SDLK_KP_1);
  if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return pf::Key::Escape;
  if (k == SDLK_SPACE) return pf::Key::Space;
  return std::nullopt;
}

// A scripted key, as the keyboard sends it: down (with the text it types), then up.
void pushKey(pfapp::Window& window, const KeyPress& k, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = SDL_GetWindowID(window.sdl());
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = k.key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(k.key);
  SDL_PushEvent(&e);
  if (down && !k.text.empty()) {
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    t.text.windowID = e.key.windowID;
    std::snprintf(t.text.text, sizeof t.text.text, "%s", k.text.c_str());
    SDL_PushEvent(&t);
  }
}

// A scripted look at the game: a widget's properties or a field of the record, on stdout.
void report(pf::Engine& e, const std::string& path, long frame) {
  std::string json;
  if (path.rfind("save", 0) == 0 && (path.size() == 4 || path[4] == '.' || path[4] == '[')) {
    std::string why;
    auto ref = pf::fields::resolve(pf::fields::refTo(pf::PlayerSaves::instance().sv),
                                   path.substr(4), &why);
    json = ref ? ref.json() : "null";
  } else if (const pf::WidgetRef* w = e.catalog.widget(path)) {
    json = pf::widgetJson(*w);
  } else {
    json = "null";
  }
  std::cout << "report " << frame << " " << path << " " << json << std::endl;
}

// The player's hands on the mouse, the keyboard, a touch screen or a gamepad.
bool isInput(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return true;
    default:
      return false;
  }
}

#ifndef __EMSCRIPTEN__
// A window asked for larger than the display's usable area shrinks to it, keeping its shape.
void fitToDisplay(int& w, int& h) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  const float fit = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(w),
                              static_cast<float>(usable.h) / static_cast<float>(h)});
  w = static_cast<int>(std::lround(static_cast<float>(w) * fit));
  h = static_cast<int>(std::lround(static_cast<float>(h) * fit));
}
#endif

// The session record of a window on the player's own store lives in the state folder (XDG); one
// on a store given by --store or PIXELFORGE_HOME lives beside that store.
std::string defaultRecordPath(const Args& args) {
#ifndef __EMSCRIPTEN__
  const char* home = std::getenv("PIXELFORGE_HOME");
  if (!args.storeGiven && !(home && *home)) {
    const std::string dir = pfapp::stateFolder();
    std::error_code ec;
    if (!dir.empty() && (std::filesystem::create_directories(dir, ec), !ec))
      return (std::filesystem::path(dir) / pf::SessionRecord::kFile).string();
  }
#endif
  return pf::SessionRecord::besideStore(args.store);
}

// The page's store lives in memory and costs no syncs: only a desktop store waits to be made.
#ifdef __EMSCRIPTEN__
constexpr bool kStoreFileLater = false;
#else
constexpr bool kStoreFileLater = true;
#endif

// One run of the window: what it holds, and one frame of it at a time, so that a platform
// whose main loop is its own (a browser's animation frames) can call frame() from there.
class App {
 public:
  App(const Args& args, pfapp::Figures& figures)
      : args_(args),
        figures_(figures),
        engine_(pf::Engine::Options{args.seed, args.store, args.dataDir, kStoreFileLater,
                                    pf::PlayerSaves::storeSalvage()}) {
#ifdef __EMSCRIPTEN__
    // Another tab plays this career: this one shows it and keeps nothing, as a second window
    // does on the desktop.
    if (pfweb::heldByAnotherTab()) engine_.store.heldElsewhere("another tab of the game holds it");
#endif
    // A store that cannot be opened is not the end: the game runs on one in memory, and the
    // start menu and the warning say so in the window.
    if (!engine_.store.error().empty())
      std::cerr << "pixelforge: the store " << args.store << ": " << engine_.store.error() << "\n";
    if (!engine_.store.ok())
      fail("cannot open the store " + args.store + ": " + engine_.store.error());
    if (scripted_) engine_.browser.recordOnly(true);  // a scripted run never opens a browser
#ifndef __EMSCRIPTEN__
    // The log goes to the player's state folder; a scripted run keeps it in memory.
    if (!scripted_ && !logFile_.open(pfapp::logFilePath(), engine_.log))
      std::cerr << "pixelforge: the log cannot be written to " << pfapp::logFilePath() << "\n";
#endif

    // Every session is recorded, so that a bug report can carry the script that replays it.
    {
      const bool chosen = !args.record.empty();
      const std::string path = chosen ? args.record : defaultRecordPath(args);
      if (!chosen && engine_.store.writeStatus().fault == pf::StoreFault::OpenElsewhere) {
        // The window that holds the store keeps its record; a second one would overwrite it.
        engine_.log.line("SessionRecord: the store is open in another window; not recorded");
      } else if (!path.empty()) {
        recorder_ = std::make_unique<pf::SessionRecord>(engine_, path, args.seed, !chosen);
        if (!recorder_->ok()) {
          if (chosen) fail("cannot write " + args.record + ": " + recorder_->error());
          std::cerr << "pixelforge: the session record " << path << ": " << recorder_->error()
                    << "\n";
        }
      }
    }
#ifndef __EMSCRIPTEN__
    logFile_.noteCrashes(recorder_ ? recorder_->path() : std::string());
#endif
    pf::SocialManager::configure(pf::servicesFor(args.store, args.services, args.cloudDir));
    pf::loadRemoteSettings(engine_, args.store);
    session_ = std::make_unique<pf::Session>(engine_);
    {
      // The player's interface scale sizes the window (everything on it follows its size).
      // On a HiDPI display the display's own scale comes on top of the player's.
      SDL_InitSubSystem(SDL_INIT_VIDEO);
#ifdef __EMSCRIPTEN__
      const float display = 1;  // the page sizes its canvas to the phone's viewport itself
#else
      const float display = pfapp::displayScale();
#endif
      const float u = pf::PlayerSettings::instance().values().uiScale * display;
      pfapp::Window::Options wo;
      wo.width = static_cast<int>(std::lround(static_cast<float>(args.width) * u));
      wo.height = static_cast<int>(std::lround(static_cast<float>(args.height) * u));
#ifndef __EMSCRIPTEN__
      fitToDisplay(wo.width, wo.height);
#endif
      wo.minWidth =
          std::min(static_cast<int>(std::lround(static_cast<float>(wo.minWidth) * u)), wo.width);
      wo.minHeight =
          std::min(static_cast<int>(std::lround(static_cast<float>(wo.minHeight) * u)), wo.height);
      // A window the player sized and placed opens as they left it; a scripted one or one
      // given a size does not follow, nor is it kept.
      if (!scripted_ && !args.sizeGiven) placeFile_ = pfapp::windowPlaceFile();
      const auto place = placeFile_.empty() ? std::nullopt : pfapp::readWindowPlace(placeFile_);
      if (place) wo.width = place->w, wo.height = place->h;
      wo.vsync = !scripted_;
      std::string error;
      if (!window_.open(wo, error)) fail(error);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the window holds its own
      if (place) keeper_.restore(window_.sdl(), *place);
#ifndef __EMSCRIPTEN__
      // A frame that looks as the last one is not drawn again (a player's window only: a
      // scripted run draws every frame, as its screenshots and figures expect).
      window_.skipUnchanged(!scripted_);
#endif
      pfapp::startGamepads();
      if (!pfapp::setWindowIcon(window_.sdl(), error)) std::cerr << "pixelforge: " << error << "\n";
    }
    {
      std::string error;
      const std::string emoji = pfapp::emojiFont();
      if (emoji.empty())
        std::cerr << "pixelforge: no colour emoji font is installed (Debian's package: "
                     "fonts-noto-color-emoji); pictures are drawn as placeholders\n";
      else if (!pfapp::Icons::instance().init(emoji, error))
        std::cerr << "pixelforge: " << error << " (pictures are drawn as placeholders)\n";
    }
    {
      std::string error;
      // Scripted runs need no speaker: straight to the silent driver unless one was chosen.
      if (!audio_.open(error, scripted_ && !std::getenv("SDL_AUDIODRIVER")))
        std::cerr << "pixelforge: " << error << " (the game runs silent)\n";
    }
    session_->openMenu();
    if (recorder_) recorder_->menu();
    if (!args.import.empty()) takeCareerFile(*session_, args.import);
    last_ = SDL_GetPerformanceCounter();
    appliedScale_ = engine_.uiScale;
  }

  ~App() {
    pfapp::Icons::instance().shutdown();  // while the GL context still exists
  }

  pf::Engine& engine() { return engine_; }
  pf::Session& session() { return *session_; }
  pfapp::Window& window() { return window_; }
  long frames() const { return frame_; }

  // The application goes to the background or comes back (the window's events, or the page
  // being hidden); the record is written on the way out.
  void toBackground() {
    if (!background_) background_ = true, lifecycle(pf::Lifecycle::Pause);
  }
  void toForeground() {
    if (background_) background_ = false, lifecycle(pf::Lifecycle::Resume);
  }

  // One frame: events, scripted input, drawing, the game's frame. False once the run ends.
  bool frame() {
    ++frame_;
    SDL_Event ev;
    std::vector<pf::Key> keys;  // the keys of keyboard play pressed in this frame
    for (const auto& k : args_.keys) {
      if (k.frame == frame_) pushKey(window_, k, true);
      if (k.frame + k.hold == frame_) pushKey(window_, k, false);
    }
    for (const auto& p : args_.pads) {
      if (p.frame == frame_) pad_.set(p.button, true);
      if (p.frame + p.hold == frame_) pad_.set(p.button, false);
    }
    // Minimised, nothing is shown and nothing moves on: the clock and every countdown stand
    // still, as a phone game's do in the background, until the window comes back.
    if (minimized_ && !scripted_) SDL_WaitEventTimeout(nullptr, 250);
    while (SDL_PollEvent(&ev)) {
      // The window's own keys are never the interface's: Alt+Enter presses no button.
      if (const auto k = pfapp::desktopKey(ev); k != pfapp::DesktopKey::None) {
        if (k == pfapp::DesktopKey::Quit) quit_ = true;
        if (k == pfapp::DesktopKey::Fullscreen) keeper_.toggleFullscreen(window_.sdl());
        continue;
      }
      if (pfapp::gamepadToKeys(ev, SDL_GetWindowID(window_.sdl()))) continue;
      if (isInput(ev)) lastInput_ = SDL_GetTicks64();
      const bool uiWantsIt = window_.processEvent(ev);
      switch (ev.type) {
        case SDL_QUIT:
          quit_ = true;
          break;
        case SDL_DROPFILE:
          if (ev.drop.file) {
            takeCareerFile(*session_, ev.drop.file);
            SDL_free(ev.drop.file);
          }
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          toBackground();
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          toForeground();
          break;
        case SDL_WINDOWEVENT:
          switch (ev.window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
              window_.redraw();  // what was on screen may be gone
              break;
            case SDL_WINDOWEVENT_MINIMIZED:
              minimized_ = true, toBackground();
              break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
              toBackground();
              break;
            case SDL_WINDOWEVENT_RESTORED:
              minimized_ = false, toForeground();
              window_.redraw();
              break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
              minimized_ = false, toForeground();
              break;
            default:
              break;
          }
          break;
        case SDL_KEYDOWN:
          // While a field takes typing, every key is the field's.
          if (!ev.key.repeat && !uiWantsIt)
            if (const auto key = playKey(ev.key.keysym.sym)) keys.push_back(*key);
          break;
        default:
          break;
      }
    }
    if (g_stopRequested) quit_ = true;
    if (quit_) return false;

    const Uint64 nowTicks = SDL_GetPerformanceCounter();
    if (minimized_ && !scripted_) {
      --frame_;  // scripted input waits for a frame that is drawn
      last_ = nowTicks;
      audio_.update(engine_.audio, true);
      return true;
    }
    float dt = args_.fixedDt > 0
                   ? args_.fixedDt
                   : static_cast<float>(static_cast<double>(nowTicks - last_) / ticks_);
    last_ = nowTicks;
    dt = std::min(dt, 0.25f);
    if (args_.fixedDt <= 0) {
      // Frame times on a grid of 1/240 s, what is left over carried to the next frame: the
      // game's clock keeps the real time, and frames of equal length fold into one line of the
      // session record (an idle hour is a few lines, not two hundred thousand).
      // While only the game moves (no input for a second), the grid is the 30 a second those
      // frames are paced at: an idle window's frames are all one length.
      const float step = handsOn() ? 1.0f / 240 : 1.0f / 30;
      dtCarry_ += dt;
      dt = std::max(1.0f / 240, std::round(dtCarry_ / step) * step);
      dtCarry_ -= dt;
    }

    // Keyboard play: a key presses the button its table names, as a click on it would.
    for (const pf::Key key : keys) pf::pressKey(key);
    for (const auto& p : args_.presses)
      if (p.frame == frame_) scriptedPress(engine_, p.target);
    for (const auto& t : args_.types)
      if (t.frame == frame_) scriptedType(engine_, t.target, t.text);
    for (const auto& p : args_.points)
      if (p.frame == frame_) window_.pointAt(p.x, p.y);
    for (const auto& r : args_.reports)
      if (r.frame == frame_) report(engine_, r.target, frame_);

    window_.beginFrame();
    pfapp::beginScreen(engine_);
    if (session_->screen() == 0 && session_->menu())
      pfapp::drawStartMenu(*session_->menu());
    else if (session_->screen() == 1 && session_->game())
      pfapp::drawGame();
    if (session_->screen() >= 0)
      pfapp::drawStoreWarning(
          session_->screen() == 1 ? pfapp::gameLayout().top.bottom() : pfapp::screenRect().y,
          !pfapp::fontNotice().empty() ? pfapp::fontNotice()
          : recorder_                  ? recorder_->problem()
                                       : std::string());
    pfapp::endScreen();

    if (recorder_) recorder_->frame(dt);
    session_->frame(dt);
    if (recorder_) recorder_->afterFrame(*session_);
    audio_.update(engine_.audio, minimized_);
    if (engine_.uiScale != appliedScale_) {
      window_.rescale(engine_.uiScale / appliedScale_, engine_.uiScale);
      appliedScale_ = engine_.uiScale;
    }

    const bool lastFrame = scripted_ && frame_ >= args_.frames;
    if (!window_.endFrame(lastFrame ? args_.screenshot : std::string())) {
      std::cerr << "pixelforge: cannot write the screenshot " << args_.screenshot << "\n";
      shotOk_ = false;
    }
    figures_.framePresented();
    // A first start's store file is made now that the player sees the window, not before.
    if (frame_ == 1) engine_.store.makeFileLater();
    if (lastFrame) return false;
#ifndef __EMSCRIPTEN__              // the browser paces its own animation frames
    if (minimized_) SDL_Delay(30);  // nothing to show: spare the processor
    // Keep to the frame rate the game asked for when the display does not pace us (no vsync).
    if (!scripted_ && engine_.targetFps > 0) {
      // chosen: the full rate for a second after the player's last input (a drag, a hover, a
      // press feel immediate), 30 a second while only the game's own animations move or
      // nothing on screen changed; any input ends a wait at once.
      const double want = window_.presented() && handsOn()
                              ? 1.0 / engine_.targetFps
                              : std::max(1.0 / engine_.targetFps, 1.0 / 30);
      // Frames start on a fixed schedule rather than a fixed sleep after each: their lengths
      // stay on the frame times' grid, and so fold in the session record.
      const auto period = static_cast<Uint64>(want * ticks_);
      const Uint64 now = SDL_GetPerformanceCounter();
      if (nextFrameAt_ == 0 || now > nextFrameAt_ + period) nextFrameAt_ = now;  // fell behind
      nextFrameAt_ += period;
      if (nextFrameAt_ > now) {
        const auto ms = static_cast<int>(
            std::lround(static_cast<double>(nextFrameAt_ - now) / ticks_ * 1000.0));
        if (window_.presented())
          SDL_Delay(static_cast<Uint32>(ms));
        else
          SDL_WaitEventTimeout(nullptr, ms);
      }
    }
#endif
    return true;
  }

  // The player touched the mouse, keyboard, screen or a gamepad within the last second.
  bool handsOn() const { return SDL_GetTicks64() - lastInput_ < 1000; }

  // The run ends: the record is written back as the game closes.
  int finish() {
    if (!placeFile_.empty() && !pfapp::writeWindowPlace(placeFile_, keeper_.current(window_.sdl())))
      engine_.log.line("Window: its size and place could not be kept in " + placeFile_);
    figures_.sampleMemory();  // after the last frame, before anything is torn down
    figures_.quitting();
    audio_.closeSoon();  // fades out and closes while the career is written and the window goes
    lifecycle(pf::Lifecycle::Quit);
    return shotOk_ ? 0 : 1;
  }

 private:
  void lifecycle(pf::Lifecycle ev) {
    if (recorder_) recorder_->lifecycle(ev);
    session_->lifecycle(ev);
  }

  const Args& args_;
  pfapp::Figures& figures_;
  const bool scripted_ = args_.frames > 0;
  pf::Engine engine_;
  std::unique_ptr<pf::SessionRecord> recorder_;
  std::unique_ptr<pf::Session> session_;
  pfapp::AudioOut audio_;  // before the window: it is closed last, its drain overlapping the
                           // window's teardown
  pfapp::Window window_;
  bool background_ = false, minimized_ = false, quit_ = false, shotOk_ = true;
  long frame_ = 0;
  Uint64 last_ = 0;
  const double ticks_ = static_cast<double>(SDL_GetPerformanceFrequency());
  float appliedScale_ = 1;
  float dtCarry_ = 0;     // real time not yet given to a frame (the frame times' grid)
  Uint64 lastInput_ = 0;  // SDL_GetTicks64 of the player's last input
#ifndef __EMSCRIPTEN__
  Uint64 nextFrameAt_ = 0;  // when the next frame is due (performance counter)
#endif
  std::string placeFile_;  // where the window's size and place are kept; empty: not kept
  pfapp::LogFile logFile_;
  pfapp::WindowKeeper keeper_;
  pfapp::ScriptedPad pad_;
};

#ifdef __EMSCRIPTEN__
// The browser runs the loop: the stored career is read from the page's storage first, then
// every animation frame is one frame of the game; the store goes back to the page's storage
// after each write, when the page is hidden and when it closes.
Args g_args;
pfapp::Figures g_figures;  // off in the browser: its figures come from the page
App* g_app = nullptr;

void webFrame() {
  if (!g_app) {
    if (!pfweb::storageReady()) return;  // the career is still being read from the page
    g_app = new App(g_args, g_figures);  // lives as long as the page
    pfweb::onPageHidden([] {
      g_app->toBackground();
      g_app->engine().store.flush();
      pfweb::saveStorage();
    });
    pfweb::onPageShown([] { g_app->toForeground(); });
    pfweb::usePageTyping();
    pfweb::onFileChosen([](const std::string& name, const std::string& text) {
      if (pf::StartMenu* menu = g_app->session().menu()) menu->TakeCareerFile(name, text);
    });
    // The store lives in the page's memory: a copy that does not reach the browser's storage
    // is a write that failed, and the player is told as for any other.
    pfweb::onStorageFailed([](const char* why) {
      pf::PlayerSaves::instance().copyElsewhereFailed(std::string("the browser's storage: ") + why);
    });
  }
  pfweb::fitCanvas(g_app->window());
  static bool drawn = false;
  static unsigned long calls = 0;
  const bool more = g_app->frame();
  if (!std::exchange(drawn, true)) pfweb::firstFrame();
  // A browser may end the page at any moment and waits for nothing started on the way out:
  // whatever the player did this frame (a finished stage, a bought item, a taken contract,
  // paused or not) goes to the store and on to the page's storage now.
  pf::Engine& e = g_app->engine();
  if (e.ops.calls() != calls) {
    calls = e.ops.calls();
    if (pf::Game* game = g_app->session().game()) game->writeBackLater();
    e.store.flush();
  }
  // One slice of the store's writer a frame; what reached the store goes to the page.
  e.store.runDeferred(1);
  pfweb::saveStorageAfter(e.store.writeSerial());
  if (!more) {  // a scripted run's last frame: the record is written back as on closing
    pfweb::onPageHidden({});  // the game has closed: nothing left to write when the page goes
    pfweb::onPageShown({});
    g_app->finish();
    g_app->engine().store.flush();
    std::cout << "stopped at frame " << g_app->frames() << std::endl;
    pfweb::saveStorage();
    emscripten_cancel_main_loop();
  }
}
#endif

#ifdef __EMSCRIPTEN__
// The page's read-only look at a widget (Controller.widget): its properties and where it was
// drawn in the last frame, in CSS pixels ([x, y, w, h], null when it was not drawn). A test
// finds what to tap with it; nothing it answers changes the game.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pf_web_widget(const char* path) {
  static std::string out;
  const pf::WidgetRef* w = g_app ? g_app->engine().catalog.widget(path) : nullptr;
  if (!w) return "null";
  const void* at = std::visit([](auto* p) { return static_cast<const void*>(p); }, *w);
  const pfapp::Rect r = pfapp::drawnRect(at);
  const float k = 1 / pfweb::pixelRatio();
  char rect[96] = "null";
  if (!r.empty())
    std::snprintf(rect, sizeof rect, "[%.1f,%.1f,%.1f,%.1f]", static_cast<double>(r.x * k),
                  static_cast<double>(r.y * k), static_cast<double>(r.w * k),
                  static_cast<double>(r.h * k));
  out = std::string("{\"widget\":") + pf::widgetJson(*w) + ",\"rect\":" + rect + "}";
  return out.c_str();
}
#endif

int run(const Args& args, pfapp::Figures& figures) {
  App app(args, figures);
  while (app.frame()) {
  }
  return app.finish();
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
  pfweb::mountStorage(kWebHome);
#endif
  const Args args = parse(argc, argv);
  installSignals();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours write the record back first
  if (SDL_Init(0) != 0) fail(std::string("cannot start SDL: ") + SDL_GetError());
#ifdef __EMSCRIPTEN__
  g_args = args;
  emscripten_set_main_loop(webFrame, 0, 0);
  return 0;  // the page keeps running the loop
#endif
  pfapp::Figures figures;
  figures.on = args.figures;
  const int rc = run(args, figures);
  SDL_Quit();
  figures.print();
  return rc;
}

// pixelforge: the game in a window. The window only shows the widget model and hands the
// player's presses to the bound-operation registry; every rule lives in pixelforge_core.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "events/message_log.h"
#include "figures.h"
#include "game/session.h"
#include "render/icons.h"
#include "services/services_setup.h"
#include "session_record.h"
#include "sound/audio.h"
#include "state/player_settings.h"
#include "state/start_menu.h"
#include "ui/keyboard_play.h"
#include "views/views.h"
#include "window.h"

namespace {

const char* const kUsage =
    "usage: pixelforge [options]\n"
    "  --seed N                  seed of the game's random numbers (default: new each run; 1 with "
    "--frames)\n"
    "  --store FILE              the save store (default: the player's data folder)\n"
    "  --services FILE|:memory:|off  the game services' file (default: services.sqlite beside "
    "the store)\n"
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
    "  --point X,Y@FRAME         rest the pointer at window pixel X,Y from a frame on "
    "(repeatable)\n"
    "  --fixed-dt S              every frame lasts S seconds (deterministic runs)\n"
    "  --figures                 print start-up, memory and processor figures on exit "
    "(scripts/window-figures)\n"
    "  --version                 print the version and exit\n";

struct Press {
  std::string target;
  long frame = 0;
};
struct Type {
  std::string target, text;
  long frame = 0;
};
struct KeyPress {
  SDL_Keycode key = SDLK_UNKNOWN;
  std::string text;  // what the key types, for a printable one
  long frame = 0, hold = 1;
};
struct Point {
  float x = 0, y = 0;  // window pixels
  long frame = 0;
};

struct Args {
  std::uint64_t seed = 0;
  bool seedGiven = false;
  std::string store, dataDir, record, screenshot, services, cloudDir;
  int width = 450, height = 800;
  long frames = 0;
  float fixedDt = 0;
  bool figures = false;
  std::vector<Press> presses;
  std::vector<Type> types;
  std::vector<Point> points;
  std::vector<KeyPress> keys;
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
  a.dataDir = pf::findDataDir(argv[0]);
  for (int i = 1; i < argc; ++i) {
    const std::string opt = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) fail(opt + " needs a value");
      return argv[++i];
    };
    if (opt == "--help" || opt == "-h") {
      std::cout << kUsage;
      std::exit(0);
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
    } else if (opt == "--point") {
      auto [where, frame] = atFrame(value(), "--point");
      const auto comma = where.find(',');
      if (comma == std::string::npos) fail("--point takes X,Y@FRAME");
      a.points.push_back({static_cast<float>(wholeNumber(where.substr(0, comma), "--point")),
                          static_cast<float>(wholeNumber(where.substr(comma + 1), "--point")),
                          frame});
    } else if (opt == "--figures") {
      a.figures = true;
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
  if (a.store.empty()) a.store = pf::defaultStorePath();
  return a;
}

// SIGINT and SIGTERM only raise this flag; the loop turns it into a clean quit with write-back.
volatile std::sig_atomic_t g_stopRequested = 0;
extern "C" void onStopSignal(int) { g_stopRequested = 1; }

void installSignals() {
  struct sigaction sa {};
  sa.sa_handler = onStopSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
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

int run(const Args& args, pfapp::Figures& figures) {
  pf::Engine engine(pf::Engine::Options{args.seed, args.store, args.dataDir});
  // A store that cannot be opened is not the end: the game runs on one in memory, and the
  // start menu and the warning say so in the window.
  if (!engine.store.error().empty())
    std::cerr << "pixelforge: the store " << args.store << ": " << engine.store.error() << "\n";
  if (!engine.store.ok()) fail("cannot open the store " + args.store + ": " + engine.store.error());
  const bool scripted = args.frames > 0;
  if (scripted) engine.browser.recordOnly(true);  // a scripted run never opens a real browser

  // Every session is recorded, so that a bug report can carry the script that replays it.
  std::unique_ptr<pf::SessionRecord> recorder;
  {
    const bool chosen = !args.record.empty();
    const std::string path = chosen ? args.record : pf::SessionRecord::besideStore(args.store);
    if (!chosen && engine.store.writeStatus().fault == pf::StoreFault::OpenElsewhere) {
      // The window that holds the store keeps its record; a second one would overwrite it.
      engine.log.line("SessionRecord: the store is open in another window; not recorded");
    } else if (!path.empty()) {
      recorder = std::make_unique<pf::SessionRecord>(engine, path, args.seed, !chosen);
      if (!recorder->ok()) {
        if (chosen) fail("cannot write " + args.record + ": " + recorder->error());
        std::cerr << "pixelforge: the session record " << path << ": " << recorder->error() << "\n";
      }
    }
  }
  pf::SocialManager::configure(pf::servicesFor(args.store, args.services, args.cloudDir));
  pf::loadRemoteSettings(engine, args.store);
  pf::Session session(engine);

  pfapp::Window window;
  {
    // The player's interface scale sizes the window (everything on it follows its size).
    const float u = pf::PlayerSettings::instance().values().uiScale;
    pfapp::Window::Options wo;
    wo.width = static_cast<int>(std::lround(static_cast<float>(args.width) * u));
    wo.height = static_cast<int>(std::lround(static_cast<float>(args.height) * u));
    wo.minWidth = static_cast<int>(std::lround(static_cast<float>(wo.minWidth) * u));
    wo.minHeight = static_cast<int>(std::lround(static_cast<float>(wo.minHeight) * u));
    wo.vsync = !scripted;
    std::string error;
    if (!window.open(wo, error)) fail(error);
  }
  {
    std::string error;
    if (!pfapp::Icons::instance().init("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", error))
      std::cerr << "pixelforge: " << error << " (pictures are drawn as placeholders)\n";
  }
  pfapp::AudioOut audio;
  {
    std::string error;
    // Scripted runs need no speaker: straight to the silent driver unless one was chosen.
    if (!audio.open(error, scripted && !std::getenv("SDL_AUDIODRIVER")))
      std::cerr << "pixelforge: " << error << " (the game runs silent)\n";
  }

  session.openMenu();
  if (recorder) recorder->menu();

  auto lifecycle = [&](pf::Lifecycle ev) {
    if (recorder) recorder->lifecycle(ev);
    session.lifecycle(ev);
  };

  bool background = false, minimized = false, quit = false, shotOk = true;
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  std::vector<pf::Key> keys;  // the keys of keyboard play pressed in this frame
  float appliedScale = engine.uiScale;
  for (long frame = 1; !quit; ++frame) {
    SDL_Event ev;
    keys.clear();
    for (const auto& k : args.keys) {
      if (k.frame == frame) pushKey(window, k, true);
      if (k.frame + k.hold == frame) pushKey(window, k, false);
    }
    while (SDL_PollEvent(&ev)) {
      const bool uiWantsIt = window.processEvent(ev);
      auto toBackground = [&] {
        if (!background) background = true, lifecycle(pf::Lifecycle::Pause);
      };
      auto toForeground = [&] {
        if (background) background = false, lifecycle(pf::Lifecycle::Resume);
      };
      switch (ev.type) {
        case SDL_QUIT:
          quit = true;
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          toBackground();
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          toForeground();
          break;
        case SDL_WINDOWEVENT:
          switch (ev.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
              minimized = true, toBackground();
              break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
              toBackground();
              break;
            case SDL_WINDOWEVENT_RESTORED:
              minimized = false, toForeground();
              break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
              minimized = false, toForeground();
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
    if (g_stopRequested) quit = true;
    if (quit) break;

    const Uint64 nowTicks = SDL_GetPerformanceCounter();
    float dt = args.fixedDt > 0 ? args.fixedDt
                                : static_cast<float>(static_cast<double>(nowTicks - last) / ticks);
    last = nowTicks;
    dt = std::min(dt, 0.25f);

    // Keyboard play: a key presses the button its table names, as a click on it would.
    for (const pf::Key key : keys) pf::pressKey(key);
    for (const auto& p : args.presses)
      if (p.frame == frame) scriptedPress(engine, p.target);
    for (const auto& t : args.types)
      if (t.frame == frame) scriptedType(engine, t.target, t.text);
    for (const auto& p : args.points)
      if (p.frame == frame) window.pointAt(p.x, p.y);

    window.beginFrame();
    pfapp::beginScreen(engine);
    if (session.screen() == 0 && session.menu())
      pfapp::drawStartMenu(*session.menu());
    else if (session.screen() == 1 && session.game())
      pfapp::drawGame();
    if (session.screen() >= 0)
      pfapp::drawStoreWarning(
          session.screen() == 1 ? pfapp::gameLayout().top.bottom() : pfapp::screenRect().y,
          recorder ? recorder->problem() : std::string());
    pfapp::endScreen();

    if (recorder) recorder->frame(dt);
    session.frame(dt);
    if (recorder) recorder->afterFrame(session);
    audio.update(engine.audio, minimized);
    if (engine.uiScale != appliedScale) {
      window.rescale(engine.uiScale / appliedScale, engine.uiScale);
      appliedScale = engine.uiScale;
    }

    const bool lastFrame = scripted && frame >= args.frames;
    if (!window.endFrame(lastFrame ? args.screenshot : std::string())) {
      std::cerr << "pixelforge: cannot write the screenshot " << args.screenshot << "\n";
      shotOk = false;
    }
    figures.framePresented();
    if (lastFrame) break;
    if (minimized) SDL_Delay(30);  // nothing to show: spare the processor
    // Keep to the frame rate the game asked for when the display does not pace us (no vsync).
    if (!scripted && engine.targetFps > 0) {
      const double period = static_cast<double>(SDL_GetPerformanceCounter() - nowTicks) / ticks;
      const double want = 1.0 / engine.targetFps;
      if (period < want * 0.9) SDL_Delay(static_cast<Uint32>((want - period) * 1000.0));
    }
  }

  figures.sampleMemory();  // after the last frame, before anything is torn down
  figures.quitting();
  lifecycle(pf::Lifecycle::Quit);
  pfapp::Icons::instance().shutdown();  // while the GL context still exists
  return shotOk ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const Args args = parse(argc, argv);
  installSignals();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours write the record back first
  if (SDL_Init(0) != 0) fail(std::string("cannot start SDL: ") + SDL_GetError());
  pfapp::Figures figures;
  figures.on = args.figures;
  const int rc = run(args, figures);
  SDL_Quit();
  figures.print();
  return rc;
}

// Our stand-in for the game engine: one object that bundles what the game asks of an engine.
// It holds no rule of the game. Built by the window, the runner or a test, and reachable through
// Engine::instance() while it lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/data_folder.h"
#include "engine/frame_loop.h"
#include "engine/inspect.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/media.h"
#include "engine/operations.h"
#include "engine/random.h"
#include "engine/system.h"

namespace pf {

class Engine {
 public:
  struct Options {
    std::uint64_t seed = 1;
    std::string storePath = ":memory:";
    std::string dataDir = "data";
    // A first start's store file waits to be made until store.makeFileLater() (the window's
    // first frame does not wait for its syncs).
    bool storeFileLater = false;
    // What the store searches a damaged file for besides its rows: the game passes its career
    // (PlayerSaves::storeSalvage()); without it, nothing is.
    StoreSalvage salvage = {};
  };

  explicit Engine(const Options& opt);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& instance();
  static bool exists();

  // Screens are loaded by number; the load happens after the frame that asked for it.
  void loadScreen(int screen) { requestedScreen_ = screen; }
  int takeScreenRequest() { return std::exchange(requestedScreen_, -1); }
  bool screenRequested() const { return requestedScreen_ >= 0; }
  int targetFps = 0;  // the display frame rate the game asked for
  float uiScale = 1;  // the interface scale the player chose: the window sizes everything by it

  Random rng;
  FrameLoop loop;
  Operations ops;
  Catalog catalog;
  Log log;
  SystemInfo system;
  Browser browser;
  RemoteSettings remote;
  AnimationClips clips;
  Audio audio;
  DataFolder data;
  KvStore store;

 private:
  int requestedScreen_ = -1;
  Inspector confirmTable_;  // the confirming card, as "Confirm.<widget>"
  CatalogToken confirmToken_;
};

// Tells the player why the operation being run did nothing (the engine's shared notice).
inline void explainRefusal(std::string reason) {
  if (Engine::exists()) Engine::instance().ops.refuse(std::move(reason));
}

}  // namespace pf

#include "engine/engine.h"

#include <cassert>
#include <utility>

namespace pf {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(const Options& opt) : rng(opt.seed), data(opt.dataDir), store(opt.storePath) {
  assert(!g_engine && "one engine at a time");
  g_engine = this;
}

Engine::~Engine() { g_engine = nullptr; }

Engine& Engine::instance() {
  assert(g_engine);
  return *g_engine;
}

bool Engine::exists() { return g_engine != nullptr; }

}  // namespace pf

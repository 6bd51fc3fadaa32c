/*
 * Builds the single engine, publishes it through a file-local pointer, and registers the shared
 * confirming card's widgets in the catalog under "Confirm".
 */
#include "engine/engine.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace pf {

namespace {
Engine* g_engine = nullptr;
}

// Members are built in the header's order: `system` stands before `store`, so its clock can
// already be read here.
Engine::Engine(const Options& opt)
    : rng(opt.seed),
      data(opt.dataDir),
      store(opt.storePath, system.now().stamp(),
            opt.storeFileLater ? KvStore::Create::WhenAsked : KvStore::Create::Now, opt.salvage) {
  if (g_engine) {  // every singleton hangs off the one engine: two at once would share them
    std::fputs("pixelforge: a second Engine was created while one exists\n", stderr);
    std::abort();
  }
  g_engine = this;
  auto& c = ops.confirmation;
  c.question.parent = c.yes.parent = c.no.parent = &c.card;
  c.no.op = "Confirm.No";
  ops.add("Confirm.No", [this] { ops.closeConfirmation(); });
  confirmTable_.widget("card", c.card)
      .widget("question", c.question)
      .widget("yes", c.yes)
      .widget("no", c.no);
  confirmToken_ = catalog.add("Confirm", &confirmTable_);
}

// Cleared before the members are destroyed, so their destructors already see exists() as false.
Engine::~Engine() { g_engine = nullptr; }

Engine& Engine::instance() {
  assert(g_engine);
  return *g_engine;
}

bool Engine::exists() { return g_engine != nullptr; }

}  // namespace pf

#include "state/player_saves.h"

#include <memory>
#include <utility>

#include "engine/engine.h"
#include "state/lang_manager.h"

namespace pf {

namespace {
std::unique_ptr<PlayerSaves> g_saves;
}

PlayerSaves& PlayerSaves::instance() {
  if (!g_saves) g_saves.reset(new PlayerSaves());
  return *g_saves;
}

void PlayerSaves::destroy() { g_saves.reset(); }

PlayerSaves::~PlayerSaves() {
  if (Engine::exists()) Engine::instance().store.flush();  // its write reads our copies
}

void PlayerSaves::ReloadSave() {
  auto& e = Engine::instance();
  problem_.clear();
  auto text = e.store.get(kKey);
  Save fresh;
  if (text) {
    std::string err;
    if (fields::fromJson(*text, fresh, &err)) {
      sv = std::move(fresh);
      return;
    }
    // Never overwrite what we could not read: keep it aside, tell the player, start afresh.
    e.store.set(kBackupKey, *text);
    problem_ = fillIn(L().Messages.Menu.SaveUnreadable, {{"key", kBackupKey}});
    e.log.line("PlayerSaves: unreadable SavesGame kept as " + std::string(kBackupKey) + ": " + err);
    fresh = Save();
  }
  sv = std::move(fresh);
  store();
}

void PlayerSaves::SortirovkaTematika() {
  auto& rng = Engine::instance().rng;
  auto& order = sv.sortTematiks;
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  for (std::size_t i = order.size(); i > 1; --i)
    std::swap(order[i - 1], order[static_cast<std::size_t>(rng.Int(0, static_cast<int>(i) - 1))]);
}

bool PlayerSaves::store() { return Engine::instance().store.set(kKey, fields::toJson(sv)); }

void PlayerSaves::storeLater() {
  {
    std::lock_guard lock(snapshotMutex_);
    snapshot_ = sv;
    snapshotNew_ = true;
  }
  Engine::instance().store.setLater(kKey, [this] {
    {
      // A write that started before the newest copy was made may already have taken it; this
      // one then stores the same record again rather than the older copy.
      std::lock_guard lock(snapshotMutex_);
      if (std::exchange(snapshotNew_, false)) std::swap(snapshot_, writing_);
    }
    return fields::toJson(writing_);
  });
}

}  // namespace pf

/*
 * Compares the career's release count and level with those of the frame before and puts up a short
 * cheer when one has risen. The constructor registers frame() with the loop, and frame() both
 * starts and ends cheers; cheer() fills in the panel and restarts the clock.
 */
#include "ui/celebration.h"

#include "engine/engine.h"
#include "market/number_format.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {
Celebration* g_celebration = nullptr;
}

Celebration::Celebration() {
  g_celebration = this;
  auto& e = Engine::instance();
  panel.active = false;
  text.parent = &panel;
  table_.widget("panel", panel)
      .widget("text", text)
      .widget("animator", animator)
      .field("kind", kind);
  catalogToken_ = e.catalog.add("Celebration", &table_);
  frameToken_ = e.loop.onFrame(FrameSlot::Screen, [this](const Frame&) { frame(); });
}

Celebration::~Celebration() {
  if (g_celebration == this) g_celebration = nullptr;
}

Celebration* Celebration::get() { return g_celebration; }

void Celebration::cheer(int what, std::string words) {
  kind = what;
  text.text = std::move(words);
  startedAt = Engine::instance().loop.now();
  panel.active = true;
  animator.trigger("Cheer");
}

void Celebration::frame() {
  const Save& sv = SV();
  const int games = sv.statsPlayer.gamesReleased, level = sv.LVL;
  // The first look only learns where the career stands: a loaded career is not cheered.
  if (seenGames_ >= 0 && games > seenGames_ && !sv.releasedGames.empty() &&
      sv.releasedGames.back().rate >= kGoodRating) {
    const RelizGame& g = sv.releasedGames.back();
    cheer(Release, fillIn(L().ComfortTexts.ReleaseCheer,
                          {{"name", g.nameGame}, {"rating", market::formatOneDecimal(g.rate)}}));
  }
  // Checked after the release, so when both rise in one frame the level's cheer replaces the
  // release's.
  if (seenLevel_ >= 0 && level > seenLevel_)
    cheer(Level, fillIn(L().ComfortTexts.LevelCheer, {{"lvl", std::to_string(level)}}));
  // Stored whether or not a cheer came, so a release rated 7.9 is passed over for good and a lower
  // count simply becomes the new base.
  seenGames_ = games;
  seenLevel_ = level;
  if (panel.active && Engine::instance().loop.now() - startedAt >= kSeconds) {
    panel.active = false;
    kind = None;
  }
}

}  // namespace pf

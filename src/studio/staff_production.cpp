// The staff's production: every frame each working place tries technology and design (and, in
// the debugging phase, bug removal) on its own timers, and its balls rise from its figure.
// Staff balls are never doubled and give the player no experience or research points.
#include <algorithm>

#include "engine/engine.h"
#include "engine/media.h"
#include "player/player_stats.h"
#include "production/mini_indi.h"
#include "production/work_panel.h"
#include "state/changes.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "studio/studio_script.h"

namespace pf {

namespace {

constexpr const char* kClip[3] = {"TexnolBall", "DisainBall", "BagBall"};

// The phase's share of technology, in percent.
int technologyShare(const CreatGame& cg) {
  const int stage = std::clamp(cg.Stage, 1, 3);
  const int phase = std::clamp(static_cast<int>(cg.StageTimeInt), 0, 2);
  return ToolBox::gameTechFactor[stage - 1][phase];
}

}  // namespace

// The player's work-force formula with the best computer's term, 0.5625.
float StudioScript::interval(int skill, int speed, float u) {
  return 2.0f - (0.5625f + skill * 0.3515625f / 1000.0f + speed * 0.5859375f / 1000.0f) + u;
}

void StudioScript::productionStep() {
  if (ToolBox::pauseBool || !ToolBox::GameActive) return;
  Save& sv = SV();
  if (!sv.isStudio) return;
  auto& rng = Engine::instance().rng;
  const float now = static_cast<float>(Engine::instance().loop.now());
  const int n = std::min(places(), static_cast<int>(sv.Studio.ListWorker.size()));
  auto working = [&sv](int k) {
    const WorkerParametr& w = sv.Studio.ListWorker[static_cast<std::size_t>(k)];
    return w.inPlace && w.delayStopWork == 0;
  };

  if (sv.isFreelance) {
    for (int k = 0; k < n; ++k) {
      if (!working(k)) continue;
      const auto s = static_cast<std::size_t>(k);
      const WorkerParametr& w = sv.Studio.ListWorker[s];
      if (sv.takenFreelanceJob.techLeft > 0 && now >= freelanceTechDelta[s]) {
        deltaUpdate = interval(w.tech, w.Speed, rng.Real(-0.1f, 0.11f));
        freelanceTechDelta[s] = now + deltaUpdate;
        if (rng.Real(0, 2) > 0.5f) addWorkerTechBall(true, k);
      }
      if (sv.takenFreelanceJob.designLeft > 0 && now >= freelanceDesignDelta[s]) {
        deltaUpdate = interval(w.design, w.Speed, rng.Real(-0.1f, 0.11f));
        freelanceDesignDelta[s] = now + deltaUpdate;
        if (rng.Real(0, 2) > 0.5f) addWorkerDesignBall(true, k);
      }
    }
    return;
  }
  if (!sv.isGameInDevelopment) return;
  auto& cg = sv.CreatGame;
  const auto* ps = PlayerStats::get();
  if (ps && ps->Stage && cg.Stage != 4) {
    for (int k = 0; k < n; ++k) {
      if (!working(k)) continue;
      const auto s = static_cast<std::size_t>(k);
      const WorkerParametr& w = sv.Studio.ListWorker[s];
      if (now >= gameTechDelta[s]) {
        deltaUpdate = interval(w.tech, w.Speed, rng.Real(-0.1f, 0.11f));
        gameTechDelta[s] = now + deltaUpdate;
        if (rng.Real(0, 100) < static_cast<float>(technologyShare(cg)))
          addWorkerTechBall(false, k);
        else if (rng.Real(0, 100) < 30)
          addWorkerBugBall(k);
      }
      if (now >= gameDesignDelta[s]) {
        deltaUpdate = interval(w.design, w.Speed, rng.Real(-0.1f, 0.11f));
        gameDesignDelta[s] = now + deltaUpdate;
        if (rng.Real(0, 100) >= static_cast<float>(technologyShare(cg)))
          addWorkerDesignBall(false, k);
        else if (rng.Real(0, 100) < 30)
          addWorkerBugBall(k);
      }
    }
  }
  // Debugging: every working place removes bugs on its own timer. The end-of-development panel
  // shows the counts once after the places have worked: drawing it once per place would show
  // the same numbers.
  bool debugged = false;
  for (int k = 0; k < n; ++k) {
    if (!working(k) || cg.Stage != 4 || cg.bugBalls <= 0) continue;
    removeBugBall(k);
    debugged = true;
  }
  if (debugged) changes().tell(Change::DevelopmentCounts);
}

void StudioScript::removeBugBall(int i) {
  if (!placeOk(i, "MinusBag")) return;
  auto& rng = Engine::instance().rng;
  const float now = static_cast<float>(Engine::instance().loop.now());
  const auto s = static_cast<std::size_t>(i);
  if (now < gameBugDelta[s]) return;
  const WorkerParametr& w = SV().Studio.ListWorker[s];
  deltaUpdate = interval(w.tech, w.Speed, rng.Real(0.5f, 1.5f));
  gameBugDelta[s] = now + deltaUpdate;
  if (rng.Real(0, 2.5f) > 0.5f) removeWorkerBugBall(i);
}

// Plays place id's current slot of pool `kind` with `text` and moves the place's cursor on;
// the clip's length, the delay of the counter refresh.
float StudioScript::ball(int kind, int id, const char* text) {
  auto& pools = kind == 0 ? techBallPool : kind == 1 ? designBallPool : bugBallPool;
  auto& cursors = kind == 0 ? NumT : kind == 1 ? NumD : NumB;
  const auto s = static_cast<std::size_t>(id);
  int& cursor = cursors[s];
  cursor = std::clamp(cursor, 0, kBallSlots - 1);
  Balls& b = pools[s][static_cast<std::size_t>(cursor)];
  b.PlayAnim();
  b.SetText(text);
  cursor = (cursor + 1) % kBallSlots;
  return b.GetAnimLength(kClip[kind]);
}

void StudioScript::addWorkerTechBall(bool isFreelance, int id) {
  if (!placeOk(id, "PlusTexnolAct")) return;
  Save& sv = SV();
  const float delay = ball(0, id, "+1");
  if (isFreelance)
    sv.takenFreelanceJob.techLeft -= 1;
  else
    sv.CreatGame.techBalls += 1;
  if (auto* m = WorkPanel::get()) {
    m->techCounterLater(isFreelance, delay);
    Engine::instance().audio.play(sound::kBall);
  }
}

void StudioScript::addWorkerDesignBall(bool isFreelance, int id) {
  if (!placeOk(id, "PlusDisainAct")) return;
  Save& sv = SV();
  const float delay = ball(1, id, "+1");
  if (isFreelance)
    sv.takenFreelanceJob.designLeft -= 1;
  else
    sv.CreatGame.designBalls += 1;
  if (auto* m = WorkPanel::get()) {
    m->designCounterLater(isFreelance, delay);
    Engine::instance().audio.play(sound::kBall);
  }
}

void StudioScript::addWorkerBugBall(int id) {
  if (!placeOk(id, "PlusBagAct")) return;
  const float delay = ball(2, id, "+1");
  SV().CreatGame.bugBalls += 1;
  if (auto* m = WorkPanel::get()) {
    m->bugsText(delay);
    Engine::instance().audio.play(sound::kBall);
  }
}

void StudioScript::removeWorkerBugBall(int id) {
  if (!placeOk(id, "MinusBagAct")) return;
  const float delay = ball(2, id, "-1");
  auto& cg = SV().CreatGame;
  cg.bugBalls = std::max(cg.bugBalls - 1, 0);
  if (auto* m = WorkPanel::get()) {
    m->bugsText(delay);
    Engine::instance().audio.play(sound::kBall);
  }
}

void StudioScript::mirrorBall(int kind, int slot, const std::string& text) {
  // The work panel calls this only while the studio view shows.
  if (kind < 0 || kind > 2 || slot < 0) return;
  auto& pool = kind == 0 ? techBallPoolGG : kind == 1 ? designBallPoolGG : bugBallPoolGG;
  Balls& b = pool[static_cast<std::size_t>(slot % kBallSlots)];
  b.PlayAnim();
  b.SetText(text);
}

}  // namespace pf

// The player's work force (every fixed step) and ball scheduler (every running frame).
#include <algorithm>

#include "engine/engine.h"
#include "player/player_stats.h"
#include "player/room_manager.h"
#include "production/frilance.h"
#include "production/mini_indi.h"
#include "production/work_panel.h"
#include "state/changes.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {

// Above this raw skill a ball counts double; drawn anew for every ball.
int doubleThreshold() { return Engine::instance().rng.Int(10, SV().isStudio ? 1099 : 399); }

// The chance in percent that the current phase calls for technology; UpdateBalls compares it with
// a draw from 0 to 100. Both indexes are clamped, so a stage or phase out of range uses the
// nearest table entry.
int technologyShare() {
  const auto& cg = SV().CreatGame;
  const int stage = std::clamp(cg.Stage, 1, 3);
  const int phase = std::clamp(static_cast<int>(cg.StageTimeInt), 0, 2);
  return ToolBox::gameTechFactor[stage - 1][phase];
}

}  // namespace

void PlayerStats::bindWork() {
  auto& loop = Engine::instance().loop;
  workForceToken_ = loop.onFixed(FixedSlot::WorkForce, [this](const Frame&) { WorkForce(); });
  ballsToken_ = loop.onFrame(FrameSlot::PlayerBalls, [this](const Frame&) { UpdateBalls(); });
}

void PlayerStats::WorkForce() {
  const Save& sv = SV();
  const float e = sv.energy;
  float skill = 1, speed = 1;  // energy 0 or less counts in full, like 25 and above
  // Low energy weakens skill more than speed: 15 leaves a quarter of the skill and half the speed,
  // 20 leaves half and three quarters, 25 leaves both whole.
  if (e > 0 && e <= 15)
    skill = 0.25f, speed = 0.5f;
  else if (e > 15 && e < 25)
    skill = 0.5f, speed = 0.75f;
  const float computer = RoomManager::get() ? RoomManager::get()->computerTerm() : 0.0f;
  const float p = sv.speedPlayer * speed * 0.5859375f / 1000.0f;
  // The result is a waiting time between balls, so smaller means faster. At full energy with tech
  // 400, speed 200 and no computer term, 2 - (0.140625 + 0.1171875) gives about 1.74.
  ps.techForce = 2.0f - (sv.playerTech * skill * 0.3515625f / 1000.0f + p + computer);
  ps.designForce = 2.0f - (sv.playerDesign * skill * 0.3515625f / 1000.0f + p + computer);
}

void PlayerStats::UpdateBalls() {
  if (ToolBox::pauseBool || !ToolBox::GameActive) return;
  auto* menu = WorkPanel::get();
  if (!menu) return;
  auto& e = Engine::instance();
  Save& sv = SV();
  const double now = e.loop.now();

  // A contract takes the whole frame and returns, so game balls wait until it is over.
  if (sv.isFreelance) {
    // Completion is checked after the staff's balls, in the freelance check of the frame.
    if (sv.takenFreelanceJob.techLeft > 0 && now >= freelanceTechDelta) {
      deltaUpdate = ps.techForce + e.rng.Real(-0.1f, 0.11f);
      freelanceTechDelta = now + deltaUpdate;
      // The timer has already moved on, so a draw of 0.5 or less loses this turn instead of
      // repeating it in the next frame.
      if (e.rng.Real(0, 2) > 0.5f)
        menu->addTechBall(true, sv.playerTech > static_cast<float>(doubleThreshold()));
    }
    if (sv.takenFreelanceJob.designLeft > 0 && now >= freelanceDesignDelta) {
      deltaUpdate = ps.designForce + e.rng.Real(-0.1f, 0.11f);
      freelanceDesignDelta = now + deltaUpdate;
      if (e.rng.Real(0, 2) > 0.5f)
        menu->addDesignBall(true, sv.playerDesign > static_cast<float>(doubleThreshold()));
    }
    return;
  }
  if (!sv.isGameInDevelopment) return;
  auto& cg = sv.CreatGame;
  // Stage is set when StageClose starts a stage. Stage 4 is left out because bugs are only removed
  // there, further down.
  if (Stage && cg.Stage != 4) {
    if (now >= gameTechDelta) {
      deltaUpdate = ps.techForce + e.rng.Real(-0.1f, 0.11f);
      gameTechDelta = now + deltaUpdate;
      const int k = technologyShare();
      // With a share of 70, a draw of 50 makes a technology ball. The design timer tests the
      // opposite side, so there 50 makes no design ball and a second draw decides whether a bug
      // appears.
      if (e.rng.Real(0, 100) < static_cast<float>(k)) {
        menu->addTechBall(false, sv.playerTech > static_cast<float>(doubleThreshold()));
        UpdateLVL();
      } else if (e.rng.Real(0, 100) < 30) {
        menu->addBugBall();
      }
    }
    if (now >= gameDesignDelta) {
      deltaUpdate = ps.designForce + e.rng.Real(-0.1f, 0.11f);
      gameDesignDelta = now + deltaUpdate;
      const int k = technologyShare();
      if (e.rng.Real(0, 100) >= static_cast<float>(k)) {
        menu->addDesignBall(false, sv.playerDesign > static_cast<float>(doubleThreshold()));
        UpdateLVL();
      } else if (e.rng.Real(0, 100) < 30) {
        menu->addBugBall();
      }
    }
  }
  if (cg.Stage == 4 && cg.bugBalls > 0) {
    removeBugBall();
    changes().tell(Change::DevelopmentCounts);
  }
}

void PlayerStats::removeBugBall() {
  auto& e = Engine::instance();
  const double now = e.loop.now();
  if (now < gameBugDelta) return;
  // Removal is paced by the technology force plus 0.5 to 1.5, so a force of 1.7 waits between 2.2
  // and 3.2. A draw of 0.5 or less below uses up the wait without removing a bug.
  deltaUpdate = ps.techForce + e.rng.Real(0.5f, 1.5f);
  gameBugDelta = now + deltaUpdate;
  if (e.rng.Real(0, 2.5f) > 0.5f)
    if (auto* menu = WorkPanel::get()) menu->removeBugBall();
}

}  // namespace pf

// The main screen's work balls: the ball operations with their experience and research points,
// the delayed counter refreshes and the work panel.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/engine.h"
#include "engine/media.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "production/concept_game.h"
#include "production/work_panel.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {

// Indexed by ball kind: 0 technology, 1 design, 2 bug. The pools and widget names in the
// constructor and the kinds passed to mirror use the same order.
constexpr const char* kClip[3] = {"TexnolBall", "DisainBall", "BagBall"};

// Experience and research points scale with the level: 1 below 20, 2 in the twenties, 3 above.
int levelFactor() { return std::clamp(SV().LVL / 10, 1, 3); }

// Steps round the pool, so the ball used longest ago is taken next: with 10 slots, 9 is followed
// by 0. An empty pool gives 0 instead of a division by zero.
void advance(int& cursor, std::size_t slots) {
  cursor = slots == 0 ? 0 : (cursor + 1) % static_cast<int>(slots);
}

// A double ball can take a contract counter from 1 to -1; the save keeps that value and the screen
// shows 0.
std::string clampedCount(int remaining) { return std::to_string(std::max(remaining, 0)); }

WorkPanel* g_work = nullptr;

}  // namespace

WorkPanel& WorkPanel::instance() {
  // Use this only where the panel must exist; the assert disappears in builds with NDEBUG. Callers
  // that can do without a panel use get and test for null.
  assert(g_work);
  return *g_work;
}
WorkPanel* WorkPanel::get() { return g_work; }

WorkPanel::~WorkPanel() {
  // The comparison matters when a newer panel has already taken the pointer: destroying the older
  // one must not clear it.
  if (g_work == this) g_work = nullptr;
}

WorkPanel::WorkPanel(const ui::Panel* root) {
  g_work = this;
  auto& clips = Engine::instance().clips;
  // The counter refreshes wait for the length of these clips, so a clip without a length gets 1;
  // otherwise the counter would change at once.
  for (const char* c : kClip)
    if (clips.length(c) == 0) clips.set(c, 1.0f);
  Parent.active = true;
  Parent.parent = root;
  std::vector<Balls*>* pools[3] = {&techBallPool, &designBallPool, &bugBallPool};
  static const char* names[3] = {"SharikPoolTexnol", "SharikPoolDisain", "SharikPoolBag"};
  for (int k = 0; k < 3; ++k) {
    auto& storage = ballPools_[k];
    storage.fill(kBallSlots);
    pools[k]->clear();
    for (int i = 0; i < kBallSlots; ++i) {
      // The storage keeps the balls and the public pool holds only plain pointers to them, so
      // ballPools_ must not be refilled while those pointers are in use.
      Balls* b = storage.take();
      b->clip = kClip[k];
      b->text.parent = &Parent;
      pools[k]->push_back(b);
      const std::string n = std::string(names[k]) + "[" + std::to_string(i) + "]";
      table_.widget(n, b->text).widget(n + ".anim", b->anim);
    }
  }
  for (ui::Widget* w :
       {static_cast<ui::Widget*>(&NameWork), static_cast<ui::Widget*>(&InfWork),
        static_cast<ui::Widget*>(&StatBarTime), static_cast<ui::Widget*>(&ScoreBarTE),
        static_cast<ui::Widget*>(&techBar), static_cast<ui::Widget*>(&designBar)})
    w->parent = root;
  bugGB.parent = root;
  bugGB.active = true;
  // The bug counter hangs under its own group, so StartWork and StartCreat hide or show it by
  // switching bugGB.
  bugBar.parent = &bugGB;
  StatBarTime.fill = 0;
  PanelStatsSharAnim.bools["Work"] = false;
  table_.widget("Parent", Parent)
      .widget("NameWork", NameWork)
      .widget("InfWork", InfWork)
      .widget("StatBarTime", StatBarTime)
      .widget("ScoreBarTE", ScoreBarTE)
      .widget("SharPanelTexnol", techBar)
      .widget("SharPanelDisain", designBar)
      .widget("SharPanelBag", bugBar)
      .widget("BagGB", bugGB)
      .widget("PanelStatsSharAnim", PanelStatsSharAnim)
      .widget("TexnolBallStats", techBallStats)
      .widget("DisainBallStats", designBallStats)
      .widget("BagBallStats", bugBallStats)
      .field("NumT", NumT)
      .field("NumD", NumD)
      .field("NumB", NumB);
  // The catalog receives the address of table_, so the panel has to stay in one place while it is
  // registered.
  catalogToken_ = Engine::instance().catalog.add("MenuManager", &table_);
}

// ---- the work panel ------------------------------------------------------------------------

void WorkPanel::Animators(bool state) { PanelStatsSharAnim.bools["Work"] = state; }

void WorkPanel::StartWork() {
  const Save& sv = SV();
  const Lang& l = L();
  Animators(true);
  NameWork.text = textAt(l.freelanceClients, sv.takenFreelanceJob.client);
  InfWork.text = l.contract;
  // The label is set by hand here because updateProgressBar(true) changes only the fill; for a
  // game it writes the label as well.
  ScoreBarTE.text = l.time;
  updateProgressBar(true);
  techBar.text = clampedCount(sv.takenFreelanceJob.techLeft);
  designBar.text = clampedCount(sv.takenFreelanceJob.designLeft);
  bugBar.text.clear();
  // A contract counts no bugs, so the group is hidden; StartCreat switches it on again.
  bugGB.active = false;
  checkCreatButton();
}

void WorkPanel::StartCreat() {
  const Save& sv = SV();
  Animators(true);
  NameWork.text = sv.GameConcept.nameGame;
  InfWork.text = ConceptGame::genreName(sv.GameConcept.genreId) + "/" +
                 ConceptGame::themeName(sv.GameConcept.themeId);
  updateProgressBar(false);
  techBar.text = std::to_string(sv.CreatGame.techBalls);
  designBar.text = std::to_string(sv.CreatGame.designBalls);
  bugBar.text = std::to_string(sv.CreatGame.bugBalls);
  bugGB.active = true;
  checkCreatButton();
}

void WorkPanel::updateProgressBar(bool isFreelance) {
  const Save& sv = SV();
  // Before a job or stage has a length, whole is 0 and the bar stays empty instead of dividing by
  // zero.
  auto share = [](float part, float whole) {
    return whole > 0 ? std::clamp(part / whole, 0.0f, 1.0f) : 0.0f;
  };
  if (isFreelance) {
    StatBarTime.fill = share(sv.takenFreelanceJob.timeWork, sv.takenFreelanceJob.allTimeWork);
    return;
  }
  const auto& cg = sv.CreatGame;
  // TimeStage counts what is left, so it is subtracted first: 45 left of 60 fills the bar to 0.25.
  // For a contract the time value is used directly.
  StatBarTime.fill = share(cg.TimeStageAll - cg.TimeStage, cg.TimeStageAll);
  const Lang& l = L();
  if (cg.Stage >= 1 && cg.Stage <= 3) {
    const auto& stages = l.GameStage;
    const auto at = static_cast<std::size_t>(cg.Stage - 1);
    // Within a stage the label names the running phase, chosen by StageTimeInt from the same texts
    // the setup screen puts beside the sliders. A missing stage entry gives an empty label.
    ScoreBarTE.text = at < stages.size()
                          ? textAt(stages[at].string3, static_cast<int>(cg.StageTimeInt))
                          : std::string();
  } else if (cg.Stage == 4) {
    ScoreBarTE.text = l.Debug;
  } else {
    ScoreBarTE.text = l.concept_;
  }
}

// ---- ball operations -----------------------------------------------------------------------

void WorkPanel::addTechBall(bool isFreelance, bool isDouble) {
  plusWorkBall(0, isFreelance, isDouble);
}

void WorkPanel::addDesignBall(bool isFreelance, bool isDouble) {
  plusWorkBall(1, isFreelance, isDouble);
}

// A technology (kind 0) or design (kind 1) ball: experience and research points, then the ball
// itself, the points it adds to the contract or the game, and the delayed counter refresh.
void WorkPanel::plusWorkBall(int kind, bool isFreelance, bool isDouble) {
  auto& e = Engine::instance();
  Save& sv = SV();
  const int f = levelFactor();
  // At level 25 the factor is 2, so a draw of 7 adds 14 experience and the ball brings 2 research
  // points. A double ball earns no more of either.
  sv.LVLscore += e.rng.Int(5, 14) * f;
  sv.researchPoints += f;
  if (auto* ps = PlayerStats::get()) ps->UpdateLVL();
  auto& pool = kind == 0 ? techBallPool : designBallPool;
  // A reference to the member cursor, so the advance at the end moves NumT or NumD itself.
  int& slot = kind == 0 ? NumT : NumD;
  if (pool.empty()) return;
  Balls& ball = *pool[static_cast<std::size_t>(slot)];
  const int n = isDouble ? 2 : 1;
  ball.PlayAnim();
  ball.SetText("+" + std::to_string(n));
  mirror(kind, slot, ball.text.text);
  if (isFreelance) {
    (kind == 0 ? sv.takenFreelanceJob.techLeft : sv.takenFreelanceJob.designLeft) -= n;
    sv.takenFreelanceJob.MGDelay -= 1;  // a double ball is still one ball
    // The test is for exactly 0, so the news goes out once when the countdown arrives there and
    // not for later balls, which take it below.
    if (sv.takenFreelanceJob.MGDelay == 0)
      PushSent::instance().SetNews(NewsKind::MiniGame, "", "", 0, 0, 2, 0);
  } else {
    (kind == 0 ? sv.CreatGame.techBalls : sv.CreatGame.designBalls) += n;
  }
  // The save already holds the new number; only the text on the screen waits for the ball to land.
  const float delay = ball.GetAnimLength(kClip[kind]);
  if (kind == 0)
    techCounterLater(isFreelance, delay);
  else
    designCounterLater(isFreelance, delay);
  Engine::instance().audio.play(sound::kBall);
  advance(slot, pool.size());
}

void WorkPanel::addBugBall() {
  Save& sv = SV();
  if (bugBallPool.empty()) return;
  // Added and removed bugs share one pool and one cursor, so a "-1" ball doesn't restart the "+1"
  // ball shown just before it unless the pool has gone round.
  Balls& ball = *bugBallPool[static_cast<std::size_t>(NumB)];
  ball.PlayAnim();
  ball.SetText("+1");
  // Has to run before advance, so that the studio figure moves the ball with the same slot number.
  mirror(2, NumB, ball.text.text);
  if (auto* ps = PlayerStats::get()) ps->AnimPlayer();
  sv.CreatGame.bugBalls += 1;
  bugsText(ball.GetAnimLength(kClip[2]));
  Engine::instance().audio.play(sound::kBall);
  advance(NumB, bugBallPool.size());
}

void WorkPanel::removeBugBall() {
  Save& sv = SV();
  if (bugBallPool.empty()) return;
  Balls& ball = *bugBallPool[static_cast<std::size_t>(NumB)];
  ball.PlayAnim();
  ball.SetText("-1");
  mirror(2, NumB, ball.text.text);
  if (auto* ps = PlayerStats::get()) ps->AnimPlayer();
  // The count stops at 0, so a removal too many can't make it negative.
  sv.CreatGame.bugBalls = std::max(sv.CreatGame.bugBalls - 1, 0);
  // Fixing a bug brings research points but, unlike a work ball, no experience.
  sv.researchPoints += levelFactor();
  bugsText(ball.GetAnimLength(kClip[2]));
  Engine::instance().audio.play(sound::kBall);
  advance(NumB, bugBallPool.size());
}

// ---- delayed refreshes: the counter changes when the ball's animation ends --------------------

void WorkPanel::techCounterLater(bool isFreelance, float delay) {
  // The total is read when the timer fires, not when the ball starts, so with several balls in
  // flight the first refresh already shows them all. isFreelance is fixed at the start and decides
  // which counter is read. The lambda holds a bare this, so the panel must outlive a pending
  // refresh.
  Engine::instance().loop.after(
      delay,
      [this, isFreelance] {
        techBallStats.trigger("Ball");
        const Save& sv = SV();
        techBar.text = isFreelance ? clampedCount(sv.takenFreelanceJob.techLeft)
                                   : std::to_string(sv.CreatGame.techBalls);
      },
      &ballRoutines_);
}

void WorkPanel::designCounterLater(bool isFreelance, float delay) {
  Engine::instance().loop.after(
      delay,
      [this, isFreelance] {
        designBallStats.trigger("Ball");
        const Save& sv = SV();
        designBar.text = isFreelance ? clampedCount(sv.takenFreelanceJob.designLeft)
                                     : std::to_string(sv.CreatGame.designBalls);
      },
      &ballRoutines_);
}

void WorkPanel::bugsText(float delay) {
  Engine::instance().loop.after(
      delay,
      [this] {
        bugBallStats.trigger("Ball");
        bugBar.text = std::to_string(SV().CreatGame.bugBalls);
        // Checked here rather than in removeBugBall, so the button follows the counter the player
        // sees.
        checkCreatButton();  // the last bug gone: the game can be released
      },
      &ballRoutines_);
}

// The studio's own figure shows the same balls while the studio view is on.
void WorkPanel::mirror(int kind, int slot, const std::string& text) {
  if (hooks.studioViewShown()) hooks.studioMirrorBall(kind, slot, text);
}

}  // namespace pf

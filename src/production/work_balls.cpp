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

constexpr const char* kClip[3] = {"TexnolBall", "DisainBall", "BagBall"};

// Experience and research points scale with the level: 1 below 20, 2 in the twenties, 3 above.
int levelFactor() { return std::clamp(SV().LVL / 10, 1, 3); }

void advance(int& cursor, std::size_t slots) {
  cursor = slots == 0 ? 0 : (cursor + 1) % static_cast<int>(slots);
}

std::string clampedCount(int remaining) { return std::to_string(std::max(remaining, 0)); }

WorkPanel* g_work = nullptr;

}  // namespace

WorkPanel& WorkPanel::instance() {
  assert(g_work);
  return *g_work;
}
WorkPanel* WorkPanel::get() { return g_work; }

WorkPanel::~WorkPanel() {
  if (g_work == this) g_work = nullptr;
}

WorkPanel::WorkPanel(const ui::Panel* root) {
  g_work = this;
  auto& clips = Engine::instance().clips;
  for (const char* c : kClip)
    if (clips.length(c) == 0) clips.set(c, 1.0f);
  Parent.active = true;
  Parent.parent = root;
  std::vector<Balls*>* pools[3] = {&SharikPoolTexnol, &SharikPoolDisain, &SharikPoolBag};
  static const char* names[3] = {"SharikPoolTexnol", "SharikPoolDisain", "SharikPoolBag"};
  for (int k = 0; k < 3; ++k) {
    auto& storage = ballPools_[k];
    storage.fill(kBallSlots);
    pools[k]->clear();
    for (int i = 0; i < kBallSlots; ++i) {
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
        static_cast<ui::Widget*>(&SharPanelTexnol), static_cast<ui::Widget*>(&SharPanelDisain)})
    w->parent = root;
  BagGB.parent = root;
  BagGB.active = true;
  SharPanelBag.parent = &BagGB;
  StatBarTime.fill = 0;
  PanelStatsSharAnim.bools["Work"] = false;
  table_.widget("Parent", Parent)
      .widget("NameWork", NameWork)
      .widget("InfWork", InfWork)
      .widget("StatBarTime", StatBarTime)
      .widget("ScoreBarTE", ScoreBarTE)
      .widget("SharPanelTexnol", SharPanelTexnol)
      .widget("SharPanelDisain", SharPanelDisain)
      .widget("SharPanelBag", SharPanelBag)
      .widget("BagGB", BagGB)
      .widget("PanelStatsSharAnim", PanelStatsSharAnim)
      .widget("TexnolBallStats", TexnolBallStats)
      .widget("DisainBallStats", DisainBallStats)
      .widget("BagBallStats", BagBallStats)
      .field("NumT", NumT)
      .field("NumD", NumD)
      .field("NumB", NumB);
  catalogToken_ = Engine::instance().catalog.add("MenuManager", &table_);
}

// ---- the work panel ------------------------------------------------------------------------

void WorkPanel::Animators(bool state) { PanelStatsSharAnim.bools["Work"] = state; }

void WorkPanel::StartWork() {
  const Save& sv = SV();
  const Lang& l = L();
  Animators(true);
  NameWork.text = textAt(l.IzdatelFrilance, sv.selectFrilanceWork.izdatel);
  InfWork.text = l.contract;
  ScoreBarTE.text = l.time;
  UpdateParametrPanelShar(true);
  SharPanelTexnol.text = clampedCount(sv.selectFrilanceWork.texnolShar);
  SharPanelDisain.text = clampedCount(sv.selectFrilanceWork.disainShar);
  SharPanelBag.text.clear();
  BagGB.active = false;
  checkCreatButton();
}

void WorkPanel::StartCreat() {
  const Save& sv = SV();
  Animators(true);
  NameWork.text = sv.GameConcept.nameGame;
  InfWork.text = ConceptGame::GetNameShanr(sv.GameConcept.idShanr) + "/" +
                 ConceptGame::GetNameTematika(sv.GameConcept.idTematic);
  UpdateParametrPanelShar(false);
  SharPanelTexnol.text = std::to_string(sv.CreatGame.TexnolBall);
  SharPanelDisain.text = std::to_string(sv.CreatGame.DisainBall);
  SharPanelBag.text = std::to_string(sv.CreatGame.BagBall);
  BagGB.active = true;
  checkCreatButton();
}

void WorkPanel::UpdateParametrPanelShar(bool isFrillance) {
  const Save& sv = SV();
  auto share = [](float part, float whole) {
    return whole > 0 ? std::clamp(part / whole, 0.0f, 1.0f) : 0.0f;
  };
  if (isFrillance) {
    StatBarTime.fill = share(sv.selectFrilanceWork.timeWork, sv.selectFrilanceWork.allTimeWork);
    return;
  }
  const auto& cg = sv.CreatGame;
  StatBarTime.fill = share(cg.TimeStageAll - cg.TimeStage, cg.TimeStageAll);
  const Lang& l = L();
  if (cg.Stage >= 1 && cg.Stage <= 3) {
    const auto& stages = l.GameStage;
    const auto at = static_cast<std::size_t>(cg.Stage - 1);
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

void WorkPanel::PlusTexnol(bool isFrillance, bool isDouble) {
  plusWorkBall(0, isFrillance, isDouble);
}

void WorkPanel::PlusDisain(bool isFrillance, bool isDouble) {
  plusWorkBall(1, isFrillance, isDouble);
}

// A technology (kind 0) or design (kind 1) ball: experience and research points, then the ball
// itself, the points it adds to the contract or the game, and the delayed counter refresh.
void WorkPanel::plusWorkBall(int kind, bool isFrillance, bool isDouble) {
  auto& e = Engine::instance();
  Save& sv = SV();
  const int f = levelFactor();
  sv.LVLscore += e.rng.Int(5, 14) * f;
  sv.sience += f;
  if (auto* ps = PlayerStats::get()) ps->UpdateLVL();
  auto& pool = kind == 0 ? SharikPoolTexnol : SharikPoolDisain;
  int& slot = kind == 0 ? NumT : NumD;
  if (pool.empty()) return;
  Balls& ball = *pool[static_cast<std::size_t>(slot)];
  const int n = isDouble ? 2 : 1;
  ball.PlayAnim();
  ball.SetText("+" + std::to_string(n));
  mirror(kind, slot, ball.text.text);
  if (isFrillance) {
    (kind == 0 ? sv.selectFrilanceWork.texnolShar : sv.selectFrilanceWork.disainShar) -= n;
    sv.selectFrilanceWork.MGDelay -= 1;  // a double ball is still one ball
    if (sv.selectFrilanceWork.MGDelay == 0)
      PushSent::instance().SetNews(NewsKind::MiniGame, "", "", 0, 0, 2, 0);
  } else {
    (kind == 0 ? sv.CreatGame.TexnolBall : sv.CreatGame.DisainBall) += n;
  }
  const float delay = ball.GetAnimLength(kClip[kind]);
  if (kind == 0)
    PlusTexnoTE(isFrillance, delay);
  else
    PlusDisainTE(isFrillance, delay);
  Engine::instance().audio.play(sound::kBall);
  advance(slot, pool.size());
}

void WorkPanel::PlusBag() {
  Save& sv = SV();
  if (SharikPoolBag.empty()) return;
  Balls& ball = *SharikPoolBag[static_cast<std::size_t>(NumB)];
  ball.PlayAnim();
  ball.SetText("+1");
  mirror(2, NumB, ball.text.text);
  if (auto* ps = PlayerStats::get()) ps->AnimPlayer();
  sv.CreatGame.BagBall += 1;
  BagTE(ball.GetAnimLength(kClip[2]));
  Engine::instance().audio.play(sound::kBall);
  advance(NumB, SharikPoolBag.size());
}

void WorkPanel::MinusBag() {
  Save& sv = SV();
  if (SharikPoolBag.empty()) return;
  Balls& ball = *SharikPoolBag[static_cast<std::size_t>(NumB)];
  ball.PlayAnim();
  ball.SetText("-1");
  mirror(2, NumB, ball.text.text);
  if (auto* ps = PlayerStats::get()) ps->AnimPlayer();
  sv.CreatGame.BagBall = std::max(sv.CreatGame.BagBall - 1, 0);
  sv.sience += levelFactor();
  BagTE(ball.GetAnimLength(kClip[2]));
  Engine::instance().audio.play(sound::kBall);
  advance(NumB, SharikPoolBag.size());
}

// ---- delayed refreshes: the counter changes when the ball's animation ends --------------------

void WorkPanel::PlusTexnoTE(bool isFrillance, float delay) {
  Engine::instance().loop.after(
      delay,
      [this, isFrillance] {
        TexnolBallStats.trigger("Ball");
        const Save& sv = SV();
        SharPanelTexnol.text = isFrillance ? clampedCount(sv.selectFrilanceWork.texnolShar)
                                           : std::to_string(sv.CreatGame.TexnolBall);
      },
      &ballRoutines_);
}

void WorkPanel::PlusDisainTE(bool isFrillance, float delay) {
  Engine::instance().loop.after(
      delay,
      [this, isFrillance] {
        DisainBallStats.trigger("Ball");
        const Save& sv = SV();
        SharPanelDisain.text = isFrillance ? clampedCount(sv.selectFrilanceWork.disainShar)
                                           : std::to_string(sv.CreatGame.DisainBall);
      },
      &ballRoutines_);
}

void WorkPanel::BagTE(float delay) {
  Engine::instance().loop.after(
      delay,
      [this] {
        BagBallStats.trigger("Ball");
        SharPanelBag.text = std::to_string(SV().CreatGame.BagBall);
        checkCreatButton();  // the last bug gone: the game can be released
      },
      &ballRoutines_);
}

// The studio's own figure shows the same balls while the studio view is on.
void WorkPanel::mirror(int kind, int slot, const std::string& text) {
  if (Hooks::check(hooks.studioViewShown, "studioViewShown")())
    Hooks::check(hooks.studioMirrorBall, "studioMirrorBall")(kind, slot, text);
}

}  // namespace pf

#include "production/frilance.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "production/work_panel.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {
Frilance* g_frilance = nullptr;

// How many balls the player's present speed makes in `seconds`: one try per interval, each
// worth a ball three times in four.
int expectedBalls(float interval, float seconds) {
  auto& rng = Engine::instance().rng;
  interval = std::max(interval, 0.5f);  // the smallest interval skills and computer can give
  int balls = 0;
  for (float sum = 0; sum <= seconds; sum += interval)
    if (rng.Real(0, 2) > 0.5f) ++balls;
  return balls;
}

int lastIndex(std::size_t size) { return size == 0 ? 0 : static_cast<int>(size) - 1; }
}  // namespace

Frilance& Frilance::instance() {
  assert(g_frilance);
  return *g_frilance;
}
Frilance* Frilance::get() { return g_frilance; }

Frilance::Frilance(const ui::Panel* jobs) {
  g_frilance = this;
  auto& e = Engine::instance();
  for (int i = 0; i < kSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    workFrilance[s].parent = delayFrilance[s].parent = jobs;
    for (auto* t : {&IzdatelTE[s], &WorkInf1TE[s], &WorkInf2TE[s], &SrokTE[s], &SharTexnolTE[s],
                    &SharDisianTE[s], &MoneyTE[s]})
      t->parent = &workFrilance[s];
    JobSelectButton[s].parent = WaitButton[s].parent = IzdatelImg[s].parent = &workFrilance[s];
    delayWork[s].parent = &delayFrilance[s];
    JobSelectButton[s].op = "Frilance.SelectFrilance";
    JobSelectButton[s].args = {std::to_string(i)};
    WaitButton[s].set = "job_button";
    IzdatelImg[s].set = "client";
    const std::string n = "[" + std::to_string(i) + "]";
    table_.widget("workFrilance" + n, workFrilance[s])
        .widget("delayFrilance" + n, delayFrilance[s])
        .widget("IzdatelTE" + n, IzdatelTE[s])
        .widget("WorkInf1TE" + n, WorkInf1TE[s])
        .widget("WorkInf2TE" + n, WorkInf2TE[s])
        .widget("SrokTE" + n, SrokTE[s])
        .widget("SharTexnolTE" + n, SharTexnolTE[s])
        .widget("SharDisianTE" + n, SharDisianTE[s])
        .widget("MoneyTE" + n, MoneyTE[s])
        .widget("delayWork" + n, delayWork[s])
        .widget("JobSelectButton" + n, JobSelectButton[s])
        .widget("WaitButton" + n, WaitButton[s])
        .widget("IzdatelImg" + n, IzdatelImg[s]);
  }
  opsToken_ =
      OpsScope(e.ops).add("Frilance.SelectFrilance", [this](int n) { SelectFrilance(n); }).done();
  catalogToken_ = e.catalog.add("Frilance", &table_);
  checkToken_ = e.loop.onFrame(FrameSlot::FreelanceCheck, [this](const Frame&) {
    if (ToolBox::GameActive && !ToolBox::pauseBool && SV().isFreelance) EndFrilance();
  });
}

Frilance::~Frilance() {
  if (g_frilance == this) g_frilance = nullptr;
}

// ---- offers --------------------------------------------------------------------------------

void Frilance::CreatFrilance(int id) {
  Save& sv = SV();
  if (id < 0 || id >= static_cast<int>(sv.frilanceWork.size())) return;
  auto& rng = Engine::instance().rng;
  const Lang& l = L();
  FrilanceWork& w = sv.frilanceWork[static_cast<std::size_t>(id)];
  w.izdatel = rng.Int(0, lastIndex(l.IzdatelFrilance.size()));
  w.idWork = rng.Int(0, lastIndex(l.JobsFrilance.size()));
  const int days = rng.Int(2, 14);
  w.timeWork = w.allTimeWork = 5.0f * static_cast<float>(days);
  w.reloadTime = static_cast<int>(1.5 * days);

  auto& stats = PlayerStats::instance();
  if (stats.ps.TexnolForce <= 0 || stats.ps.DisainForce <= 0)
    stats.WorkForce();  // before the first fixed step
  int texnol = expectedBalls(stats.ps.TexnolForce, w.timeWork);
  int disain = expectedBalls(stats.ps.DisainForce, w.timeWork);
  if (sv.isStudio) {
    int m = 1;
    for (const auto& worker : sv.Studio.ListWorker) m += worker.inPlace ? 1 : 0;
    texnol *= m, disain *= m;
  }
  if (rng.Int(0, 1) == 0) {
    texnol = rng.Int(texnol / 3, texnol);
    disain = rng.Int(disain / 3, disain);
  }
  w.texnolShar = texnol;
  w.disainShar = disain;
  w.moneyWork = rng.Int(50, 74) * (texnol + disain);
  w.ready = false;
}

void Frilance::UpdateFrilance() {
  Save& sv = SV();
  const bool jobsOpen = WorkPanel::instance().jobsPanelOpen();
  for (int i = 0; i < kSlots && i < static_cast<int>(sv.frilanceWork.size()); ++i) {
    FrilanceWork& w = sv.frilanceWork[static_cast<std::size_t>(i)];
    if (w.delayWork > 0)
      w.delayWork -= 1;
    else if (w.ready)
      CreatFrilance(i);
    if (jobsOpen || w.ready) continue;  // offers do not vanish while the player reads them
    if (w.reloadTime > 0)
      w.reloadTime -= 1;
    else if (w.reloadTime == 0)
      CreatFrilance(i);
  }
  ViewFrilance();
}

void Frilance::ViewFrilance() {
  const Save& sv = SV();
  const Lang& l = L();
  const bool busy = sv.isFreelance || sv.isGameCreate;
  for (int i = 0; i < kSlots && i < static_cast<int>(sv.frilanceWork.size()); ++i) {
    const auto s = static_cast<std::size_t>(i);
    const FrilanceWork& w = sv.frilanceWork[s];
    if (w.ready) {
      workFrilance[s].active = false;
      delayFrilance[s].active = true;
      delayWork[s].text =
          fillIn(l.Messages.Work.NextJobIn, {{"days", std::to_string(w.delayWork + 1)}});
      continue;
    }
    workFrilance[s].active = true;
    delayFrilance[s].active = false;
    IzdatelTE[s].text = textAt(l.IzdatelFrilance, w.izdatel);
    IzdatelImg[s].sprite = w.izdatel;
    const bool hasJob = w.idWork >= 0 && w.idWork < static_cast<int>(l.JobsFrilance.size());
    const Texts none;
    const Texts& lines = hasJob ? l.JobsFrilance[static_cast<std::size_t>(w.idWork)].string2 : none;
    WorkInf1TE[s].text = textAt(lines, 0);
    WorkInf2TE[s].text = textAt(lines, 1);
    SrokTE[s].text = fillIn(l.Messages.Work.Deadline,
                            {{"days", std::to_string(static_cast<int>(w.timeWork / 5.0f))}});
    SharTexnolTE[s].text = std::to_string(w.texnolShar);
    SharDisianTE[s].text = std::to_string(w.disainShar);
    MoneyTE[s].text = std::to_string(w.moneyWork);
    JobSelectButton[s].interactable = !busy;
    WaitButton[s].sprite = ChangerSprite[busy ? 1 : 0];
  }
}

// ---- the running contract ------------------------------------------------------------------

void Frilance::SelectFrilance(int Number) {
  Save& sv = SV();
  if (Number < 0 || Number >= static_cast<int>(sv.frilanceWork.size())) return;
  FrilanceWork& slot = sv.frilanceWork[static_cast<std::size_t>(Number)];
  // The take button is dead while work runs or the slot waits; the registry obeys the same rule.
  if (sv.isFreelance || sv.isGameCreate || slot.ready) return;
  auto& rng = Engine::instance().rng;
  sv.selectFrilanceWork = FrilanceWork::fromOffer(slot);
  WorkPanel::instance().closeJobsPanel();
  sv.isFreelance = true;
  slot.delayWork = rng.Int(7, 24);
  slot.ready = true;
  FrilanceWork& c = sv.selectFrilanceWork;
  const int total = c.texnolShar + c.disainShar;
  // chosen: a contract of 5 balls or fewer gets no mini-game: its counter starts above its
  // number of balls, so it never reaches 0; a job that short has no room for an interruption.
  c.MGDelay = total > 5 ? rng.Int(5, total - 1) : total + 1;
  if (auto* m = WorkPanel::get()) m->StartWork();
  ViewFrilance();
}

void Frilance::EndFrilance() {
  Save& sv = SV();
  const FrilanceWork& c = sv.selectFrilanceWork;
  auto& stats = PlayerStats::instance();
  if (c.timeWork >= 0 && c.texnolShar <= 0 && c.disainShar <= 0) {
    const int price = c.moneyWork;
    stats.ChangeMoney(false, price);
    PushSent::instance().SetSMS("CodeHunter", L().Messages.Work.Paid,
                                "<color=#30B454>+" + std::to_string(price) + "</color>", 0, 5.0f);
    sv.statsPlayer.moneyFrillance += price;
    EndFrillanceNULL();
  } else if (c.timeWork < 0) {
    const std::int64_t penalty =
        static_cast<std::int64_t>(c.moneyWork) * kPenaltyPercent / 100;  // truncated
    stats.ChangeMoney(true, penalty);
    PushSent::instance().SetSMS("CodeHunter", L().Messages.Work.Penalty,
                                "<color=#C93131>-" + std::to_string(penalty) + "</color>", 0, 5.0f);
    EndFrillanceNULL();
  }
}

void Frilance::EndFrillanceNULL() {
  auto* m = WorkPanel::get();
  if (m) m->Animators(false);
  SV().isFreelance = false;
  ViewFrilance();
  if (m) m->checkCreatButton();
}

}  // namespace pf

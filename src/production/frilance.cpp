/*
 * Fills the freelance slots with offers, redraws their cards, and carries one taken contract
 * through to payment or penalty. newFreelanceOffer sizes an offer by the player's speed,
 * freelanceDay ages it, and takeFreelanceJob copies it into sv.takenFreelanceJob while its slot
 * starts to wait. From then on the per-frame check calls finishFreelanceJob until the copy is
 * worked off or out of time. The lasting state is in the save and the widgets show only what
 * viewFreelance last wrote, so a change to a slot or to sv.isFreelance needs that call after it.
 */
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
// A plain pointer to the live object, not its owner. get() may return null, while instance()
// asserts that the object exists.
Frilance* g_freelance = nullptr;

// How many balls the player's present speed makes in `seconds`: one try per interval, each
// worth a ball three times in four.
int expectedBalls(float interval, float seconds) {
  auto& rng = Engine::instance().rng;
  interval = std::max(interval, 0.5f);  // the smallest interval skills and computer can give
  int balls = 0;
  // The try at second 0 counts too: an interval of 2 over 10 seconds gives 6 tries, at 0, 2, 4, 6,
  // 8 and 10. Without the lower limit above, an interval of 0 would never let the sum grow.
  for (float sum = 0; sum <= seconds; sum += interval)
    if (rng.Real(0, 2) > 0.5f) ++balls;
  return balls;
}

// An empty list gives 0 instead of -1, which keeps the random range in order. That 0 is then no
// valid index, so whoever reads the list must still check it.
int lastIndex(std::size_t size) { return size == 0 ? 0 : static_cast<int>(size) - 1; }
}  // namespace

Frilance& Frilance::instance() {
  assert(g_freelance);
  return *g_freelance;
}
Frilance* Frilance::get() { return g_freelance; }

// The widgets point at their parent cards and the catalog is given the address of table_, so the
// object must stay where it was built.
Frilance::Frilance(const ui::Panel* jobs) {
  g_freelance = this;
  auto& e = Engine::instance();
  for (int i = 0; i < kSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    offerCards[s].parent = waitingCards[s].parent = jobs;
    for (auto* t : {&clientText[s], &WorkInf1TE[s], &WorkInf2TE[s], &SrokTE[s], &techShareText[s],
                    &designShareText[s], &MoneyTE[s]})
      t->parent = &offerCards[s];
    JobSelectButton[s].parent = WaitButton[s].parent = clientImage[s].parent = &offerCards[s];
    delayWork[s].parent = &waitingCards[s];
    JobSelectButton[s].op = "Frilance.SelectFrilance";
    JobSelectButton[s].args = {std::to_string(i)};
    WaitButton[s].set = "job_button";
    clientImage[s].set = "client";
    const std::string n = "[" + std::to_string(i) + "]";
    table_.widget("workFrilance" + n, offerCards[s])
        .widget("delayFrilance" + n, waitingCards[s])
        .widget("IzdatelTE" + n, clientText[s])
        .widget("WorkInf1TE" + n, WorkInf1TE[s])
        .widget("WorkInf2TE" + n, WorkInf2TE[s])
        .widget("SrokTE" + n, SrokTE[s])
        .widget("SharTexnolTE" + n, techShareText[s])
        .widget("SharDisianTE" + n, designShareText[s])
        .widget("MoneyTE" + n, MoneyTE[s])
        .widget("delayWork" + n, delayWork[s])
        .widget("JobSelectButton" + n, JobSelectButton[s])
        .widget("WaitButton" + n, WaitButton[s])
        .widget("IzdatelImg" + n, clientImage[s]);
  }
  opsToken_ =
      OpsScope(e.ops).add("Frilance.SelectFrilance", [this](int n) { takeFreelanceJob(n); }).done();
  catalogToken_ = e.catalog.add("Frilance", &table_);
  // finishFreelanceJob clears isFreelance when it settles a contract, which stops this check, so a
  // contract is paid or penalised once.
  checkToken_ = e.loop.onFrame(FrameSlot::FreelanceCheck, [this](const Frame&) {
    if (ToolBox::GameActive && !ToolBox::pauseBool && SV().isFreelance) finishFreelanceJob();
  });
}

Frilance::~Frilance() {
  // If a newer object has already registered itself, its pointer is left alone.
  if (g_freelance == this) g_freelance = nullptr;
}

// ---- offers --------------------------------------------------------------------------------

void Frilance::newFreelanceOffer(int id) {
  Save& sv = SV();
  if (id < 0 || id >= static_cast<int>(sv.freelanceJobs.size())) return;
  auto& rng = Engine::instance().rng;
  const Lang& l = L();
  FreelanceJob& w = sv.freelanceJobs[static_cast<std::size_t>(id)];
  w.client = rng.Int(0, lastIndex(l.freelanceClients.size()));
  w.idWork = rng.Int(0, lastIndex(l.freelanceJobTexts.size()));
  const int days = rng.Int(2, 14);
  // A day counts as 5 units of work time. For 3 days the job gets 15 units, and reloadTime becomes
  // 4 (4.5 truncated), the days the offer stays open.
  w.timeWork = w.allTimeWork = 5.0f * static_cast<float>(days);
  w.reloadTime = static_cast<int>(1.5 * days);

  auto& stats = PlayerStats::instance();
  // The forces are intervals, so smaller means faster. Left at 0 they would be raised to 0.5 in
  // expectedBalls and size the offer for the fastest possible player.
  if (stats.ps.techForce <= 0 || stats.ps.designForce <= 0)
    stats.WorkForce();  // before the first fixed step
  int tech = expectedBalls(stats.ps.techForce, w.timeWork);
  int design = expectedBalls(stats.ps.designForce, w.timeWork);
  if (sv.isStudio) {
    // The player counts as one and each worker in place as one more: with two in place, an
    // estimate of 12 balls becomes 36.
    int m = 1;
    for (const auto& worker : sv.Studio.ListWorker) m += worker.inPlace ? 1 : 0;
    tech *= m, design *= m;
  }
  // About half the offers are made easier: 30 balls become anything from 10 to 30, drawn
  // separately for technology and design. The deadline stays as it was.
  if (rng.Int(0, 1) == 0) {
    tech = rng.Int(tech / 3, tech);
    design = rng.Int(design / 3, design);
  }
  w.techLeft = tech;
  w.designLeft = design;
  // Priced after the cut, so the pay follows the balls really asked for: 20 and 10 balls pay 1500
  // to 2220.
  w.moneyWork = rng.Int(50, 74) * (tech + design);
  w.ready = false;
}

void Frilance::freelanceDay() {
  Save& sv = SV();
  const bool jobsOpen = WorkPanel::instance().jobsPanelOpen();
  for (int i = 0; i < kSlots && i < static_cast<int>(sv.freelanceJobs.size()); ++i) {
    FreelanceJob& w = sv.freelanceJobs[static_cast<std::size_t>(i)];
    // A wait of 7 is counted down on seven days and the eighth brings the new offer, which is why
    // the waiting card shows delayWork + 1.
    if (w.delayWork > 0)
      w.delayWork -= 1;
    else if (w.ready)
      newFreelanceOffer(i);
    if (jobsOpen || w.ready) continue;  // offers do not vanish while the player reads them
    // At 0 the offer is replaced on the next daily step. A negative reloadTime matches neither
    // branch, so such an offer stays until it is taken.
    if (w.reloadTime > 0)
      w.reloadTime -= 1;
    else if (w.reloadTime == 0)
      newFreelanceOffer(i);
  }
  viewFreelance();
}

void Frilance::viewFreelance() {
  const Save& sv = SV();
  const Lang& l = L();
  const bool busy = sv.isFreelance || sv.isGameInDevelopment;
  for (int i = 0; i < kSlots && i < static_cast<int>(sv.freelanceJobs.size()); ++i) {
    const auto s = static_cast<std::size_t>(i);
    const FreelanceJob& w = sv.freelanceJobs[s];
    if (w.ready) {
      offerCards[s].active = false;
      waitingCards[s].active = true;
      delayWork[s].text =
          fillIn(l.Messages.Work.NextJobIn, {{"days", std::to_string(w.delayWork + 1)}});
      continue;
    }
    offerCards[s].active = true;
    waitingCards[s].active = false;
    clientText[s].text = textAt(l.freelanceClients, w.client);
    clientImage[s].sprite = w.client;
    // The saved idWork may not fit the list of the present language; the two description lines are
    // then read from the empty list.
    const bool hasJob = w.idWork >= 0 && w.idWork < static_cast<int>(l.freelanceJobTexts.size());
    const Texts none;
    const Texts& lines =
        hasJob ? l.freelanceJobTexts[static_cast<std::size_t>(w.idWork)].string2 : none;
    WorkInf1TE[s].text = textAt(lines, 0);
    WorkInf2TE[s].text = textAt(lines, 1);
    SrokTE[s].text = fillIn(l.Messages.Work.Deadline,
                            {{"days", std::to_string(static_cast<int>(w.timeWork / 5.0f))}});
    techShareText[s].text = std::to_string(w.techLeft);
    designShareText[s].text = std::to_string(w.designLeft);
    MoneyTE[s].text = std::to_string(w.moneyWork);
    JobSelectButton[s].interactable = !busy;
    WaitButton[s].sprite = ChangerSprite[busy ? 1 : 0];
  }
}

// ---- the running contract ------------------------------------------------------------------

void Frilance::takeFreelanceJob(int Number) {
  Save& sv = SV();
  if (Number < 0 || Number >= static_cast<int>(sv.freelanceJobs.size())) return;
  FreelanceJob& slot = sv.freelanceJobs[static_cast<std::size_t>(Number)];
  // The take button is dead while work runs or the slot waits; the registry obeys the same rule.
  if (sv.isFreelance || sv.isGameInDevelopment || slot.ready) return;
  auto& rng = Engine::instance().rng;
  // The contract is a copy, so the slot can be put to wait and later refilled without touching the
  // running job.
  sv.takenFreelanceJob = FreelanceJob::fromOffer(slot);
  WorkPanel::instance().closeJobsPanel();
  sv.isFreelance = true;
  slot.delayWork = rng.Int(7, 24);
  // On a slot, ready means that the offer is gone and the slot is waiting, not that an offer can
  // be taken.
  slot.ready = true;
  FreelanceJob& c = sv.takenFreelanceJob;
  const int total = c.techLeft + c.designLeft;
  // chosen: a contract of 5 balls or fewer gets no mini-game: its counter starts above its
  // number of balls, so it never reaches 0; a job that short has no room for an interruption.
  c.MGDelay = total > 5 ? rng.Int(5, total - 1) : total + 1;
  if (auto* m = WorkPanel::get()) m->StartWork();
  viewFreelance();
}

void Frilance::finishFreelanceJob() {
  Save& sv = SV();
  const FreelanceJob& c = sv.takenFreelanceJob;
  auto& stats = PlayerStats::instance();
  // Time left of exactly 0 still pays. Below 0 the penalty applies even if the last balls were
  // just made, and with time and work both left nothing happens.
  if (c.timeWork >= 0 && c.techLeft <= 0 && c.designLeft <= 0) {
    const int price = c.moneyWork;
    stats.ChangeMoney(false, price);
    PushSent::instance().SetSMS("CodeHunter", L().Messages.Work.Paid,
                                "<color=#30B454>+" + std::to_string(price) + "</color>", 0, 5.0f);
    sv.statsPlayer.freelanceMoney += price;
    clearFreelanceJob();
  } else if (c.timeWork < 0) {
    // Widened before the multiplication, so a large price cannot overflow int. A price of 1510
    // costs 528.
    const std::int64_t penalty =
        static_cast<std::int64_t>(c.moneyWork) * kPenaltyPercent / 100;  // truncated
    stats.ChangeMoney(true, penalty);
    PushSent::instance().SetSMS("CodeHunter", L().Messages.Work.Penalty,
                                "<color=#C93131>-" + std::to_string(penalty) + "</color>", 0, 5.0f);
    clearFreelanceJob();
  }
}

void Frilance::clearFreelanceJob() {
  auto* m = WorkPanel::get();
  if (m) m->Animators(false);
  // Cleared before the redraw, because viewFreelance reads it to decide whether the take buttons
  // work again.
  SV().isFreelance = false;
  viewFreelance();
  if (m) m->checkCreatButton();
}

}  // namespace pf

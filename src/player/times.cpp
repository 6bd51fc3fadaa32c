/*
 * Runs the game calendar: frame time adds up to ticks, ticks to days, and days roll over into
 * months and years. Each day change works through a fixed list of countdowns, handing most of the
 * effects to the callbacks in steps. The counters live in the record, so a loaded career continues
 * where its clock stood. StartRoutine readies that career and sets GameActive near its end, since
 * frame does nothing without it.
 */
#include "player/times.h"

#include <algorithm>
#include <cassert>

#include "engine/engine.h"
#include "player/player_stats.h"
#include "state/calendar.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {
Times* g_times = nullptr;
}

Times& Times::instance() {
  assert(g_times);
  return *g_times;
}
Times* Times::get() { return g_times; }

Times::Times() {
  g_times = this;
  auto& e = Engine::instance();
  // TimeStringUpdate writes the date to whatever is listed here.
  Timers.push_back(&dateText_);
  table_.widget("dateText", dateText_);
  table_.computed("Calendar", [] {
    std::vector<int> c(kMonthDays.begin(), kMonthDays.end());
    return fields::refTo(c).json();
  });
  catalogToken_ = e.catalog.add("Times", &table_);
  frameToken_ = e.loop.onFrame(FrameSlot::Clock, [this](const Frame& f) { frame(f.dt); });
}

Times::~Times() {
  if (g_times == this) g_times = nullptr;
}

void Times::frame(float dt) {
  // Nothing accumulates while paused, so no time has to be caught up afterwards.
  if (!ToolBox::GameActive || ToolBox::pauseBool) return;
  Save& sv = SV();
  sv.secondTime += dt;
  MiliSecUpdate(dt);
  // A single test, not a loop: one frame gives at most one tick and one day, however long it took.
  // With timeOnSec at 1, a sum of 1.2 counts one tick and restarts from 0.
  if (sv.secondTime >= sv.timeOnSec) {
    sv.secondTime = 0;  // the excess is discarded
    sv.timeDayDelay += 1;
    SecondUpdate();
  }
  if (sv.timeDayDelay >= ToolBox::SecondTimeDelay) {
    sv.day += 1;
    sv.timeDayDelay = 0;
    // The calendar rolls over first, so the daily steps see a valid new date.
    TimeFormat();
    DayUpdate();
  }
}

void Times::MiliSecUpdate(float dt) {
  Save& sv = SV();
  if (sv.isFreelance) {
    sv.takenFreelanceJob.timeWork -= dt;
    run(steps.contractFrame);
  }
  auto& cg = sv.CreatGame;
  if (sv.isGameInDevelopment && cg.TimeStage > 0) {
    if (cg.Stage >= 1 && cg.Stage <= 3) {
      // Stage and phase index StageTime, hence the range test above and the clamp to 0..2 here.
      const int phase = std::clamp(static_cast<int>(cg.StageTimeInt), 0, 2);
      cg.StageTime[static_cast<std::size_t>(cg.Stage - 1)][static_cast<std::size_t>(phase)] -= dt;
    }
    cg.TimeStage -= dt;
    // The offer comes one frame after the countdown crosses zero. From 0.010 a frame of 0.016
    // leaves -0.006; the next frame makes the offer and sets -1, which means none is pending.
    if (cg.MGDelay > 0) {
      cg.MGDelay -= dt;
    } else if (cg.MGDelay > -1 && cg.MGDelay < 0) {
      run(steps.miniGameOffer);
      cg.MGDelay = -1;
    }
    run(steps.developmentFrame);
    // The block is entered only with TimeStage above 0, so the stage end is not repeated on later
    // frames unless the time is set again.
    if (cg.TimeStage <= 0) run(steps.stageEnd);
    run(steps.phaseCheck);
  }
  if (sv.isGameReleased) run(steps.salesFrame);
}

void Times::SecondUpdate() {
  Save& sv = SV();
  if (sv.isGameInDevelopment && sv.CreatGame.DelayTime > 0) {
    sv.CreatGame.DelayTime -= 1;
    run(steps.firstBallsStep);
  }
}

void Times::TimeFormat() {
  Save& sv = SV();
  // Makes the month a valid table index before it is used below.
  sv.month = std::clamp(sv.month, 1, 12);
  if (sv.day > kMonthDays[static_cast<std::size_t>(sv.month - 1)]) {
    sv.month += 1;
    sv.day = 1;
  }
  // Tested after the day rollover, so the last day of the year leads to day 1, month 1 of the
  // next. One month per call is enough, because frame adds a single day.
  if (sv.month > static_cast<int>(kMonthDays.size())) {
    sv.year += 1;
    sv.month = 1;
  }
  TimeStringUpdate();
}

void Times::TimeStringUpdate() {
  const Save& sv = SV();
  const auto text = dateText(sv.day, sv.month, sv.year);
  for (auto* t : Timers) t->text = text;
}

// Advances everything that counts in days. Countdowns tested with "< 1" act and then restart, so a
// value of 30 lets 30 days pass and acts on the 31st. Those that stop at -1 are switched off until
// something sets them again.
void Times::DayUpdate() {
  auto& e = Engine::instance();
  Save& sv = SV();
  // 1. energy
  const float load = sv.isFreelance ? 7.0f : sv.isGameInDevelopment ? 6.0f : 0.0f;
  // An idle day gains 3 energy, a development day loses 3 and a freelance day loses 4; from 50
  // that gives 53, 47 or 46. Freelance takes precedence if both flags are set.
  sv.energy = std::clamp(sv.energy + 3.0f - load, 0.0f, 100.0f);
  run(steps.energyDisplay);
  // 2. dated events
  run(steps.datedEvents);
  // 3. achievements
  run(steps.achievementsRefresh);
  // 4. freelance offers
  run(steps.freelanceDaily);
  // 5. platform shares
  if (sv.delayProcPlatform < 1) {
    run(steps.drawPlatformShares);
    sv.delayProcPlatform = e.rng.Int(36, 61);
  } else {
    sv.delayProcPlatform -= 1;
  }
  // 6. promotion
  if (sv.delayPromotion < 1) {
    run(steps.postPromotion);
    sv.delayPromotion = e.rng.Int(14, 20);
  } else {
    sv.delayPromotion -= 1;
  }
  // 7. trends
  if (sv.delayTrend < 1) {
    const int top = static_cast<int>(sv.themeUnlocked.size()) - 1;
    // Each trend is drawn on its own, so two may name the same theme.
    for (int& t : sv.TrendId) t = e.rng.Int(0, top);
    run(steps.trendDisplay);
    sv.delayTrend = e.rng.Int(35, 62);
  } else {
    sv.delayTrend -= 1;
  }
  // 8. studio offer, on the live money balance
  if (!sv.isStudio) {
    const PlayerStats* stats = PlayerStats::get();
    // Above 0 the offer is counting down, at 0 it waits for enough money, and -1 marks it as made,
    // so it is not posted daily.
    if (sv.delayStudioDelay > 0) {
      sv.delayStudioDelay -= 1;
    } else if (sv.delayStudioDelay == 0 && steps.postStudioOffer && stats &&
               stats->Data.Money.value() >= 325000) {
      sv.delayStudioDelay = -1;
      steps.postStudioOffer(fillIn(L().Messages.Offers.Studio, {{"name", sv.namePlayer}}));
    }
  }
  // 9. rest week
  if (sv.delayReloadHealth > 0) {
    sv.delayReloadHealth -= 1;
    run(steps.restDayCharge);
  } else if (sv.delayReloadHealth == 0) {
    sv.delayReloadHealth = -1;
  }
  // 10. debt
  if (sv.delayCredit > 0)
    sv.delayCredit -= 1;
  else if (sv.delayCredit == 0)
    run(steps.bankDemand);
  // 11. utilities
  if (sv.daysToUtilities < 1) {
    run(steps.utilityBill);
    sv.daysToUtilities = 30;
  } else {
    sv.daysToUtilities -= 1;
  }
  // 12. card pack
  if (sv.CardCreat.delayTime > 0) {
    sv.CardCreat.delayTime -= 1;
    run(steps.cardCountdown);
  } else if (sv.CardCreat.delayTime == 0) {
    run(steps.cardArrives);
    // Set after the arrival step, so a new delay written to this field by that step would be
    // overwritten.
    sv.CardCreat.delayTime = -1;
  }
  // 13. cat prize
  if (sv.delayPriz > 0)
    sv.delayPriz -= 1;
  else if (auto* stats = PlayerStats::get();
           stats && sv.year > 7 && steps.videoReady && steps.videoReady())
    stats->checkPrize();
  // 14. jokes
  if (sv.delayFun < 1) {
    sv.delayFun = 7;
    run(steps.drawJoke);
  } else {
    sv.delayFun -= 1;
  }
  // 15. studio
  if (sv.isStudio) {
    run(steps.studioDaily);
    if (sv.Studio.daysToBills < 1) {
      run(steps.studioPayDay);
      sv.Studio.daysToBills = 30;
    } else {
      sv.Studio.daysToBills -= 1;
    }
  }
  // Progress is never lost: the record goes back to the store at every day change.
  run(steps.dayWriteBack);
}

void Times::StartRoutine() {
  Save& sv = SV();
  g_times = this;                               // 1
  if (!sv.tutors[0]) run(steps.startTutorial);  // 2: no career yet, the start tutorial opens
  run(steps.mainScreenSetup);
  // A new player gets the screen but none of the resume steps, and GameActive is not set here.
  if (!sv.tutors[0]) return;  // 3: the clock waits for the tutorial to end
  // Comes before the date and the resume steps, so they read the repaired record.
  sv.repair();                // 4
  TimeStringUpdate();         // 5
  if (sv.isFreelance)
    run(steps.resumeContract);  // 6
  else if (sv.isGameInDevelopment)
    run(steps.resumeDevelopment);
  // Sales resume alongside a contract or a development, which exclude each other above.
  if (sv.isGameReleased) run(steps.resumeSales);               // 7
  run(steps.datedEvents);                                      // 8
  run(steps.drawJoke);                                         // 9
  // Loads the live balances before the clock starts, since the daily studio offer and charges work
  // on them.
  if (auto* stats = PlayerStats::get()) stats->PlayerStart();  // 10
  ToolBox::GameActive = true;                                  // 11
  // Achievements completed on the platform are not taken over on the start menu: a player who
  // signed in there gets them now, with the career on screen.
  run(steps.servicesStart);
}

}  // namespace pf

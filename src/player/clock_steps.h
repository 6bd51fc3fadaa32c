// The steps of the game start, the frame, the second and the day that other areas own. The game
// screen connects each to its owner; a step whose owner is not built yet stays unconnected and
// does nothing (the clock asks before it runs one). The order in which they run is the clock's
// (times.cpp), not theirs.
#pragma once

#include <string>

#include "engine/hook_list.h"

namespace pf {

// The steps, in the order they are listed (not the order they run in).
#define PF_CLOCK_STEPS(X, owner)                                                             \
  /* ---- game start ---- */                                                                 \
  X(owner, mainScreenSetup, void())   /* main screen: music switch, settings, studio name */ \
  X(owner, startTutorial, void())     /* no career yet: the start tutorial takes over */     \
  X(owner, resumeContract, void())    /* a contract was running */                           \
  X(owner, resumeDevelopment, void()) /* a game was in development */                        \
  X(owner, resumeSales, void())       /* released games are on sale */                       \
  X(owner, datedEvents, void())       /* the day's dated events (also run daily) */          \
  X(owner, drawJoke, void())          /* the joke line (also on joke days) */                \
  X(owner, servicesStart, void())     /* the game services: what the platform holds */       \
  /* ---- every running frame ---- */                                                        \
  X(owner, contractFrame, void())    /* work panel during a contract */                      \
  X(owner, developmentFrame, void()) /* work panel during a stage */                         \
  X(owner, miniGameOffer, void())    /* post the mini-game offer */                          \
  X(owner, stageEnd, void())         /* the stage's time ran out */                          \
  X(owner, phaseCheck, void())       /* move the stage's phase on */                         \
  X(owner, salesFrame, void())       /* released games sell */                               \
  /* ---- every in-game second ---- */                                                       \
  X(owner, firstBallsStep, void()) /* the first-balls countdown moved */                     \
  /* ---- every in-game day ---- */                                                          \
  X(owner, energyDisplay, void()) /* energy display and the zero-energy check */             \
  X(owner, achievementsRefresh, void())                                                      \
  X(owner, freelanceDaily, void()) /* offers count down and renew */                         \
  X(owner, drawPlatformShares, void())                                                       \
  X(owner, postPromotion, void())                                                            \
  X(owner, trendDisplay, void())                                                             \
  X(owner, postStudioOffer, void(const std::string&)) /* the offer's text */                 \
  X(owner, restDayCharge, void())                     /* one day of rest expenses */         \
  X(owner, bankDemand, void())                                                               \
  X(owner, utilityBill, void())                                                              \
  X(owner, cardCountdown, void()) /* the pack's countdown display */                         \
  X(owner, cardArrives, void())                                                              \
  X(owner, videoReady, bool())   /* the advertising service has a video */                   \
  X(owner, studioDaily, void())  /* studio energy and the workers' day */                    \
  X(owner, studioPayDay, void()) /* salaries and rent */                                     \
  X(owner, dayWriteBack, void()) /* the record back to the store */

struct ClockSteps {
  using Step = Hook<void()>;
  PF_HOOKS(ClockSteps, PF_CLOCK_STEPS)
};
PF_HOOKS_SIZED(ClockSteps);

}  // namespace pf

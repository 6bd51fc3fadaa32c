// The steps of the game start, the frame, the second and the day that other areas own. The game
// screen connects each to its owner; a step whose owner is not built yet stays unconnected and
// does nothing. The order in which they run is the clock's (times.cpp), not theirs.
#pragma once

#include <functional>
#include <string>

#include "engine/hook_list.h"

namespace pf {

struct ClockSteps {
  using Step = std::function<void()>;

  // ---- game start ----
  Step mainScreenSetup;    // main screen: music switch, settings, studio name and button
  Step startTutorial;      // no career yet: the start tutorial takes over
  Step resumeContract;     // a contract was running
  Step resumeDevelopment;  // a game was in development
  Step resumeSales;        // released games are on sale
  Step datedEvents;        // the day's dated events (also run daily)
  Step drawJoke;           // the joke line (also on joke days)
  Step playerStart;        // live balances, displays, room, cat, waiting cards
  Step servicesStart;      // the game services: what the platform holds for a signed-in player

  // ---- every running frame ----
  Step contractFrame;     // work panel during a contract
  Step developmentFrame;  // work panel during a stage
  Step miniGameOffer;     // post the mini-game offer
  Step stageEnd;          // the stage's time ran out
  Step phaseCheck;        // move the stage's phase on
  Step salesFrame;        // released games sell

  // ---- every in-game second ----
  Step firstBallsStep;  // the first-balls countdown moved

  // ---- every in-game day ----
  Step energyDisplay;  // energy display and the zero-energy check
  Step achievementsRefresh;
  Step freelanceDaily;  // offers count down and renew
  Step drawPlatformShares;
  Step postPromotion;
  Step trendDisplay;
  std::function<void(const std::string&)> postStudioOffer;  // the offer's text
  Step restDayCharge;                                       // one day of rest expenses
  Step bankDemand;
  Step utilityBill;
  Step cardCountdown;  // the pack's countdown display
  Step cardArrives;
  std::function<bool()> videoReady;  // the advertising service has a video
  Step catPrize;
  Step studioDaily;   // studio energy and the workers' day
  Step studioPayDay;  // salaries and rent
  Step dayWriteBack;  // the record back to the store

  std::function<long long()> liveMoney;  // the live money balance, for the studio offer

  static constexpr std::size_t kCount = 34;
  template <class F>
  void each(F&& f) {
    f("mainScreenSetup", mainScreenSetup);
    f("startTutorial", startTutorial);
    f("resumeContract", resumeContract);
    f("resumeDevelopment", resumeDevelopment);
    f("resumeSales", resumeSales);
    f("datedEvents", datedEvents);
    f("drawJoke", drawJoke);
    f("playerStart", playerStart);
    f("servicesStart", servicesStart);
    f("contractFrame", contractFrame);
    f("developmentFrame", developmentFrame);
    f("miniGameOffer", miniGameOffer);
    f("stageEnd", stageEnd);
    f("phaseCheck", phaseCheck);
    f("salesFrame", salesFrame);
    f("firstBallsStep", firstBallsStep);
    f("energyDisplay", energyDisplay);
    f("achievementsRefresh", achievementsRefresh);
    f("freelanceDaily", freelanceDaily);
    f("drawPlatformShares", drawPlatformShares);
    f("postPromotion", postPromotion);
    f("trendDisplay", trendDisplay);
    f("postStudioOffer", postStudioOffer);
    f("restDayCharge", restDayCharge);
    f("bankDemand", bankDemand);
    f("utilityBill", utilityBill);
    f("cardCountdown", cardCountdown);
    f("cardArrives", cardArrives);
    f("videoReady", videoReady);
    f("catPrize", catPrize);
    f("studioDaily", studioDaily);
    f("studioPayDay", studioPayDay);
    f("dayWriteBack", dayWriteBack);
    f("liveMoney", liveMoney);
  }
};
static_assert(holdsHooks<ClockSteps>(ClockSteps::kCount), "ClockSteps::each misses a step");

}  // namespace pf

// The hiring agency's texts: its SMS and countdowns, and its window and cards.
#pragma once

#include <string>
#include <vector>

#include "state/lang_items.h"

namespace pf {

// The hiring-card agency and the card view.
struct stringCardTexts {
  // The chances text: head, first value, ChancesSpecial, second, ChancesGold, third, ChancesEnd.
  std::string ChancesHead, ChancesSpecial, ChancesGold, ChancesEnd;
  std::string Searching, Days;       // the countdown: Searching + days left + Days
  std::string FreePlace;             // an empty workplace
  std::string AgencyName, NotFound;  // the SMS of a failed search
  std::string OrderPending;          // a second order while one runs
  Texts SpeedNames = Texts(2);       // slow and fast search
  std::string Order;                 // the order button
};

// The window's own captions for the agency's pages and the card view.
struct stringCardWindowTexts {
  Texts PageTitles = Texts(3);       // the agency's pages: common search, special search, gold
  std::string Tagline;               // under the agency's name
  std::string PriceHead, SpeedHead;  // above the price and the speed choices
  std::string GoldInfo;              // the gold page: where gold candidates come from
  Texts ClassNames = Texts(3);       // common, special, gold: on packs and card badges
  std::string Opening;               // under the pack while it opens
  Texts SkillNames = Texts(3);       // design, technology, speed
  std::string Salary, Workplaces, ChoosePlace;  // the front card's pay; the workplaces' title, hint
  std::string Hire, Skip, Dismiss, Close;       // the view's buttons
};

}  // namespace pf

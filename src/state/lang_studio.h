// The studio's texts: its pay-day lines, the engine builder's and the studio panel's.
#pragma once

#include <string>
#include <vector>

#include "state/lang_items.h"

namespace pf {

// The studio's own lines: the pay-day SMS and the building tab of the studio panel.
struct stringStudioTexts {
  std::string Bank;         // the pay-day SMS's sender
  std::string PaySalaries;  // the salaries SMS
  std::string PayStudio;    // the upkeep SMS
  std::string PlacesTaken;  // before "occupied/places"
  std::string Stage;        // before the building's number
  std::string Level;        // before "level/levels" (starts on a new line)
  std::string Max;          // the building tab's money and fans at the last level
};

// The studio's engine builder. {name}-style marks are filled in by the game: {money} and
// {researchPoints} the bill's amounts, {name} a function's or the player's name, {lvl} a player
// level.
struct stringEngineTexts {
  std::string Bill;                 // the builder's bill: money and research points
  std::string FunctionRow;          // a function that may be chosen, with its prices
  std::string FunctionLocked;       // a design or sound function above the player's level
  std::string FunctionLockedNamed;  // a technology function above the player's level
  std::string NoSience;             // news: not enough research points to build
  std::string GiveUp;               // news: the question before giving up an engine
  std::string BankName, BankCharge, BankAmount;  // the SMS of the builder's charge
};

// Captions of the studio's window: the studio view, the studio panel's tabs and the engine
// builder's pages.
struct stringStudioWindowTexts {
  std::string TabBuilding, TabEngines;            // the studio panel's tabs
  std::string FreePlace;                          // under an empty desk of the studio view
  std::string Money, Fans;                        // the building tab's two bars
  std::string Upgrade;                            // the building tab's upgrade button
  std::string Engines, NewEngine;                 // the engine list's title, the new-engine button
  std::string StepIcon, StepName, StepFunc;       // the builder's three steps
  std::string NameHint, NameDone;                 // the name field's hint, its confirm
  std::string ListDisain, ListSound, ListTexnol;  // the three function lists
  std::string Next, Build;  // the function page's confirm: on to the next list / the last
  std::string Bill;         // before the builder's bill
};

}  // namespace pf

// The texts of one language, as a language file fills them. Field names are the file's keys.
#pragma once

#include <string>
#include <vector>

#include "engine/fields.h"

namespace pf {

struct stringShop {
  std::string name;
  std::string inf;
};

struct stringNews {
  int id = 0;         // news picture
  std::string Text1;  // headline
  std::string Text2;  // body
};

struct stringFrilance {
  std::vector<std::string> string2 = std::vector<std::string>(2);
};

struct stringGameStage {
  std::vector<std::string> string3 = std::vector<std::string>(3);
};

struct stringMiniGame {
  std::vector<std::string> Text;  // code line added after each step
  std::vector<std::string> Word;  // word to pick at each step
};

using Texts = std::vector<std::string>;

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
// {sience} the bill's amounts, {name} a function's or the player's name, {lvl} a player level.
struct stringEngineTexts {
  std::string Bill;                 // the builder's bill: money and research points
  std::string FunctionRow;          // a function that may be chosen, with its prices
  std::string FunctionLocked;       // a design or sound function above the player's level
  std::string FunctionLockedNamed;  // a technology function above the player's level
  std::string NoSience;             // news: not enough research points to build
  std::string GiveUp;               // news: the question before giving up an engine
  std::string BankName, BankCharge, BankAmount;  // the SMS of the builder's charge
};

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

// The save store's notices: the lasting warning while the career is not being saved, and what
// the start menu tells about a damaged store, a partly read career and the kept copies.
// {name}-style marks are filled in by the game.
struct stringStoreTexts {
  std::string NotSaving;  // the warning's headline
  // Why, in plain words: read-only, held by another program, disk full, open in another
  // window, a folder where no store can live, anything else.
  std::string ReadOnly, Locked, Full, OpenElsewhere, Unusable, Other;
  std::string Retry;         // under the reason: when the game tries again
  std::string Elsewhere;     // start menu: the career is open in another window
  std::string UnusableMenu;  // start menu: {path} cannot hold the store, {why}
  std::string Damaged;       // start menu: the store file {path} was set aside
  std::string Salvaged;      // after Damaged: the career found in it is kept as a backup
  std::string Partial;       // start menu: {fields} were reset, the original kept as {key}
  std::string Unreadable;    // start menu: not JSON ({why}), kept as {key}, a new game begun
  std::string AsideFailed;   // start menu: not readable ({why}) and no copy could be kept
  std::string ReadFailed;    // start menu: the store could not be read ({why})
  // The settings' list of backups: its title, an empty list, the two kinds, one row ({kind},
  // {saved} when it was kept, {player}, {money}, {date} the in-game date), a copy that does
  // not read as a career, the restore button, and the question before restoring.
  std::string Backups, NoBackups, MonthStart, SetAside, BackupRow, BackupUnreadable, Restore;
  std::string RestoreAsk;  // {player}, {saved}
};

struct Lang {
  std::string Later, Next, NewGame, WorkPlace, Settings, Save, nullNews;
  Texts infStartMenu = Texts(2);
  std::string Delet, SaveLocal, SaveGoogle, Creat, Load, Replace;
  Texts StartTutorStage, StudioTutorStage, CreatTutorStage;
  Texts IzdatelFrilance = Texts(15);
  std::vector<stringFrilance> JobsFrilance = std::vector<stringFrilance>(8);
  std::string contract, time;
  std::vector<stringShop> CPU = std::vector<stringShop>(11);
  std::vector<stringShop> MotherBoard = std::vector<stringShop>(5);
  std::vector<stringShop> GPU = std::vector<stringShop>(9);
  std::vector<stringShop> Operativka = std::vector<stringShop>(4);
  std::vector<stringShop> Corpus = std::vector<stringShop>(7);
  std::vector<stringShop> Monitor = std::vector<stringShop>(4);
  std::vector<stringShop> Console = std::vector<stringShop>(6);
  std::vector<stringShop> Phone, Litra;
  std::string speed, power, graphic;
  std::string cpuTE, motherBoardTE, gpuTE, operaTE, corpusTE, moniTE;
  std::vector<stringGameStage> GameStage = std::vector<stringGameStage>(3);
  std::string Debug;
  Texts GameZhanar = Texts(6);
  Texts NameTematic = Texts(41);
  Texts NamePlatforms = Texts(10);
  std::string coast, dolyMarket, license, available, notAvailable;
  std::string concept_;  // key "concept" (a C++ keyword)
  Texts TitelConcept;
  std::vector<stringShop> funcTexnol, funcDisain, funcSound;
  stringEngineTexts EngineTexts;
  std::vector<stringNews> NewsArray;
  std::vector<stringMiniGame> MiniGame_1;
  Texts FirstNameG, LastNameG, FirstNameM, LastNameM, InfWorker;
  stringStudioTexts StudioTexts;
  stringStudioWindowTexts StudioWindowTexts;
  Texts Funs;
  std::string Select, Buy, Selected, Explore, Studied;
  stringStoreTexts StoreTexts;
  std::vector<stringShop> Achivments = std::vector<stringShop>(21);  // caption and what it asks
  stringCardTexts CardTexts;
  Texts ForumPage = Texts(4);  // the browser's forum tab: title, topics, news, visitors
};

// Element `i` of a list of texts, or an empty text when the list is shorter: a short language
// file shows a blank rather than read past its end.
const std::string& textAt(const Texts& list, int i);
const stringShop& itemAt(const std::vector<stringShop>& list, int i);

}  // namespace pf

// clang-format off
PF_RECORD(pf::stringShop, PF_FIELD(pf::stringShop, name), PF_FIELD(pf::stringShop, inf));
PF_RECORD(pf::stringNews, PF_FIELD(pf::stringNews, id), PF_FIELD(pf::stringNews, Text1),
          PF_FIELD(pf::stringNews, Text2));
PF_RECORD(pf::stringFrilance, PF_FIELD(pf::stringFrilance, string2));
PF_RECORD(pf::stringGameStage, PF_FIELD(pf::stringGameStage, string3));
PF_RECORD(pf::stringMiniGame, PF_FIELD(pf::stringMiniGame, Text), PF_FIELD(pf::stringMiniGame, Word));
PF_RECORD(pf::stringStudioTexts, PF_FIELD(pf::stringStudioTexts, Bank),
  PF_FIELD(pf::stringStudioTexts, PaySalaries), PF_FIELD(pf::stringStudioTexts, PayStudio),
  PF_FIELD(pf::stringStudioTexts, PlacesTaken), PF_FIELD(pf::stringStudioTexts, Stage),
  PF_FIELD(pf::stringStudioTexts, Level), PF_FIELD(pf::stringStudioTexts, Max));
PF_RECORD(pf::stringStudioWindowTexts, PF_FIELD(pf::stringStudioWindowTexts, TabBuilding),
  PF_FIELD(pf::stringStudioWindowTexts, TabEngines), PF_FIELD(pf::stringStudioWindowTexts, FreePlace),
  PF_FIELD(pf::stringStudioWindowTexts, Money), PF_FIELD(pf::stringStudioWindowTexts, Fans),
  PF_FIELD(pf::stringStudioWindowTexts, Upgrade), PF_FIELD(pf::stringStudioWindowTexts, Engines),
  PF_FIELD(pf::stringStudioWindowTexts, NewEngine), PF_FIELD(pf::stringStudioWindowTexts, StepIcon),
  PF_FIELD(pf::stringStudioWindowTexts, StepName), PF_FIELD(pf::stringStudioWindowTexts, StepFunc),
  PF_FIELD(pf::stringStudioWindowTexts, NameHint), PF_FIELD(pf::stringStudioWindowTexts, NameDone),
  PF_FIELD(pf::stringStudioWindowTexts, ListDisain), PF_FIELD(pf::stringStudioWindowTexts, ListSound),
  PF_FIELD(pf::stringStudioWindowTexts, ListTexnol), PF_FIELD(pf::stringStudioWindowTexts, Next),
  PF_FIELD(pf::stringStudioWindowTexts, Build), PF_FIELD(pf::stringStudioWindowTexts, Bill));
PF_RECORD(pf::stringEngineTexts, PF_FIELD(pf::stringEngineTexts, Bill),
          PF_FIELD(pf::stringEngineTexts, FunctionRow), PF_FIELD(pf::stringEngineTexts, FunctionLocked),
          PF_FIELD(pf::stringEngineTexts, FunctionLockedNamed), PF_FIELD(pf::stringEngineTexts, NoSience),
          PF_FIELD(pf::stringEngineTexts, GiveUp), PF_FIELD(pf::stringEngineTexts, BankName),
          PF_FIELD(pf::stringEngineTexts, BankCharge), PF_FIELD(pf::stringEngineTexts, BankAmount));
PF_RECORD(pf::stringCardTexts,
  PF_FIELD(pf::stringCardTexts, ChancesHead), PF_FIELD(pf::stringCardTexts, ChancesSpecial),
  PF_FIELD(pf::stringCardTexts, ChancesGold), PF_FIELD(pf::stringCardTexts, ChancesEnd),
  PF_FIELD(pf::stringCardTexts, Searching), PF_FIELD(pf::stringCardTexts, Days),
  PF_FIELD(pf::stringCardTexts, FreePlace), PF_FIELD(pf::stringCardTexts, AgencyName),
  PF_FIELD(pf::stringCardTexts, NotFound), PF_FIELD(pf::stringCardTexts, OrderPending),
  PF_FIELD(pf::stringCardTexts, SpeedNames), PF_FIELD(pf::stringCardTexts, Order));
PF_RECORD(pf::stringStoreTexts, PF_FIELD(pf::stringStoreTexts, NotSaving),
  PF_FIELD(pf::stringStoreTexts, ReadOnly), PF_FIELD(pf::stringStoreTexts, Locked),
  PF_FIELD(pf::stringStoreTexts, Full), PF_FIELD(pf::stringStoreTexts, OpenElsewhere),
  PF_FIELD(pf::stringStoreTexts, Unusable), PF_FIELD(pf::stringStoreTexts, Other),
  PF_FIELD(pf::stringStoreTexts, Retry), PF_FIELD(pf::stringStoreTexts, Elsewhere),
  PF_FIELD(pf::stringStoreTexts, UnusableMenu), PF_FIELD(pf::stringStoreTexts, Damaged),
  PF_FIELD(pf::stringStoreTexts, Salvaged), PF_FIELD(pf::stringStoreTexts, Partial),
  PF_FIELD(pf::stringStoreTexts, Unreadable), PF_FIELD(pf::stringStoreTexts, AsideFailed),
  PF_FIELD(pf::stringStoreTexts, ReadFailed), PF_FIELD(pf::stringStoreTexts, Backups),
  PF_FIELD(pf::stringStoreTexts, NoBackups), PF_FIELD(pf::stringStoreTexts, MonthStart),
  PF_FIELD(pf::stringStoreTexts, SetAside), PF_FIELD(pf::stringStoreTexts, BackupRow),
  PF_FIELD(pf::stringStoreTexts, BackupUnreadable), PF_FIELD(pf::stringStoreTexts, Restore),
  PF_FIELD(pf::stringStoreTexts, RestoreAsk));
PF_RECORD(pf::Lang,
  PF_FIELD(pf::Lang, Later), PF_FIELD(pf::Lang, Next), PF_FIELD(pf::Lang, NewGame),
  PF_FIELD(pf::Lang, WorkPlace), PF_FIELD(pf::Lang, Settings), PF_FIELD(pf::Lang, Save),
  PF_FIELD(pf::Lang, nullNews), PF_FIELD(pf::Lang, infStartMenu), PF_FIELD(pf::Lang, Delet),
  PF_FIELD(pf::Lang, SaveLocal), PF_FIELD(pf::Lang, SaveGoogle), PF_FIELD(pf::Lang, Creat),
  PF_FIELD(pf::Lang, Load), PF_FIELD(pf::Lang, Replace), PF_FIELD(pf::Lang, StartTutorStage),
  PF_FIELD(pf::Lang, StudioTutorStage), PF_FIELD(pf::Lang, CreatTutorStage),
  PF_FIELD(pf::Lang, IzdatelFrilance), PF_FIELD(pf::Lang, JobsFrilance),
  PF_FIELD(pf::Lang, contract), PF_FIELD(pf::Lang, time), PF_FIELD(pf::Lang, CPU),
  PF_FIELD(pf::Lang, MotherBoard), PF_FIELD(pf::Lang, GPU), PF_FIELD(pf::Lang, Operativka),
  PF_FIELD(pf::Lang, Corpus), PF_FIELD(pf::Lang, Monitor), PF_FIELD(pf::Lang, Console),
  PF_FIELD(pf::Lang, Phone), PF_FIELD(pf::Lang, Litra), PF_FIELD(pf::Lang, speed),
  PF_FIELD(pf::Lang, power), PF_FIELD(pf::Lang, graphic), PF_FIELD(pf::Lang, cpuTE),
  PF_FIELD(pf::Lang, motherBoardTE), PF_FIELD(pf::Lang, gpuTE), PF_FIELD(pf::Lang, operaTE),
  PF_FIELD(pf::Lang, corpusTE), PF_FIELD(pf::Lang, moniTE), PF_FIELD(pf::Lang, GameStage),
  PF_FIELD(pf::Lang, Debug), PF_FIELD(pf::Lang, GameZhanar), PF_FIELD(pf::Lang, NameTematic),
  PF_FIELD(pf::Lang, NamePlatforms), PF_FIELD(pf::Lang, coast), PF_FIELD(pf::Lang, dolyMarket),
  PF_FIELD(pf::Lang, license), PF_FIELD(pf::Lang, available), PF_FIELD(pf::Lang, notAvailable),
  ::pf::fields::field("concept", &pf::Lang::concept_), PF_FIELD(pf::Lang, TitelConcept), PF_FIELD(pf::Lang, funcTexnol),
  PF_FIELD(pf::Lang, funcDisain), PF_FIELD(pf::Lang, funcSound), PF_FIELD(pf::Lang, EngineTexts), PF_FIELD(pf::Lang, NewsArray),
  PF_FIELD(pf::Lang, MiniGame_1), PF_FIELD(pf::Lang, FirstNameG), PF_FIELD(pf::Lang, LastNameG),
  PF_FIELD(pf::Lang, FirstNameM), PF_FIELD(pf::Lang, LastNameM), PF_FIELD(pf::Lang, InfWorker),
  PF_FIELD(pf::Lang, StudioTexts), PF_FIELD(pf::Lang, StudioWindowTexts), PF_FIELD(pf::Lang, Funs), PF_FIELD(pf::Lang, Select), PF_FIELD(pf::Lang, Buy),
  PF_FIELD(pf::Lang, Selected), PF_FIELD(pf::Lang, Explore), PF_FIELD(pf::Lang, Studied), PF_FIELD(pf::Lang, StoreTexts),
  PF_FIELD(pf::Lang, Achivments), PF_FIELD(pf::Lang, CardTexts), PF_FIELD(pf::Lang, ForumPage));
// clang-format on

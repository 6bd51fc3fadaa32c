// The messages, notices and captions the game builds, by the area that sends them.
#pragma once

#include <string>
#include <vector>

#include "state/lang_items.h"

namespace pf {

// Messages the game builds itself: SMS, news panels and the captions around them, grouped by
// who sends them. {name}-style marks are filled in by the game (see state/fill_in.h).
struct stringBankTexts {
  std::string Name;         // the bank's SMS sender
  std::string Charge;       // a purchase paid from the card
  std::string Income;       // a week's sales paid in
  std::string Deposit;      // the starting capital paid in
  std::string Food;         // the rest button's meal
  std::string Treatment;    // the zero-energy treatment
  std::string Unexpected;   // a day's expenses of the rest week
  std::string DebtWarning;  // the balance has gone below zero
  std::string Demand;       // news: the bank wants its money back
};

struct stringPlayerTexts {
  std::string LevelUp, LevelUpGrant;  // the level-up SMS: sender, then {op} skill points
  std::string ZeroEnergy;             // news: energy at zero, {name} the player
  std::string TreatVideo, TreatPaid;  // the zero-energy panel's choices; {money} the price
  std::string RestWeek;
  std::string CreditVideo, CreditAccept;            // the bank demand's choices
  std::string CatName, CatTreat;                    // the cat's SMS: sender, a prize is waiting
  std::string CatMoney, CatFans, CatOp, CatSience;  // the four prizes
  std::string UtilitiesName, UtilitiesBill;         // the monthly bill: {watts}, {price}
};

struct stringOfferTexts {
  std::string Studio;        // news: the agent's studio offer, {name} the player
  std::string StudioNotice;  // news: what the studio needs
  std::string StudioLater;   // SMS: the offer turned down
  std::string Licence;       // news: a platform's licence, {name}, {platform}, {money}
  std::string NoMoney;       // news: a purchase the player cannot pay for
};

struct stringWorkTexts {
  std::string NextJobIn, Deadline;  // the jobs panel: {days} in-game days
  std::string Paid, Penalty;        // the client's SMS at the end of a contract
  std::string KindHacker, KindHackerJob, KindHackerGame, BugRemoved;  // the mini-game won
  std::string ClientRedo, EvilHacker, EvilHackerGame, BugAdded;       // the mini-game lost
  std::string Research;       // the knowledge panel's {researchPoints} research points
  std::string EnergyPenalty;  // the knowledge panel's {percent} penalty of a tired player
};

struct stringMarketTexts {
  std::string Repeat;                       // news: the same game as last time, {name} the player
  std::string Trend;                        // news: a game on a trending theme
  std::string HighRating;                   // news: a rating above 9
  std::string Hype;                         // before a sales panel's hype
  std::string EndSalesTitle, EndSalesBody;  // the paper at the end of sales: {game}, {money}
  std::string Review;                       // news: the review request, {name} the player
  std::string Masthead;                     // the newspaper's name, over every article
};

struct stringStatsTexts {
  std::string Downloads, IncomeSpending;                           // a history row's two charts
  std::string GamesMade, AverageRating, AverageIncome, MaxIncome;  // the totals, before values
  std::string TotalEarned, FreelanceEarned, MaxDownloads;
};

struct stringEventTexts {
  std::string NewProduct;                                // SMS: a dated release reached the shop
  std::string Cat;                                       // news: the cat arrives, {name} the player
  std::string AgencyPromo, BooksPromo, GenreBooksPromo;  // the promotional SMS
  std::string NewAchievement;                            // SMS: an achievement unlocked
  std::string RadioPrize;  // news: the radio station prize, {name} the player
  std::string Welcome;     // news: the start of a career, {name} the player
};

struct stringAchievementTexts {
  std::string Opened;  // an unlocked achievement's state
  std::string Fans;    // the player's {fans} on the local leaderboard
};

struct stringMenuTexts {
  std::string LanguageName;    // the language button: this file's language
  std::string SaveUnreadable;  // the save could not be read, {key} the backup's key
};

struct stringSettingsTexts {
  std::string Connected, NotConnected;  // the game services' state
};

struct stringMessageTexts {
  stringBankTexts Bank;
  stringPlayerTexts Player;
  stringOfferTexts Offers;
  stringWorkTexts Work;
  stringMarketTexts Market;
  stringStatsTexts Stats;
  stringEventTexts Events;
  stringAchievementTexts Achievements;
  stringMenuTexts Menu;
  stringSettingsTexts Settings;
};

}  // namespace pf

// The career bot's rules: what a plain player does with what the screen shows. It reads the
// record and the widgets, and changes the game only by pressing buttons and calling bound
// operations, so every rule it meets is the game's own.
//
//   autoplay_bot.cpp     what holds the screen: the mini-game, tutorials, news panels, card packs,
//                        stage setup screens and the release
//   autoplay_habits.cpp  once a day: rest, study, the shops, campaigns, the studio, a new game,
//                        a contract
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>

namespace pf {

class Engine;
struct Save;
namespace ui {
struct Button;
}

// How the bot plays: the sensible player reads the game's tables, the player-like one only what
// the screen shows and loses a mini-game now and then; either can leave parts of the game out.
struct BotPolicy {
  bool playerLike = false;
  std::set<std::string> without;  // "campaigns", "functions", "studio", ... (kAutoplayParts)
  std::uint64_t seed = 1;         // the bot's own choices; the game's generator is never touched
  bool uses(const std::string& part) const { return without.count(part) == 0; }
};

class Bot {
 public:
  Bot(Engine& e, BotPolicy policy);

  // One look at the screen after a frame: whatever holds the screen first, then the day's habits.
  void act();

  // What the bot did over the career, for the totals line.
  struct Counters {
    int presses = 0;                                     // presses that did something
    int contracts = 0;                                   // contracts taken
    int started = 0;                                     // developments started
    int campaigns = 0;                                   // campaigns bought
    int parts = 0;                                       // computer parts bought
    int licences = 0;                                    // platform licences bought
    int functions = 0;                                   // base engine functions researched
    int hired = 0;                                       // workers seated from card packs
    int upgrades = 0;                                    // studio building upgrades
    int orders = 0;                                      // searches ordered at the hiring agency
    int special = 0;                                     // of them, special searches
    int contractsDone = 0, contractsFailed = 0;          // contracts ended, paid or fined
    int studioContracts = 0, studioContractsFailed = 0;  // of them, taken in the studio
    int studioOffers = 0;                                // studio offers answered
    int miniGamesLost = 0;                               // left to run out (player-like)
    long long campaignSpent = 0;                         // what the campaigns cost
    long long campaignExpected = 0;                      // what the bot expected them to earn
  } n;

  // The day (yymmdd) of the last purchase in each class: "building", "function", "licence",
  // "part", "book", "search".
  std::map<std::string, int> lastPurchase;

 private:
  bool press(const ui::Button& b);
  void bought(const char* what);  // notes today as the class's last purchase
  void watchContract();           // counts a contract's end, paid or fined
  bool call(const std::string& op, const std::string& arg = {});
  int today() const;

  // ---- what holds the screen (autoplay_bot.cpp) ----
  bool playMiniGame();
  bool followTutorial();
  bool openCards();
  bool answerNews();
  bool runStage();
  bool release();

  // ---- once a day (autoplay_habits.cpp) ----
  void daily();
  void rest();
  void spendSkillPoints();
  void spendResearch();
  bool researchTheme();
  bool studyBook();
  bool researchFunction();
  void buyParts();
  void runCampaigns();
  void upgradeStudio();
  void orderWorkers();
  void collectPrize();
  bool startGame();
  void takeContract();
  bool openBar(int bar);  // opens bar panel `bar` (closing any other)
  void closeBars();       // shuts whatever bar panel is open
  long long money() const;
  // What kind `slot` of game `index`'s campaigns should earn, by what the bot may read.
  long long campaignReturn(std::size_t index, std::size_t slot) const;

  Engine& engine_;
  BotPolicy policy_;
  std::mt19937_64 dice_;
  bool inMiniGame_ = false, losingMiniGame_ = false;
  bool onContract_ = false, contractInStudio_ = false;
  long long contractPaidBefore_ = 0;
  std::map<long long, float> pairRating_;  // player-like: genre*100+theme -> its last rating
  int lastDay_ = -1;
  int lastConcept_ = -1;
  int lastLook_ = -1;         // the day the jobs panel was last looked at
  bool wantLicence_ = false;  // the open licence offer is one the bot asked for
};

}  // namespace pf

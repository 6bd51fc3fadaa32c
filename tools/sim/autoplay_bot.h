// The career bot's rules: what a plain player does with what the screen shows. It reads the
// record and the widgets, and changes the game only by pressing buttons and calling bound
// operations, so every rule it meets is the game's own.
//
//   autoplay_bot.cpp     what holds the screen: the mini-game, tutorials, news panels, card packs,
//                        stage setup screens and the release
//   autoplay_habits.cpp  once a day: rest, study, the shops, campaigns, the studio, a new game,
//                        a contract
#pragma once

#include <string>

namespace pf {

class Engine;
struct Save;
namespace ui {
struct Button;
}

class Bot {
 public:
  explicit Bot(Engine& e);

  // One look at the screen after a frame: whatever holds the screen first, then the day's habits.
  void act();

  // What the bot did over the career, for the totals line.
  struct Counters {
    int presses = 0;    // presses that did something
    int contracts = 0;  // contracts taken
    int started = 0;    // developments started
    int campaigns = 0;  // campaigns bought
    int parts = 0;      // computer parts bought
    int licences = 0;   // platform licences bought
    int functions = 0;  // base engine functions researched
    int hired = 0;      // workers seated from card packs
    int upgrades = 0;   // studio building upgrades
    int orders = 0;     // searches ordered at the hiring agency
  } n;

 private:
  bool press(const ui::Button& b);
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

  Engine& engine_;
  int lastDay_ = -1;
  int lastConcept_ = -1;
  int lastLook_ = -1;         // the day the jobs panel was last looked at
  bool wantLicence_ = false;  // the open licence offer is one the bot asked for
};

}  // namespace pf

/*
 * Builds and resets the records of a career: a contract from an offer, an engine, a game concept,
 * a released game from its concept and progress, and the starting values of a new career. The
 * resets differ in reach: some replace the whole record, others set only certain fields and rely
 * on the state they are given.
 */
#include "state/save.h"

namespace pf {

const std::array<int, 12> kLitraFullValue = {50,  150, 221, 120, 368, 389,
                                             300, 300, 300, 300, 300, 300};

// MGDelay, ready, delayWork and reloadTime are not copied and stay at their fresh values.
FreelanceJob FreelanceJob::fromOffer(const FreelanceJob& s) {
  FreelanceJob w;
  w.client = s.client;
  w.idWork = s.idWork;
  w.techLeft = s.techLeft;
  w.designLeft = s.designLeft;
  w.moneyWork = s.moneyWork;
  w.timeWork = s.timeWork;
  w.allTimeWork = s.allTimeWork;
  return w;
}

// An engine built this way marks its slot as occupied; a default-constructed one is an empty slot.
EngineParams::EngineParams(int idIcon_, std::string name_, Bools tech, Bools design, Bools sound,
                           int cost_, float lvl_)
    : name(std::move(name_)),
      idIcon(idIcon_),
      cost(cost_),
      occupied(true),
      techFunctions(std::move(tech)),
      designFunctions(std::move(design)),
      soundFunctions(std::move(sound)),
      lvl(lvl_) {}

void EngineParams::Default() { *this = EngineParams(); }

EngineParams EngineParams::base() {
  return EngineParams(0, "Forge Basic", Bools(6), Bools(5), Bools(4), 1000, 10);
}

Concept::Concept(int idGamesize_, std::string nameGame_, int yearGame_, int genreId_, int themeId_,
                 int idPlatform_, int minusMoney_, int engineId_)
    : idGamesize(idGamesize_),
      nameGame(std::move(nameGame_)),
      yearGame(yearGame_),
      genreId(genreId_),
      themeId(themeId_),
      idPlatform(idPlatform_),
      minusMoney(minusMoney_),
      engineId(engineId_) {}

void Concept::Default() {
  // 50 marks these as not chosen. A default-constructed Concept holds 0 here, so it is not the
  // same as one reset by this method.
  yearGame = genreId = themeId = idPlatform = 50;
  idGamesize = minusMoney = engineId = Hype = 0;
  nameGame.clear();
}

// StageIdWorker, workerStageEnergy and MGDelay keep their values.
void CreatGame::Clear() {
  Stage = techBalls = designBalls = bugBalls = DelayTime = 0;
  TimeStage = TimeStageAll = StageTimeInt = balanceSum = technicalLevel = 0;
  StageTime = {};
}

// The price multipliers start at 1, since the default of 0 would cancel any price multiplied by
// them.
RelizGame::RelizGame(const Concept& c, const CreatGame& p, std::string inf)
    : idGamesize(c.idGamesize),
      nameGame(c.nameGame),
      yearGame(c.yearGame),
      genreId(c.genreId),
      themeId(c.themeId),
      idPlatform(c.idPlatform),
      design(p.designBalls),
      tech(p.techBalls),
      bugs(p.bugBalls),
      sliderRatio(p.balanceSum),
      minusMoney(c.minusMoney),
      hype(1),
      Maxhype(1),
      adBoostPrice(4, 1.0f),
      infGame(std::move(inf)) {}

void Save::Default() {
  versionSave = 1;
  energy = 100;
  delayFun = 7;
  daysToUtilities = 9;
  delayPriz = 20;
  delayReloadHealth = -1;
  delayCredit = -1;
  day = 20;
  month = 12;
  year = 6;
  timeOnSec = 1;
  playerDesign = playerTech = speedPlayer = 10;
  // 25 is finished research, so the first three slots of themeOrder are open from the start,
  // whichever themes it puts there.
  themeUnlocked[0] = themeUnlocked[1] = themeUnlocked[2] = 25;
  for (Bools* owned : {&unlockCPU, &unlockMother, &unlockGPU, &unlockOper, &unlockCorpus,
                       &unlockMonitor, &unlockConsole, &unlockConsoleTime, &unlockPhone,
                       &unlockPhoneTime, &unlocPlatformsLicensie})
    (*owned)[0] = true;
  // Consoles 0 and 1 are on the market, but only console 0 is owned.
  unlockConsoleTime[1] = true;
  for (int i = 0; i <= 4; ++i) unlocPlatformsTime[i] = true;
  // A Concept's engineId of 0 therefore refers to an occupied slot.
  engines[0] = EngineParams::base();
  // -1 means no pack is pending; the fresh 0 would not say that.
  CardCreat.delayTime = -1;
  bestScore = 19;
}

}  // namespace pf

/*
 * Fills and resets the records of a career. An offer is copied into a contract, and a concept
 * together with its development progress becomes a released game. Save::Default lays the starting
 * values of a new career over a fresh record, while the smaller Default and Clear methods ready
 * their records for reuse.
 */
#include "state/save.h"

namespace pf {

const std::array<int, 12> kLitraFullValue = {50,  150, 221, 120, 368, 389,
                                             300, 300, 300, 300, 300, 300};

FrilanceWork FrilanceWork::fromOffer(const FrilanceWork& s) {
  FrilanceWork w;
  w.izdatel = s.izdatel;
  w.idWork = s.idWork;
  w.texnolShar = s.texnolShar;
  w.disainShar = s.disainShar;
  w.moneyWork = s.moneyWork;
  w.timeWork = s.timeWork;
  w.allTimeWork = s.allTimeWork;
  return w;
}

EngienParametr::EngienParametr(int idIcon_, std::string name_, Bools texnol, Bools disain,
                               Bools sound, int coast_, float lvl_)
    : name(std::move(name_)),
      idIcon(idIcon_),
      coast(coast_),
      isTrue(true),
      FunctionTexnol(std::move(texnol)),
      FunctionDisain(std::move(disain)),
      FunctionSound(std::move(sound)),
      lvl(lvl_) {}

// Also brings the three function lists back to 20 cleared flags, whatever length they had.
void EngienParametr::Default() { *this = EngienParametr(); }

EngienParametr EngienParametr::base() {
  // The function lists hold 6, 5 and 4 flags here, not the 20 of an empty slot, so loops over them
  // should go by their size.
  return EngienParametr(0, "Forge Basic", Bools(6), Bools(5), Bools(4), 1000, 10);
}

Concept::Concept(int idGamesize_, std::string nameGame_, int yearGame_, int idShanr_,
                 int idTematic_, int idPlatform_, int minusMoney_, int engien_)
    : idGamesize(idGamesize_),
      nameGame(std::move(nameGame_)),
      yearGame(yearGame_),
      idShanr(idShanr_),
      idTematic(idTematic_),
      idPlatform(idPlatform_),
      minusMoney(minusMoney_),
      engien(engien_) {}

void Concept::Default() {
  // A plain Concept() has 0 in these four, which does not mean "not chosen"; only this reset sets
  // the 50 that does.
  yearGame = idShanr = idTematic = idPlatform = 50;
  idGamesize = minusMoney = engien = Hype = 0;
  nameGame.clear();
}

void CreatGame::Clear() {
  // StageIdWorker, WorkerEnergiStage and MGDelay are left as they were.
  Stage = TexnolBall = DisainBall = BagBall = DelayTime = 0;
  TimeStage = TimeStageAll = StageTimeInt = Koef = TexnicalLVL = 0;
  StageTime = {};
}

// Hype and the four price multipliers start at 1, where a default record has 0. Sales, rating and
// campaign fields keep their fresh values.
RelizGame::RelizGame(const Concept& c, const CreatGame& p, std::string inf)
    : idGamesize(c.idGamesize),
      nameGame(c.nameGame),
      yearGame(c.yearGame),
      idShanr(c.idShanr),
      idTematic(c.idTematic),
      idPlatform(c.idPlatform),
      Disain(p.DisainBall),
      Texnol(p.TexnolBall),
      Bag(p.BagBall),
      KoefPolzun(p.Koef),
      minusMoney(c.minusMoney),
      hype(1),
      Maxhype(1),
      KoefAdBoost(4, 1.0f),
      infGame(std::move(inf)) {}

void Save::Default() {
  versionSave = 1;
  energi = 100;
  delayFun = 7;
  delayComunal = 9;
  delayPriz = 20;
  delayReloadHealth = -1;
  delayCredit = -1;
  day = 20;
  mouth = 12;
  year = 6;
  timeOnSec = 1;
  disainPlayer = texnolPlayer = speedPlayer = 10;
  // 25 is finished research, so the first three slots of the theme order are open from the start.
  UnlockTematick[0] = UnlockTematick[1] = UnlockTematick[2] = 25;
  // The loop goes through pointers so that the record's own lists change, not copies.
  for (Bools* owned : {&unlockCPU, &unlockMother, &unlockGPU, &unlockOper, &unlockCorpus,
                       &unlockMonitor, &unlockConsole, &unlockConsoleTime, &unlockPhone,
                       &unlockPhoneTime, &unlocPlatformsLicensie})
    (*owned)[0] = true;
  // The second console is on the market but not owned: unlockConsole[1] stays false.
  unlockConsoleTime[1] = true;
  for (int i = 0; i <= 4; ++i) unlocPlatformsTime[i] = true;
  Engien[0] = EngienParametr::base();
  // The fresh 0 would not say that no pack is pending; -1 does.
  CardCreat.delayTime = -1;
  bestScore = 19;
}

}  // namespace pf

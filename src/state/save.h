// The career record and every record nested in it, in declaration order. The field names are the
// stored JSON keys, letter for letter; each record's field table follows it.
//
// A default-constructed record is the fresh record: every number 0, every flag false, every text
// empty, every array at its fresh length, every nested record fresh.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "state/table_sizes.h"

namespace pf {

// ---- leaf records ---------------------------------------------------------------------------

struct FrilanceWork {
  int izdatel = 0;        // client, index into the language's client names
  int idWork = 0;         // kind of job, index into the job texts
  int texnolShar = 0;     // technology points still required
  int disainShar = 0;     // design points still required
  int moneyWork = 0;      // pay
  float timeWork = 0;     // time left, real seconds
  float allTimeWork = 0;  // full time of the contract
  int MGDelay = 0;        // points still to earn before the mini-game is offered
  bool ready = false;     // taken; the slot waits for a new offer
  int delayWork = 0;      // days until a taken slot receives a new offer
  int reloadTime = 0;     // days until an untaken offer is replaced

  FrilanceWork() = default;
  // A contract copied from an offer: the offer's terms, with fresh counters.
  static FrilanceWork fromOffer(const FrilanceWork& source);
};

struct RoomSetting {
  int cpu = 0;
  int gpu = 0;
  int motherbBoard = 0;
  int monitor = 0;
  int corpus = 0;
  int operativka = 0;
  int roomSkin = 0;  // room decoration; nothing reads it
  int phone = 0;
  int console = 0;
};

struct AchievementParametr {
  bool Comleted = false;   // reported complete
  std::int64_t Vaule = 0;  // progress value
};

struct WorkerParametr {
  bool inPlace = false;  // a worker occupies this place
  int FirstName = 0;
  int LastName = 0;
  int Inf = 0;         // worker description
  bool isMan = false;  // selects the male name lists and pictures
  int AvatarID = 0;
  int Class = 0;  // card class
  int Money = 0;  // salary per salary bill
  int SpecialistID = 0;
  int health = 0;
  int energi = 0;
  int maxEnergi = 0;      // 0 is repaired to 100 in a studio
  int delayStopWork = 0;  // rest days left after running out of energy
  int Disain = 0;
  int Texnol = 0;
  int Speed = 0;
  int ComfortLvlMin = 0;
};

struct StudioParametr {
  std::string Name;
  int Number = 0;  // studio building occupied
  int Stage = 0;   // upgrade stage of that building
  int LVL = 0;
  int ComfortLvl = 0;
  int delayCoastMoney = 0;  // days until salaries and rent are charged
  std::vector<WorkerParametr> ListWorker = std::vector<WorkerParametr>(kStudioPlaces);
};

struct EngienParametr {
  std::string name;
  int idIcon = 0;
  int coast = 0;        // licence cost
  bool isTrue = false;  // the slot holds an engine
  Bools FunctionTexnol = Bools(20);
  Bools FunctionDisain = Bools(20);
  Bools FunctionSound = Bools(20);
  float lvl = 0;

  EngienParametr() = default;
  EngienParametr(int idIcon, std::string name, Bools texnol, Bools disain, Bools sound, int coast,
                 float lvl);
  void Default();                // empties the slot
  static EngienParametr base();  // the engine every career starts with
};

struct Cards {
  int creatid = 0;  // kind of pack the card came from
  int priceid = 0;  // price class of the pack
};

struct CardsCreat {
  int creatid = 0;
  int priceid = 0;
  int delayTime = 0;  // days until the pack arrives; -1 when nothing is pending
};

struct Concept {
  int idGamesize = 0;  // 1 small, 2 medium, 3 large; 0 not chosen
  std::string nameGame;
  int yearGame = 0;    // 50: not chosen
  int idShanr = 0;     // genre; 50: not chosen
  int idTematic = 0;   // theme; 50: not chosen
  int idPlatform = 0;  // platform; 50: not chosen
  int minusMoney = 0;  // money spent on this game so far
  int engien = 0;      // index into Save::Engien
  int Hype = 0;        // nothing reads it

  Concept() = default;
  Concept(int idGamesize, std::string nameGame, int yearGame, int idShanr, int idTematic,
          int idPlatform, int minusMoney, int engien);
  void Default();
};

struct CreatGame {
  int Stage = 0;  // 0 first balls, 1..3 stages, 4 debugging
  int TexnolBall = 0;
  int DisainBall = 0;
  int BagBall = 0;
  int DelayTime = 0;       // in-game seconds left of the first-balls countdown
  float TimeStage = 0;     // time left in the current stage
  float TimeStageAll = 0;  // full time of the current stage
  float StageTimeInt = 0;  // current phase 0, 1 or 2
  std::array<std::array<float, 3>, 3> StageTime{};  // time left per stage and phase; not stored
  float TexnicalLVL = 0;
  std::array<std::array<int, 3>, 3> StageIdWorker{};  // worker per stage and phase; not stored
  std::vector<int> WorkerEnergiStage = std::vector<int>(kStudioPlaces);
  float MGDelay = 0;  // seconds until the mini-game is offered; -1 once offered
  float Koef = 0;     // sum of the stages' balance coefficients

  void Clear();  // resets progress before a new development
};

struct RelizGame {
  int idGamesize = 0;
  std::string nameGame;
  int yearGame = 0;
  int idShanr = 0;
  int idTematic = 0;
  int idPlatform = 0;
  int Disain = 0;
  int Texnol = 0;
  int Bag = 0;
  float KoefPolzun = 0;
  int minusMoney = 0;
  float hype = 0;
  int Maxhype = 0;
  Bools Adboost = Bools(kCampaignKinds);  // campaign of each kind running
  std::vector<float> TimeAdboost = std::vector<float>(kCampaignKinds);
  std::vector<float> TimeDelayAdboost = std::vector<float>(kCampaignKinds);
  std::vector<float> KoefAdBoost = std::vector<float>(kCampaignKinds);  // price multiplier per kind
  Bools CooldownTime = Bools(kCampaignKinds);
  std::string infGame;
  float rate = 0;
  int colRate = 0;       // nothing reads it
  bool isPluss = false;  // hype drifts up (true) or down today
  std::vector<float> DowlnWeek = std::vector<float>(kSalesWeeks);
  float DowlnMax = 0;
  float DowlnAll = 0;
  float TimeDelay = 0;  // real seconds toward the next sales day
  int CountDay = 0;
  int CountWeek = 0;
  int Money = 0;

  RelizGame() = default;
  RelizGame(const Concept& c, const CreatGame& progress, std::string infGame);
};

struct StatsPlayer {
  int allGameKol = 0;
  float avergRate = 0;  // sum of ratings; the average is this over allGameKol
  int maxMoney = 0;
  int maxDowln = 0;
  std::int64_t allMoney = 0;  // every gain through the money change
  int moneyFrillance = 0;
  int moneyGame = 0;
  int kolIndi = 0;
  int kolMedium = 0;
  int kolAAA = 0;
  std::vector<RelizGame> IndiList = std::vector<RelizGame>(kChartRows);
  std::vector<RelizGame> MediumList = std::vector<RelizGame>(kChartRows);
  std::vector<RelizGame> AAAList = std::vector<RelizGame>(kChartRows);
};

// ---- the career -----------------------------------------------------------------------------

struct Save {
  int versionSave = 0;  // 0 fresh, 1 once a career exists
  std::string namePlayer;
  int avatarId = 0;
  float energi = 0;
  int LVL = 0;
  int LVLscore = 0;
  int sience = 0;          // research points
  int op = 0;              // skill points
  std::int64_t money = 0;  // balance as of the last store; the live balance is the player's
  std::int64_t fans = 0;
  bool musicDIS = false;    // music off
  int whatMus = 0;          // music set 0 or 1
  Bools tutors = Bools(3);  // start (a career exists), development, studio tutorials finished
  bool isFreelance = false;
  bool isGameCreate = false;
  bool isGameRelize = false;
  StatsPlayer statsPlayer;
  bool songDT = false;  // second music set unlocked
  int delayFun = 0;
  int delayComunal = 0;
  int delayPriz = 0;
  int delayTrend = 0;
  int delayStudioDelay = 0;
  int delayReloadHealth = 0;
  int delayCredit = 0;
  int delayProcPlatform = 0;
  int delayPromotion = 0;
  int day = 0;
  int mouth = 0;
  int year = 0;
  float secondTime = 0;    // real seconds toward the next in-game second
  float timeDayDelay = 0;  // in-game seconds toward the next day
  float timeOnSec = 0;     // real seconds per in-game second
  float disainPlayer = 0;
  float texnolPlayer = 0;
  float speedPlayer = 0;
  std::vector<int> sortTematiks = std::vector<int>(kThemes);  // research order of the themes
  std::vector<int> UnlockTematick =
      std::vector<int>(kThemes);  // research progress per slot, 25 = done
  std::vector<FrilanceWork> frilanceWork = std::vector<FrilanceWork>(kFreelanceSlots);
  FrilanceWork selectFrilanceWork;
  RoomSetting roomSetting;
  Bools unlockCPU = Bools(kComputerParts);
  Bools unlockMother = Bools(kComputerParts);
  Bools unlockGPU = Bools(kComputerParts);
  Bools unlockOper = Bools(kComputerParts);
  Bools unlockCorpus = Bools(kComputerParts);
  Bools unlockMonitor = Bools(kComputerParts);
  Bools unlockConsole = Bools(kConsoles);
  Bools unlockConsoleTime = Bools(kConsoles);  // on the market
  Bools unlockPhone = Bools(kPhones);
  Bools unlockPhoneTime = Bools(kPhones);
  std::vector<int> unlockSkillLitra = std::vector<int>(kBooks);  // study progress per book
  std::vector<AchievementParametr> unlockAchivment =
      std::vector<AchievementParametr>(kAchievements);
  StudioParametr Studio;
  std::vector<EngienParametr> Engien = std::vector<EngienParametr>(kEngineSlots);
  bool isStudio = false;
  std::vector<Cards> CardList;
  CardsCreat CardCreat;
  float bestScore = 0;
  float bestScore2 = 0;
  std::vector<int> TrendId = std::vector<int>(kTrends);
  Bools unlocPlatformsTime = Bools(kPlatforms);
  Bools unlocPlatformsLicensie = Bools(kPlatforms);
  std::vector<int> platformProc = std::vector<int>(kPlatforms);
  Concept GameConcept;
  pf::CreatGame CreatGame;
  std::vector<RelizGame> gameReliz;

  // Turns a fresh record into a new career (name, avatar, theme order and tutors[0] are the
  // caller's). Applied to a fresh record only: it clears nothing else.
  void Default();
  // Repairs a loaded record so that every later reader finds what it indexes.
  // `reset` (when given) receives the names of the values that were out of their ranges.
  void Aibolit_save(std::vector<std::string>* reset = nullptr);
};

// Full study value of each book: a stored progress above it is lowered to it.
extern const std::array<int, 12> kLitraFullValue;

}  // namespace pf

// ---- field tables ---------------------------------------------------------------------------
// clang-format off
PF_RECORD(pf::FrilanceWork,
  PF_FIELD(pf::FrilanceWork, izdatel), PF_FIELD(pf::FrilanceWork, idWork),
  PF_FIELD(pf::FrilanceWork, texnolShar), PF_FIELD(pf::FrilanceWork, disainShar),
  PF_FIELD(pf::FrilanceWork, moneyWork), PF_FIELD(pf::FrilanceWork, timeWork),
  PF_FIELD(pf::FrilanceWork, allTimeWork), PF_FIELD(pf::FrilanceWork, MGDelay),
  PF_FIELD(pf::FrilanceWork, ready), PF_FIELD(pf::FrilanceWork, delayWork),
  PF_FIELD(pf::FrilanceWork, reloadTime));

PF_RECORD(pf::RoomSetting,
  PF_FIELD(pf::RoomSetting, cpu), PF_FIELD(pf::RoomSetting, gpu),
  PF_FIELD(pf::RoomSetting, motherbBoard), PF_FIELD(pf::RoomSetting, monitor),
  PF_FIELD(pf::RoomSetting, corpus), PF_FIELD(pf::RoomSetting, operativka),
  PF_FIELD(pf::RoomSetting, roomSkin), PF_FIELD(pf::RoomSetting, phone),
  PF_FIELD(pf::RoomSetting, console));

PF_RECORD(pf::AchievementParametr,
  PF_FIELD(pf::AchievementParametr, Comleted), PF_FIELD(pf::AchievementParametr, Vaule));

PF_RECORD(pf::WorkerParametr,
  PF_FIELD(pf::WorkerParametr, inPlace), PF_FIELD(pf::WorkerParametr, FirstName),
  PF_FIELD(pf::WorkerParametr, LastName), PF_FIELD(pf::WorkerParametr, Inf),
  PF_FIELD(pf::WorkerParametr, isMan), PF_FIELD(pf::WorkerParametr, AvatarID),
  PF_FIELD(pf::WorkerParametr, Class), PF_FIELD(pf::WorkerParametr, Money),
  PF_FIELD(pf::WorkerParametr, SpecialistID), PF_FIELD(pf::WorkerParametr, health),
  PF_FIELD(pf::WorkerParametr, energi), PF_FIELD(pf::WorkerParametr, maxEnergi),
  PF_FIELD(pf::WorkerParametr, delayStopWork), PF_FIELD(pf::WorkerParametr, Disain),
  PF_FIELD(pf::WorkerParametr, Texnol), PF_FIELD(pf::WorkerParametr, Speed),
  PF_FIELD(pf::WorkerParametr, ComfortLvlMin));

PF_RECORD(pf::StudioParametr,
  PF_FIELD(pf::StudioParametr, Name), PF_FIELD(pf::StudioParametr, Number),
  PF_FIELD(pf::StudioParametr, Stage), PF_FIELD(pf::StudioParametr, LVL),
  PF_FIELD(pf::StudioParametr, ComfortLvl), PF_FIELD(pf::StudioParametr, delayCoastMoney),
  PF_FIELD(pf::StudioParametr, ListWorker));

PF_RECORD(pf::EngienParametr,
  PF_FIELD(pf::EngienParametr, name), PF_FIELD(pf::EngienParametr, idIcon),
  PF_FIELD(pf::EngienParametr, coast), PF_FIELD(pf::EngienParametr, isTrue),
  PF_FIELD(pf::EngienParametr, FunctionTexnol), PF_FIELD(pf::EngienParametr, FunctionDisain),
  PF_FIELD(pf::EngienParametr, FunctionSound), PF_FIELD(pf::EngienParametr, lvl));

PF_RECORD(pf::Cards, PF_FIELD(pf::Cards, creatid), PF_FIELD(pf::Cards, priceid));

PF_RECORD(pf::CardsCreat,
  PF_FIELD(pf::CardsCreat, creatid), PF_FIELD(pf::CardsCreat, priceid),
  PF_FIELD(pf::CardsCreat, delayTime));

PF_RECORD(pf::Concept,
  PF_FIELD(pf::Concept, idGamesize), PF_FIELD(pf::Concept, nameGame),
  PF_FIELD(pf::Concept, yearGame), PF_FIELD(pf::Concept, idShanr),
  PF_FIELD(pf::Concept, idTematic), PF_FIELD(pf::Concept, idPlatform),
  PF_FIELD(pf::Concept, minusMoney), PF_FIELD(pf::Concept, engien),
  PF_FIELD(pf::Concept, Hype));

// StageTime and StageIdWorker are not part of the stored form.
PF_RECORD(pf::CreatGame,
  PF_FIELD(pf::CreatGame, Stage), PF_FIELD(pf::CreatGame, TexnolBall),
  PF_FIELD(pf::CreatGame, DisainBall), PF_FIELD(pf::CreatGame, BagBall),
  PF_FIELD(pf::CreatGame, DelayTime), PF_FIELD(pf::CreatGame, TimeStage),
  PF_FIELD(pf::CreatGame, TimeStageAll), PF_FIELD(pf::CreatGame, StageTimeInt),
  PF_FIELD(pf::CreatGame, TexnicalLVL), PF_FIELD(pf::CreatGame, WorkerEnergiStage),
  PF_FIELD(pf::CreatGame, MGDelay), PF_FIELD(pf::CreatGame, Koef));

PF_RECORD(pf::RelizGame,
  PF_FIELD(pf::RelizGame, idGamesize), PF_FIELD(pf::RelizGame, nameGame),
  PF_FIELD(pf::RelizGame, yearGame), PF_FIELD(pf::RelizGame, idShanr),
  PF_FIELD(pf::RelizGame, idTematic), PF_FIELD(pf::RelizGame, idPlatform),
  PF_FIELD(pf::RelizGame, Disain), PF_FIELD(pf::RelizGame, Texnol),
  PF_FIELD(pf::RelizGame, Bag), PF_FIELD(pf::RelizGame, KoefPolzun),
  PF_FIELD(pf::RelizGame, minusMoney), PF_FIELD(pf::RelizGame, hype),
  PF_FIELD(pf::RelizGame, Maxhype), PF_FIELD(pf::RelizGame, Adboost),
  PF_FIELD(pf::RelizGame, TimeAdboost), PF_FIELD(pf::RelizGame, TimeDelayAdboost),
  PF_FIELD(pf::RelizGame, KoefAdBoost), PF_FIELD(pf::RelizGame, CooldownTime),
  PF_FIELD(pf::RelizGame, infGame), PF_FIELD(pf::RelizGame, rate),
  PF_FIELD(pf::RelizGame, colRate), PF_FIELD(pf::RelizGame, isPluss),
  PF_FIELD(pf::RelizGame, DowlnWeek), PF_FIELD(pf::RelizGame, DowlnMax),
  PF_FIELD(pf::RelizGame, DowlnAll), PF_FIELD(pf::RelizGame, TimeDelay),
  PF_FIELD(pf::RelizGame, CountDay), PF_FIELD(pf::RelizGame, CountWeek),
  PF_FIELD(pf::RelizGame, Money));

PF_RECORD(pf::StatsPlayer,
  PF_FIELD(pf::StatsPlayer, allGameKol), PF_FIELD(pf::StatsPlayer, avergRate),
  PF_FIELD(pf::StatsPlayer, maxMoney), PF_FIELD(pf::StatsPlayer, maxDowln),
  PF_FIELD(pf::StatsPlayer, allMoney), PF_FIELD(pf::StatsPlayer, moneyFrillance),
  PF_FIELD(pf::StatsPlayer, moneyGame), PF_FIELD(pf::StatsPlayer, kolIndi),
  PF_FIELD(pf::StatsPlayer, kolMedium), PF_FIELD(pf::StatsPlayer, kolAAA),
  PF_FIELD(pf::StatsPlayer, IndiList), PF_FIELD(pf::StatsPlayer, MediumList),
  PF_FIELD(pf::StatsPlayer, AAAList));

PF_RECORD(pf::Save,
  PF_FIELD(pf::Save, versionSave), PF_FIELD(pf::Save, namePlayer),
  PF_FIELD(pf::Save, avatarId), PF_FIELD(pf::Save, energi), PF_FIELD(pf::Save, LVL),
  PF_FIELD(pf::Save, LVLscore), PF_FIELD(pf::Save, sience), PF_FIELD(pf::Save, op),
  PF_FIELD(pf::Save, money), PF_FIELD(pf::Save, fans), PF_FIELD(pf::Save, musicDIS),
  PF_FIELD(pf::Save, whatMus), PF_FIELD(pf::Save, tutors), PF_FIELD(pf::Save, isFreelance),
  PF_FIELD(pf::Save, isGameCreate), PF_FIELD(pf::Save, isGameRelize),
  PF_FIELD(pf::Save, statsPlayer), PF_FIELD(pf::Save, songDT), PF_FIELD(pf::Save, delayFun),
  PF_FIELD(pf::Save, delayComunal), PF_FIELD(pf::Save, delayPriz), PF_FIELD(pf::Save, delayTrend),
  PF_FIELD(pf::Save, delayStudioDelay), PF_FIELD(pf::Save, delayReloadHealth),
  PF_FIELD(pf::Save, delayCredit), PF_FIELD(pf::Save, delayProcPlatform),
  PF_FIELD(pf::Save, delayPromotion), PF_FIELD(pf::Save, day), PF_FIELD(pf::Save, mouth),
  PF_FIELD(pf::Save, year), PF_FIELD(pf::Save, secondTime), PF_FIELD(pf::Save, timeDayDelay),
  PF_FIELD(pf::Save, timeOnSec), PF_FIELD(pf::Save, disainPlayer),
  PF_FIELD(pf::Save, texnolPlayer), PF_FIELD(pf::Save, speedPlayer),
  PF_FIELD(pf::Save, sortTematiks), PF_FIELD(pf::Save, UnlockTematick),
  PF_FIELD(pf::Save, frilanceWork), PF_FIELD(pf::Save, selectFrilanceWork),
  PF_FIELD(pf::Save, roomSetting), PF_FIELD(pf::Save, unlockCPU),
  PF_FIELD(pf::Save, unlockMother), PF_FIELD(pf::Save, unlockGPU), PF_FIELD(pf::Save, unlockOper),
  PF_FIELD(pf::Save, unlockCorpus), PF_FIELD(pf::Save, unlockMonitor),
  PF_FIELD(pf::Save, unlockConsole), PF_FIELD(pf::Save, unlockConsoleTime),
  PF_FIELD(pf::Save, unlockPhone), PF_FIELD(pf::Save, unlockPhoneTime),
  PF_FIELD(pf::Save, unlockSkillLitra), PF_FIELD(pf::Save, unlockAchivment),
  PF_FIELD(pf::Save, Studio), PF_FIELD(pf::Save, Engien), PF_FIELD(pf::Save, isStudio),
  PF_FIELD(pf::Save, CardList), PF_FIELD(pf::Save, CardCreat), PF_FIELD(pf::Save, bestScore),
  PF_FIELD(pf::Save, bestScore2), PF_FIELD(pf::Save, TrendId),
  PF_FIELD(pf::Save, unlocPlatformsTime), PF_FIELD(pf::Save, unlocPlatformsLicensie),
  PF_FIELD(pf::Save, platformProc), PF_FIELD(pf::Save, GameConcept),
  PF_FIELD(pf::Save, CreatGame), PF_FIELD(pf::Save, gameReliz));
// clang-format on

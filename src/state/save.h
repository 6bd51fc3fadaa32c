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

struct FreelanceJob {
  int client = 0;         // client, index into the language's client names
  int idWork = 0;         // kind of job, index into the job texts
  int techLeft = 0;       // technology points still required
  int designLeft = 0;     // design points still required
  int moneyWork = 0;      // pay
  float timeWork = 0;     // time left, real seconds
  float allTimeWork = 0;  // full time of the contract
  int MGDelay = 0;        // points still to earn before the mini-game is offered
  bool ready = false;     // taken; the slot waits for a new offer
  int delayWork = 0;      // days until a taken slot receives a new offer
  int reloadTime = 0;     // days until an untaken offer is replaced

  FreelanceJob() = default;
  // A contract copied from an offer: the offer's terms, with fresh counters.
  static FreelanceJob fromOffer(const FreelanceJob& source);
};

struct RoomSetting {
  int cpu = 0;
  int gpu = 0;
  int motherbBoard = 0;
  int monitor = 0;
  int corpus = 0;
  int memory = 0;
  int roomSkin = 0;  // room decoration; nothing reads it
  int phone = 0;
  int console = 0;
};

struct AchievementParametr {
  bool completed = false;  // reported complete
  std::int64_t value = 0;  // progress value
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
  int energy = 0;
  int maxEnergy = 0;      // 0 is repaired to 100 in a studio
  int delayStopWork = 0;  // rest days left after running out of energy
  int design = 0;
  int tech = 0;
  int Speed = 0;
  int ComfortLvlMin = 0;
};

struct StudioParametr {
  std::string Name;
  int Number = 0;  // studio building occupied
  int Stage = 0;   // upgrade stage of that building
  int LVL = 0;
  int ComfortLvl = 0;
  int daysToBills = 0;  // days until salaries and rent are charged
  std::vector<WorkerParametr> ListWorker = std::vector<WorkerParametr>(kStudioPlaces);
};

struct EngineParams {
  std::string name;
  int idIcon = 0;
  int cost = 0;           // licence cost
  bool occupied = false;  // the slot holds an engine
  Bools techFunctions = Bools(20);
  Bools designFunctions = Bools(20);
  Bools soundFunctions = Bools(20);
  float lvl = 0;

  EngineParams() = default;
  EngineParams(int idIcon, std::string name, Bools tech, Bools design, Bools sound, int cost,
               float lvl);
  void Default();              // empties the slot
  static EngineParams base();  // the engine every career starts with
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
  int genreId = 0;     // genre; 50: not chosen
  int themeId = 0;     // theme; 50: not chosen
  int idPlatform = 0;  // platform; 50: not chosen
  int minusMoney = 0;  // money spent on this game so far
  int engineId = 0;    // index into Save::engines
  int Hype = 0;        // nothing reads it

  Concept() = default;
  Concept(int idGamesize, std::string nameGame, int yearGame, int genreId, int themeId,
          int idPlatform, int minusMoney, int engineId);
  void Default();
};

struct CreatGame {
  int Stage = 0;  // 0 first balls, 1..3 stages, 4 debugging
  int techBalls = 0;
  int designBalls = 0;
  int bugBalls = 0;
  int DelayTime = 0;       // in-game seconds left of the first-balls countdown
  float TimeStage = 0;     // time left in the current stage
  float TimeStageAll = 0;  // full time of the current stage
  float StageTimeInt = 0;  // current phase 0, 1 or 2
  std::array<std::array<float, 3>, 3> StageTime{};  // time left per stage and phase; not stored
  float technicalLevel = 0;
  std::array<std::array<int, 3>, 3> StageIdWorker{};  // worker per stage and phase; not stored
  std::vector<int> workerStageEnergy = std::vector<int>(kStudioPlaces);
  float MGDelay = 0;     // seconds until the mini-game is offered; -1 once offered
  float balanceSum = 0;  // sum of the stages' balance coefficients

  void Clear();  // resets progress before a new development
};

struct RelizGame {
  int idGamesize = 0;
  std::string nameGame;
  int yearGame = 0;
  int genreId = 0;
  int themeId = 0;
  int idPlatform = 0;
  int design = 0;
  int tech = 0;
  int bugs = 0;
  float sliderRatio = 0;
  int minusMoney = 0;
  float hype = 0;
  int Maxhype = 0;
  Bools Adboost = Bools(kCampaignKinds);  // campaign of each kind running
  std::vector<float> TimeAdboost = std::vector<float>(kCampaignKinds);
  std::vector<float> TimeDelayAdboost = std::vector<float>(kCampaignKinds);
  std::vector<float> adBoostPrice =
      std::vector<float>(kCampaignKinds);  // price multiplier per kind
  Bools CooldownTime = Bools(kCampaignKinds);
  std::string infGame;
  float rate = 0;
  int colRate = 0;          // nothing reads it
  bool hypeRising = false;  // hype drifts up (true) or down today
  std::vector<float> weeklyDownloads = std::vector<float>(kSalesWeeks);
  float maxWeeklyDownloads = 0;
  float totalDownloads = 0;
  float TimeDelay = 0;  // real seconds toward the next sales day
  int CountDay = 0;
  int CountWeek = 0;
  int Money = 0;

  RelizGame() = default;
  RelizGame(const Concept& c, const CreatGame& progress, std::string infGame);
};

struct StatsPlayer {
  int gamesReleased = 0;
  float avergRate = 0;  // sum of ratings; the average is this over gamesReleased
  int maxMoney = 0;
  int maxDownloads = 0;
  std::int64_t allMoney = 0;  // every gain through the money change
  int freelanceMoney = 0;
  int moneyGame = 0;
  int indieCount = 0;
  int mediumCount = 0;
  int aaaCount = 0;
  std::vector<RelizGame> IndiList = std::vector<RelizGame>(kChartRows);
  std::vector<RelizGame> MediumList = std::vector<RelizGame>(kChartRows);
  std::vector<RelizGame> AAAList = std::vector<RelizGame>(kChartRows);
};

// ---- the career -----------------------------------------------------------------------------

struct Save {
  int versionSave = 0;  // 0 fresh, 1 once a career exists
  std::string namePlayer;
  int avatarId = 0;
  float energy = 0;
  int LVL = 0;
  int LVLscore = 0;
  int researchPoints = 0;  // research points
  int op = 0;              // skill points
  std::int64_t money = 0;  // balance as of the last store; the live balance is the player's
  std::int64_t fans = 0;
  bool musicOff = false;    // music off
  int whatMus = 0;          // music set 0 or 1
  Bools tutors = Bools(3);  // start (a career exists), development, studio tutorials finished
  bool isFreelance = false;
  bool isGameInDevelopment = false;
  bool isGameReleased = false;
  StatsPlayer statsPlayer;
  bool songDT = false;  // second music set unlocked
  int delayFun = 0;
  int daysToUtilities = 0;
  int delayPriz = 0;
  int delayTrend = 0;
  int delayStudioDelay = 0;
  int delayReloadHealth = 0;
  int delayCredit = 0;
  int delayProcPlatform = 0;
  int delayPromotion = 0;
  int day = 0;
  int month = 0;
  int year = 0;
  float secondTime = 0;    // real seconds toward the next in-game second
  float timeDayDelay = 0;  // in-game seconds toward the next day
  float timeOnSec = 0;     // real seconds per in-game second
  float playerDesign = 0;
  float playerTech = 0;
  float speedPlayer = 0;
  std::vector<int> themeOrder = std::vector<int>(kThemes);  // research order of the themes
  std::vector<int> themeUnlocked =
      std::vector<int>(kThemes);  // research progress per slot, 25 = done
  std::vector<FreelanceJob> freelanceJobs = std::vector<FreelanceJob>(kFreelanceSlots);
  FreelanceJob takenFreelanceJob;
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
  std::vector<AchievementParametr> achievementUnlocked =
      std::vector<AchievementParametr>(kAchievements);
  StudioParametr Studio;
  std::vector<EngineParams> engines = std::vector<EngineParams>(kEngineSlots);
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
  std::vector<RelizGame> releasedGames;

  // Turns a fresh record into a new career (name, avatar, theme order and tutors[0] are the
  // caller's). Applied to a fresh record only: it clears nothing else.
  void Default();
  // Repairs a loaded record so that every later reader finds what it indexes.
  // `reset` (when given) receives the names of the values that were out of their ranges.
  void repair(std::vector<std::string>* reset = nullptr);
};

// Full study value of each book: a stored progress above it is lowered to it.
extern const std::array<int, 12> kLitraFullValue;

}  // namespace pf

// ---- field tables ---------------------------------------------------------------------------
// clang-format off
PF_RECORD(pf::FreelanceJob,
  PF_FIELD_AS(pf::FreelanceJob, client, izdatel), PF_FIELD(pf::FreelanceJob, idWork),
  PF_FIELD_AS(pf::FreelanceJob, techLeft, texnolShar), PF_FIELD_AS(pf::FreelanceJob, designLeft, disainShar),
  PF_FIELD(pf::FreelanceJob, moneyWork), PF_FIELD(pf::FreelanceJob, timeWork),
  PF_FIELD(pf::FreelanceJob, allTimeWork), PF_FIELD(pf::FreelanceJob, MGDelay),
  PF_FIELD(pf::FreelanceJob, ready), PF_FIELD(pf::FreelanceJob, delayWork),
  PF_FIELD(pf::FreelanceJob, reloadTime));

PF_RECORD(pf::RoomSetting,
  PF_FIELD(pf::RoomSetting, cpu), PF_FIELD(pf::RoomSetting, gpu),
  PF_FIELD(pf::RoomSetting, motherbBoard), PF_FIELD(pf::RoomSetting, monitor),
  PF_FIELD(pf::RoomSetting, corpus), PF_FIELD_AS(pf::RoomSetting, memory, operativka),
  PF_FIELD(pf::RoomSetting, roomSkin), PF_FIELD(pf::RoomSetting, phone),
  PF_FIELD(pf::RoomSetting, console));

PF_RECORD(pf::AchievementParametr,
  PF_FIELD_AS(pf::AchievementParametr, completed, Comleted), PF_FIELD_AS(pf::AchievementParametr, value, Vaule));

PF_RECORD(pf::WorkerParametr,
  PF_FIELD(pf::WorkerParametr, inPlace), PF_FIELD(pf::WorkerParametr, FirstName),
  PF_FIELD(pf::WorkerParametr, LastName), PF_FIELD(pf::WorkerParametr, Inf),
  PF_FIELD(pf::WorkerParametr, isMan), PF_FIELD(pf::WorkerParametr, AvatarID),
  PF_FIELD(pf::WorkerParametr, Class), PF_FIELD(pf::WorkerParametr, Money),
  PF_FIELD(pf::WorkerParametr, SpecialistID), PF_FIELD(pf::WorkerParametr, health),
  PF_FIELD_AS(pf::WorkerParametr, energy, energi), PF_FIELD_AS(pf::WorkerParametr, maxEnergy, maxEnergi),
  PF_FIELD(pf::WorkerParametr, delayStopWork), PF_FIELD_AS(pf::WorkerParametr, design, Disain),
  PF_FIELD_AS(pf::WorkerParametr, tech, Texnol), PF_FIELD(pf::WorkerParametr, Speed),
  PF_FIELD(pf::WorkerParametr, ComfortLvlMin));

PF_RECORD(pf::StudioParametr,
  PF_FIELD(pf::StudioParametr, Name), PF_FIELD(pf::StudioParametr, Number),
  PF_FIELD(pf::StudioParametr, Stage), PF_FIELD(pf::StudioParametr, LVL),
  PF_FIELD(pf::StudioParametr, ComfortLvl), PF_FIELD_AS(pf::StudioParametr, daysToBills, delayCoastMoney),
  PF_FIELD(pf::StudioParametr, ListWorker));

PF_RECORD(pf::EngineParams,
  PF_FIELD(pf::EngineParams, name), PF_FIELD(pf::EngineParams, idIcon),
  PF_FIELD_AS(pf::EngineParams, cost, coast), PF_FIELD_AS(pf::EngineParams, occupied, isTrue),
  PF_FIELD_AS(pf::EngineParams, techFunctions, FunctionTexnol), PF_FIELD_AS(pf::EngineParams, designFunctions, FunctionDisain),
  PF_FIELD_AS(pf::EngineParams, soundFunctions, FunctionSound), PF_FIELD(pf::EngineParams, lvl));

PF_RECORD(pf::Cards, PF_FIELD(pf::Cards, creatid), PF_FIELD(pf::Cards, priceid));

PF_RECORD(pf::CardsCreat,
  PF_FIELD(pf::CardsCreat, creatid), PF_FIELD(pf::CardsCreat, priceid),
  PF_FIELD(pf::CardsCreat, delayTime));

PF_RECORD(pf::Concept,
  PF_FIELD(pf::Concept, idGamesize), PF_FIELD(pf::Concept, nameGame),
  PF_FIELD(pf::Concept, yearGame), PF_FIELD_AS(pf::Concept, genreId, idShanr),
  PF_FIELD_AS(pf::Concept, themeId, idTematic), PF_FIELD(pf::Concept, idPlatform),
  PF_FIELD(pf::Concept, minusMoney), PF_FIELD_AS(pf::Concept, engineId, engien),
  PF_FIELD(pf::Concept, Hype));

// StageTime and StageIdWorker are not part of the stored form.
PF_RECORD(pf::CreatGame,
  PF_FIELD(pf::CreatGame, Stage), PF_FIELD_AS(pf::CreatGame, techBalls, TexnolBall),
  PF_FIELD_AS(pf::CreatGame, designBalls, DisainBall), PF_FIELD_AS(pf::CreatGame, bugBalls, BagBall),
  PF_FIELD(pf::CreatGame, DelayTime), PF_FIELD(pf::CreatGame, TimeStage),
  PF_FIELD(pf::CreatGame, TimeStageAll), PF_FIELD(pf::CreatGame, StageTimeInt),
  PF_FIELD_AS(pf::CreatGame, technicalLevel, TexnicalLVL), PF_FIELD_AS(pf::CreatGame, workerStageEnergy, WorkerEnergiStage),
  PF_FIELD(pf::CreatGame, MGDelay), PF_FIELD_AS(pf::CreatGame, balanceSum, Koef));

PF_RECORD(pf::RelizGame,
  PF_FIELD(pf::RelizGame, idGamesize), PF_FIELD(pf::RelizGame, nameGame),
  PF_FIELD(pf::RelizGame, yearGame), PF_FIELD_AS(pf::RelizGame, genreId, idShanr),
  PF_FIELD_AS(pf::RelizGame, themeId, idTematic), PF_FIELD(pf::RelizGame, idPlatform),
  PF_FIELD_AS(pf::RelizGame, design, Disain), PF_FIELD_AS(pf::RelizGame, tech, Texnol),
  PF_FIELD_AS(pf::RelizGame, bugs, Bag), PF_FIELD_AS(pf::RelizGame, sliderRatio, KoefPolzun),
  PF_FIELD(pf::RelizGame, minusMoney), PF_FIELD(pf::RelizGame, hype),
  PF_FIELD(pf::RelizGame, Maxhype), PF_FIELD(pf::RelizGame, Adboost),
  PF_FIELD(pf::RelizGame, TimeAdboost), PF_FIELD(pf::RelizGame, TimeDelayAdboost),
  PF_FIELD_AS(pf::RelizGame, adBoostPrice, KoefAdBoost), PF_FIELD(pf::RelizGame, CooldownTime),
  PF_FIELD(pf::RelizGame, infGame), PF_FIELD(pf::RelizGame, rate),
  PF_FIELD(pf::RelizGame, colRate), PF_FIELD_AS(pf::RelizGame, hypeRising, isPluss),
  PF_FIELD_AS(pf::RelizGame, weeklyDownloads, DowlnWeek), PF_FIELD_AS(pf::RelizGame, maxWeeklyDownloads, DowlnMax),
  PF_FIELD_AS(pf::RelizGame, totalDownloads, DowlnAll), PF_FIELD(pf::RelizGame, TimeDelay),
  PF_FIELD(pf::RelizGame, CountDay), PF_FIELD(pf::RelizGame, CountWeek),
  PF_FIELD(pf::RelizGame, Money));

PF_RECORD(pf::StatsPlayer,
  PF_FIELD_AS(pf::StatsPlayer, gamesReleased, allGameKol), PF_FIELD(pf::StatsPlayer, avergRate),
  PF_FIELD(pf::StatsPlayer, maxMoney), PF_FIELD_AS(pf::StatsPlayer, maxDownloads, maxDowln),
  PF_FIELD(pf::StatsPlayer, allMoney), PF_FIELD_AS(pf::StatsPlayer, freelanceMoney, moneyFrillance),
  PF_FIELD(pf::StatsPlayer, moneyGame), PF_FIELD_AS(pf::StatsPlayer, indieCount, kolIndi),
  PF_FIELD_AS(pf::StatsPlayer, mediumCount, kolMedium), PF_FIELD_AS(pf::StatsPlayer, aaaCount, kolAAA),
  PF_FIELD(pf::StatsPlayer, IndiList), PF_FIELD(pf::StatsPlayer, MediumList),
  PF_FIELD(pf::StatsPlayer, AAAList));

PF_RECORD(pf::Save,
  PF_FIELD(pf::Save, versionSave), PF_FIELD(pf::Save, namePlayer),
  PF_FIELD(pf::Save, avatarId), PF_FIELD_AS(pf::Save, energy, energi), PF_FIELD(pf::Save, LVL),
  PF_FIELD(pf::Save, LVLscore), PF_FIELD_AS(pf::Save, researchPoints, sience), PF_FIELD(pf::Save, op),
  PF_FIELD(pf::Save, money), PF_FIELD(pf::Save, fans), PF_FIELD_AS(pf::Save, musicOff, musicDIS),
  PF_FIELD(pf::Save, whatMus), PF_FIELD(pf::Save, tutors), PF_FIELD(pf::Save, isFreelance),
  PF_FIELD_AS(pf::Save, isGameInDevelopment, isGameCreate), PF_FIELD_AS(pf::Save, isGameReleased, isGameRelize),
  PF_FIELD(pf::Save, statsPlayer), PF_FIELD(pf::Save, songDT), PF_FIELD(pf::Save, delayFun),
  PF_FIELD_AS(pf::Save, daysToUtilities, delayComunal), PF_FIELD(pf::Save, delayPriz), PF_FIELD(pf::Save, delayTrend),
  PF_FIELD(pf::Save, delayStudioDelay), PF_FIELD(pf::Save, delayReloadHealth),
  PF_FIELD(pf::Save, delayCredit), PF_FIELD(pf::Save, delayProcPlatform),
  PF_FIELD(pf::Save, delayPromotion), PF_FIELD(pf::Save, day), PF_FIELD_AS(pf::Save, month, mouth),
  PF_FIELD(pf::Save, year), PF_FIELD(pf::Save, secondTime), PF_FIELD(pf::Save, timeDayDelay),
  PF_FIELD(pf::Save, timeOnSec), PF_FIELD_AS(pf::Save, playerDesign, disainPlayer),
  PF_FIELD_AS(pf::Save, playerTech, texnolPlayer), PF_FIELD(pf::Save, speedPlayer),
  PF_FIELD_AS(pf::Save, themeOrder, sortTematiks), PF_FIELD_AS(pf::Save, themeUnlocked, UnlockTematick),
  PF_FIELD_AS(pf::Save, freelanceJobs, frilanceWork), PF_FIELD_AS(pf::Save, takenFreelanceJob, selectFrilanceWork),
  PF_FIELD(pf::Save, roomSetting), PF_FIELD(pf::Save, unlockCPU),
  PF_FIELD(pf::Save, unlockMother), PF_FIELD(pf::Save, unlockGPU), PF_FIELD(pf::Save, unlockOper),
  PF_FIELD(pf::Save, unlockCorpus), PF_FIELD(pf::Save, unlockMonitor),
  PF_FIELD(pf::Save, unlockConsole), PF_FIELD(pf::Save, unlockConsoleTime),
  PF_FIELD(pf::Save, unlockPhone), PF_FIELD(pf::Save, unlockPhoneTime),
  PF_FIELD(pf::Save, unlockSkillLitra), PF_FIELD_AS(pf::Save, achievementUnlocked, unlockAchivment),
  PF_FIELD(pf::Save, Studio), PF_FIELD_AS(pf::Save, engines, Engien), PF_FIELD(pf::Save, isStudio),
  PF_FIELD(pf::Save, CardList), PF_FIELD(pf::Save, CardCreat), PF_FIELD(pf::Save, bestScore),
  PF_FIELD(pf::Save, bestScore2), PF_FIELD(pf::Save, TrendId),
  PF_FIELD(pf::Save, unlocPlatformsTime), PF_FIELD(pf::Save, unlocPlatformsLicensie),
  PF_FIELD(pf::Save, platformProc), PF_FIELD(pf::Save, GameConcept),
  PF_FIELD(pf::Save, CreatGame), PF_FIELD_AS(pf::Save, releasedGames, gameReliz));
// clang-format on

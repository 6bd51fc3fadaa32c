/*
 * Fills career records with fixed contents for the benchmarks. lateCareerSave makes a whole
 * record, drawing most of its varied values from one generator with a constant seed, so each call
 * draws the same numbers. The other entry points change a record the caller already holds: one
 * adds games on sale, one sets up a staffed studio in a running stage, and lateCareerAtWork
 * applies both on top of the statistics taken from lateCareerSave. Those changes use plain
 * arithmetic on the loop index instead of the generator.
 */
#include "bench/late_career.h"

#include <cstdint>
#include <string>
#include <utility>

namespace pf::bench {
namespace {

// A small fixed generator: the record must not depend on the engine's random numbers.
class Seq {
 public:
  std::uint32_t next() {
    // Unsigned arithmetic wraps at 64 bits, which is the generator's modulus. The low bits of such
    // a sequence repeat after short periods, so the shift keeps the upper 31; the result therefore
    // also fits a positive int.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  // Gives 0 to n - 1, so upTo(40) ends at 39. `n` must be above zero, as it is the divisor.
  int upTo(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
  bool flip() { return (next() & 1) != 0; }
  // A real with a fractional part, in [lo, hi).
  float real(float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(next() % 1000003) / 1000003.0f + 0.0137f;
  }

 private:
  std::uint64_t state_ = 0x5eedULL;
};

// 9007199254753337: odd and above 2^53, where doubles lie 2 apart, so a double cannot hold it
// exactly.
constexpr std::int64_t kPast53 = (std::int64_t{1} << 53) + 12345;

const char* const kTitleWords[] = {"Звёздный",   "Pixel", "Кузнец",  "Легенды", "Overdrive",
                                   "Подземелий", "Neon",  "Хроники", "Drift",   "Сумерек"};

// Takes six draws, and a word may come up twice. The quotes are part of the name, and n = 0 gives
// part 2.
std::string title(Seq& r, int n) {
  std::string s = "\"";
  for (int w = 0; w < 6; ++w) {
    if (w) s += ' ';
    // The bound is the number of entries in kTitleWords; change the two together.
    s += kTitleWords[r.upTo(10)];
  }
  s += "\": часть " + std::to_string(n + 2) + " — режиссёрская версия";
  return s;
}

// Each draw is a statement of its own, so their order is fixed. Moving, adding or removing one
// changes the values drawn after it, in this game and in what the caller fills next.
RelizGame releasedGame(Seq& r, int n, int size) {
  RelizGame g;
  g.idGamesize = size;
  g.nameGame = title(r, n);
  g.yearGame = 6 + n / 3;
  g.genreId = r.upTo(6);
  g.themeId = r.upTo(42);
  g.idPlatform = r.upTo(11);
  g.design = 400 + r.upTo(5000);
  g.tech = 400 + r.upTo(5000);
  g.bugs = r.upTo(90);
  g.sliderRatio = r.real(0.1f, 1.4f);
  g.minusMoney = 10000 + r.upTo(900000);
  g.hype = r.real(0.5f, 9.5f);
  g.Maxhype = 1;
  for (std::size_t k = 0; k < 4; ++k) {
    g.Adboost[k] = r.flip();
    g.TimeAdboost[k] = r.real(0, 120);
    g.TimeDelayAdboost[k] = r.real(0, 300);
    g.adBoostPrice[k] = r.real(1, 4);
    g.CooldownTime[k] = r.flip();
  }
  // Line break, tab, backslashes and the title's quotes are all characters that an escaped text
  // format has to treat specially.
  g.infGame = "Пресс-релиз: " + g.nameGame +
              " выходит на всех площадках.\nОбновлённая графика, новый саундтрек, "
              "\\кооператив\\ и\tсекретный уровень.";
  g.rate = r.real(1, 10);
  g.colRate = r.upTo(500);
  g.hypeRising = r.flip();
  for (auto& w : g.weeklyDownloads) w = r.real(1000, 2500000);
  // Starts where the weekly range ends, so the peak is not below any week drawn above.
  g.maxWeeklyDownloads = r.real(2500000, 3000000);
  g.totalDownloads = r.real(1e7f, 3e7f);
  g.TimeDelay = r.real(0, 5);
  g.CountDay = r.upTo(7);
  g.CountWeek = 12;
  // At most 2000099999, still within a 32-bit int.
  g.Money = 100000 + r.upTo(2000000000);
  return g;
}

}  // namespace

Save lateCareerSave() {
  Seq r;
  Save s;
  s.Default();
  // 17 is prime, so the steps reach each index once, giving a true reordering, unless the size is
  // a multiple of 17.
  for (std::size_t i = 0; i < s.themeOrder.size(); ++i)
    s.themeOrder[i] = static_cast<int>((i * 17) % s.themeOrder.size());
  s.tutors = {true, true, true};
  s.namePlayer = "Екатерина «Кэт» Ван дер Берг-Остроумова";
  s.avatarId = 7;
  s.energy = 63.47f;
  s.LVL = 48;
  s.LVLscore = 91234;
  s.researchPoints = 77312;
  s.op = 14;
  s.money = kPast53 * 3;
  s.fans = kPast53 + 999;
  s.whatMus = 1;
  s.isGameInDevelopment = true;
  s.isGameReleased = true;
  s.songDT = true;
  s.day = 17;
  s.month = 9;
  s.year = 31;
  s.secondTime = 0.4316f;
  s.timeDayDelay = 3;
  s.playerDesign = 412.75f;
  s.playerTech = 398.125f;
  s.speedPlayer = 77.5f;
  for (auto& u : s.themeUnlocked) u = 25;

  auto& st = s.statsPlayer;
  st.gamesReleased = 212;
  st.avergRate = 1534.625f;
  st.maxMoney = 1999999999;
  st.maxDownloads = 29999999;
  st.allMoney = kPast53 * 7 + 3;
  st.freelanceMoney = 8123456;
  st.moneyGame = 2000000000;
  st.indieCount = st.mediumCount = st.aaaCount = 10;
  // The offsets keep `n` apart: 0-9, 10-19 and 20-29 here, then 30-41 for the games on sale below,
  // so no two games share a part number.
  for (int i = 0; i < 10; ++i) {
    st.IndiList[static_cast<std::size_t>(i)] = releasedGame(r, i, 1);
    st.MediumList[static_cast<std::size_t>(i)] = releasedGame(r, i + 10, 2);
    st.AAAList[static_cast<std::size_t>(i)] = releasedGame(r, i + 20, 3);
  }

  for (auto& f : s.freelanceJobs) {
    f.client = r.upTo(15);
    f.idWork = r.upTo(8);
    f.techLeft = r.upTo(900);
    f.designLeft = r.upTo(900);
    f.moneyWork = 5000 + r.upTo(90000);
    f.timeWork = r.real(10, 300);
    f.allTimeWork = 300.5f;
    f.MGDelay = r.upTo(50);
    f.ready = r.flip();
    f.delayWork = r.upTo(5);
    f.reloadTime = r.upTo(9);
  }
  // Copies the third offer, so it has to follow the loop that fills the offers.
  s.takenFreelanceJob = FreelanceJob::fromOffer(s.freelanceJobs[2]);
  s.roomSetting = RoomSetting{10, 8, 4, 3, 6, 3, 2, 21, 7};
  // The list holds pointers because a list of Bools would hold copies, and the flags set here
  // would be lost with them.
  for (Bools* owned : {&s.unlockCPU, &s.unlockMother, &s.unlockGPU, &s.unlockOper, &s.unlockCorpus,
                       &s.unlockMonitor, &s.unlockConsole, &s.unlockConsoleTime, &s.unlockPhone,
                       &s.unlockPhoneTime, &s.unlocPlatformsTime, &s.unlocPlatformsLicensie})
    for (auto& b : *owned) b = true;
  for (std::size_t i = 0; i < s.unlockSkillLitra.size(); ++i)
    s.unlockSkillLitra[i] = kLitraFullValue[i];
  // Indexes 0, 3, 6 and so on stay locked, so both states occur.
  for (std::size_t i = 0; i < s.achievementUnlocked.size(); ++i)
    s.achievementUnlocked[i] = {i % 3 != 0, kPast53 + static_cast<std::int64_t>(i) * 1000003};

  s.isStudio = true;
  s.Studio.Name = "Студия «Полуночный Паяльник» & Co.";
  s.Studio.Number = 2;
  s.Studio.Stage = 4;
  s.Studio.LVL = 9;
  s.Studio.ComfortLvl = 37;
  s.Studio.daysToBills = 12;
  for (auto& w : s.Studio.ListWorker) {
    // Braces evaluate their elements from left to right, which keeps the draws in order; arguments
    // in parentheses would carry no such promise.
    w = WorkerParametr{true,      r.upTo(40),   r.upTo(40), r.upTo(20), r.flip(),    r.upTo(30),
                       r.upTo(4), r.upTo(9000), r.upTo(5),  100,        r.upTo(100), 100,
                       r.upTo(3), r.upTo(99),   r.upTo(99), r.upTo(99), r.upTo(40)};
  }

  for (std::size_t i = 0; i < s.engines.size(); ++i) {
    Bools t(20), d(20), snd(20);
    for (std::size_t k = 0; k < 20; ++k) {
      t[k] = r.flip();
      d[k] = r.flip();
      snd[k] = r.flip();
    }
    // The flags are drawn beforehand, leaving a single draw among these arguments, whose order of
    // evaluation is unspecified.
    s.engines[i] = EngineParams(
        static_cast<int>(i), "Движок Кузня v" + std::to_string(i + 1) + ".0 (расширенная сборка)",
        t, d, snd, 1000 + static_cast<int>(i) * 2500, r.real(10, 95));
  }
  for (int i = 0; i < 12; ++i) s.CardList.push_back(Cards{r.upTo(4), r.upTo(3)});
  s.CardCreat = CardsCreat{2, 1, 3};
  s.bestScore = 87.625f;
  s.bestScore2 = 64.3f;
  s.TrendId = {5, 17, 33};
  for (auto& p : s.platformProc) p = 3 + r.upTo(30);

  s.GameConcept = Concept(3, "Хроники Неоновой Кузни: Перезагрузка", 2, 4, 19, 7, 1250000, 9);
  auto& cg = s.CreatGame;
  cg.Stage = 2;
  cg.techBalls = 2345;
  cg.designBalls = 1987;
  cg.bugBalls = 41;
  cg.DelayTime = 0;
  cg.TimeStage = 31.75f;
  cg.TimeStageAll = 96.5f;
  cg.StageTimeInt = 1;
  cg.technicalLevel = 57.25f;
  for (auto& e : cg.workerStageEnergy) e = r.upTo(40);
  cg.MGDelay = 12.3f;
  cg.balanceSum = 0.35f;

  for (int i = 0; i < 12; ++i) s.releasedGames.push_back(releasedGame(r, 30 + i, 1 + i % 3));
  return s;
}

// Appends to releasedGames without clearing it, so games already in the record stay on sale beside
// these. The name table must have kGamesOnSale entries: with a larger constant it still compiles,
// but the extra names are null pointers.
void twelveGamesOnSale(Save& s) {
  static const char* names[kGamesOnSale] = {"Лунный сад",   "Ржавый ключ",     "Песочные часы",
                                            "Тихий омут",   "Северный ветер",  "Бумажный змей",
                                            "Ночной рейс",  "Стеклянный мост", "Зелёный луч",
                                            "Дальний маяк", "Старый сундук",   "Медный кот"};
  s.delayStudioDelay = -1;  // the studio offer came and went: twelve games pay well
  s.isGameReleased = true;
  s.TrendId = {3, 7, 41};
  for (int i = 0; i < kGamesOnSale; ++i) {
    RelizGame g(Concept(1 + i % 3, names[i], 2, i % 5, i % 9, i % 4, 1000 + 500 * i, 0),
                CreatGame(), "");
    g.rate = 3.5f + 0.5f * static_cast<float>(i % 10);
    // Runs from 20 to 185 for the twelfth game, staying under the Maxhype of 200.
    g.hype = 20.0f + 15.0f * static_cast<float>(i);
    g.Maxhype = 200;
    g.CountWeek = i % 9;  // at most week 9 of 12
    g.CountDay = i % 7;
    // Twelve different values from 0 to 4.07, so the games' timers do not start in step.
    g.TimeDelay = 0.37f * static_cast<float>(i % 13);
    // Only the weeks already completed get figures: game 11 is at CountWeek 2 and gets 9600 and
    // 10400, while games 0 and 9 get none.
    for (int w = 0; w < g.CountWeek; ++w)
      g.weeklyDownloads[static_cast<std::size_t>(w)] = 800.0f * static_cast<float>(i + w + 1);
    s.releasedGames.push_back(std::move(g));
  }
}

// Overwrites only the fields named here, and needs room for eight entries in ListWorker.
void studioStageAtWork(Save& s) {
  s.tutors = {true, true, true};
  s.isStudio = true;
  s.Studio.Name = "Bench";
  s.Studio.Number = 2;
  s.Studio.Stage = 4;
  s.Studio.daysToBills = 30;
  for (int k = 0; k < 8; ++k) {
    WorkerParametr& w = s.Studio.ListWorker[static_cast<std::size_t>(k)];
    w.inPlace = true;
    w.isMan = k % 2 == 0;
    w.Money = 6000;
    w.energy = w.maxEnergy = 140;
    // Skills run in opposite directions: the first worker has tech 300 and design 900, the last
    // 930 and 340.
    w.tech = 300 + 90 * k, w.design = 900 - 80 * k, w.Speed = 500;
  }
  s.isGameInDevelopment = true;
  s.GameConcept.nameGame = "Bench";
  s.CreatGame.Stage = 1;
  s.CreatGame.TimeStage = s.CreatGame.TimeStageAll = 1e7f;  // runs through the benchmark
  s.CreatGame.MGDelay = -1;                                 // no mini-game
}

void lateCareerAtWork(Save& s) {
  // The history of fifty released games: the three best-of lists full, as late in a career.
  const Save late = lateCareerSave();
  // Only the statistics are taken over; the late record's own games on sale stay behind, so they
  // do not add to the twelve appended below.
  s.statsPlayer = late.statsPlayer;
  s.statsPlayer.gamesReleased = 50;
  // 20 + 18 + 12 make up the 50 released games set above.
  s.statsPlayer.indieCount = 20, s.statsPlayer.mediumCount = 18, s.statsPlayer.aaaCount = 12;
  // The field takes a sum over the games, not their mean: 50 games at 6.5 give 325.
  s.statsPlayer.avergRate = 50 * 6.5f;
  studioStageAtWork(s);
  twelveGamesOnSale(s);
}

}  // namespace pf::bench

// Every fix-up a loaded record receives, in one place: first the game's own repair steps, then
// the guards that let a short, old or foreign record load and play without reading past a table.
#include <algorithm>
#include <string_view>

#include "state/calendar.h"
#include "state/save.h"
#include "state/worker_faces.h"

namespace pf {
namespace {

// The values brought back into range by this repair, by name, while a caller asks for them.
std::vector<std::string>* g_reset = nullptr;

// "r.cpu" -> "roomSetting.cpu": the names a player or a bug report can find in the record.
void noteReset(std::string_view expr) {
  if (!g_reset) return;
  // Loop variables by the list they walk; members by the record they belong to.
  static constexpr std::pair<std::string_view, std::string_view> kName[] = {
      {"theme", "sortTematiks"}, {"trend", "TrendId"}, {"*skill", "Studio.ListWorker.skill"}};
  static constexpr std::pair<std::string_view, std::string_view> kPrefix[] = {
      {"s.", ""},         {"r.", "roomSetting."}, {"w.", "Studio.ListWorker."},
      {"st.", "Studio."}, {"c.", "GameConcept."}, {"g.", "gameReliz."}};
  std::string name(expr);
  for (auto [from, to] : kName)
    if (expr == from) name = to;
  for (auto [from, to] : kPrefix)
    if (expr.rfind(from, 0) == 0) {
      name = std::string(to) + std::string(expr.substr(from.size()));
      break;
    }
  if (std::find(g_reset->begin(), g_reset->end(), name) == g_reset->end())
    g_reset->push_back(std::move(name));
}

template <class V>
void growTo(V& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
}

void clampNamed(int& v, int lo, int hi, std::string_view name) {
  if (v < lo || v > hi) noteReset(name);
  v = std::clamp(v, lo, hi);
}
#define clampTo(v, lo, hi) clampNamed(v, lo, hi, #v)

// A choice that may also hold the "not chosen" marker 50.
void clampChoiceNamed(int& v, int count, std::string_view name) {
  if (v != 50) clampNamed(v, 0, count - 1, name);
}
#define clampChoice(v, count) clampChoiceNamed(v, count, #v)

void repairGame(RelizGame& g) {
  clampTo(g.idGamesize, 0, kGameSizes - 1);
  clampNamed(g.genreId, 0, kGenres - 1, "g.idShanr");
  clampNamed(g.themeId, 0, kThemes - 1, "g.idTematic");
  clampTo(g.idPlatform, 0, kPlatforms - 1);
  growTo(g.Adboost, kCampaignKinds);
  growTo(g.TimeAdboost, kCampaignKinds);
  growTo(g.TimeDelayAdboost, kCampaignKinds);
  growTo(g.CooldownTime, kCampaignKinds);
  if (g.adBoostPrice.size() < kCampaignKinds) g.adBoostPrice.resize(kCampaignKinds, 1.0f);
  growTo(g.weeklyDownloads, kSalesWeeks);
  clampTo(g.CountWeek, 0, kSalesWeeks);
}

void repairEngine(EngineParams& e) {
  growTo(e.techFunctions, kTechFunctions);
  growTo(e.designFunctions, kDesignFunctions);
  growTo(e.soundFunctions, kSoundFunctions);
}

// The studio: eight work places, a building and level that exist, and workers whose values
// the figures, the pay day and the energy step can use as they are.
void repairStudio(StudioParametr& st) {
  st.ListWorker.resize(kStudioPlaces);
  clampTo(st.Number, 0, 2);
  clampTo(st.Stage, 0, st.Number == 0 ? 0 : 4);  // one level in building 0, five in the others
  for (auto& w : st.ListWorker) {
    clampTo(w.Class, 0, 2);
    clampTo(w.AvatarID, 0, (w.isMan ? kWorkerFacesM : kWorkerFacesG) - 1);
    // Names and descriptions index the language's lists, whose lengths only the language
    // knows; the texts are read through textAt, so only a negative index is put right here.
    w.FirstName = std::max(w.FirstName, 0);
    w.LastName = std::max(w.LastName, 0);
    w.Inf = std::max(w.Inf, 0);
    w.maxEnergy = std::max(w.maxEnergy, 0);
    clampNamed(w.energy, 0, w.maxEnergy, "w.energi");
    w.delayStopWork = std::max(w.delayStopWork, 0);  // below 0 a worker would rest for ever
    w.Money = std::max(w.Money, 0);                  // a salary never pays the studio
    for (int* skill : {&w.design, &w.tech, &w.Speed}) clampTo(*skill, 0, 1000);
  }
}

// Beyond the game's own steps: arrays back to their fresh lengths, indices into tables in range.
void guardIndices(Save& s) {
  const Save fresh;
  growTo(s.tutors, fresh.tutors.size());
  growTo(s.themeOrder, fresh.themeOrder.size());
  growTo(s.themeUnlocked, fresh.themeUnlocked.size());
  for (int& theme : s.themeOrder) clampTo(theme, 0, kThemes - 1);
  growTo(s.freelanceJobs, fresh.freelanceJobs.size());
  for (Bools* b : {&s.unlockCPU, &s.unlockMother, &s.unlockGPU, &s.unlockOper, &s.unlockCorpus,
                   &s.unlockMonitor})
    growTo(*b, kComputerParts);
  growTo(s.unlockConsole, kConsoles);
  growTo(s.unlockConsoleTime, kConsoles);
  growTo(s.unlockPhone, kPhones);
  growTo(s.unlockPhoneTime, kPhones);
  growTo(s.achievementUnlocked, kAchievements);
  growTo(s.engines, kEngineSlots);
  for (auto& e : s.engines) repairEngine(e);
  growTo(s.unlocPlatformsTime, kPlatforms);
  growTo(s.unlocPlatformsLicensie, kPlatforms);
  growTo(s.platformProc, kPlatforms);
  repairStudio(s.Studio);
  growTo(s.CreatGame.workerStageEnergy, kStudioPlaces);
  for (auto* list : {&s.statsPlayer.IndiList, &s.statsPlayer.MediumList, &s.statsPlayer.AAAList}) {
    growTo(*list, kChartRows);
    for (auto& g : *list) repairGame(g);
  }
  for (auto& g : s.releasedGames) repairGame(g);
  for (int& trend : s.TrendId) clampTo(trend, 0, kThemes - 1);

  auto& r = s.roomSetting;
  clampTo(r.cpu, 0, 10);
  clampTo(r.motherbBoard, 0, 4);
  clampTo(r.gpu, 0, 8);
  clampNamed(r.memory, 0, 3, "r.operativka");
  clampTo(r.corpus, 0, 6);
  clampTo(r.monitor, 0, 3);
  clampTo(r.phone, 0, 21);
  clampTo(r.console, 0, 7);

  // The calendar: a month that exists, a day of that month, a year from the first on; and
  // real seconds per in-game second that neither stop the clock nor make it race.
  clampNamed(s.month, 1, 12, "s.mouth");
  clampTo(s.day, 1, kMonthDays[static_cast<std::size_t>(s.month - 1)]);
  clampTo(s.year, 1, 9999);
  if (!(s.timeOnSec >= 0.1f && s.timeOnSec <= 10.0f)) {
    noteReset("timeOnSec");
    s.timeOnSec = 1;
  }
  clampTo(s.LVL, 0, 50);
  clampTo(s.whatMus, 0, 1);

  auto& c = s.GameConcept;
  clampTo(c.idGamesize, 0, kGameSizes - 1);
  clampNamed(c.engineId, 0, kEngineSlots - 1, "c.engien");
  clampChoiceNamed(c.genreId, kGenres, "c.idShanr");
  clampChoiceNamed(c.themeId, kThemes, "c.idTematic");
  clampChoice(c.idPlatform, kPlatforms);
  clampTo(s.CreatGame.Stage, 0, 4);
  s.CreatGame.StageTimeInt = std::clamp(s.CreatGame.StageTimeInt, 0.0f, 2.0f);

  // Hiring cards. A pack of an unknown kind is dropped, as nothing tells what it held; a price
  // option out of range is brought into range, and a gold pack always carries option 0.
  std::erase_if(s.CardList, [](const Cards& c) { return c.creatid < 0 || c.creatid > 2; });
  for (auto& c : s.CardList) c.priceid = c.creatid == 2 ? 0 : std::clamp(c.priceid, 0, 2);
  // An order the agency cannot have taken (only common and special searches are sold) is no
  // order at all; its price is not refunded, as nothing says it was paid.
  auto& o = s.CardCreat;
  if (o.delayTime < -1 || o.creatid < 0 || o.creatid > 1 || o.priceid < 0 || o.priceid > 2)
    o = CardsCreat{0, 0, -1};
}

}  // namespace

void Save::repair(std::vector<std::string>* reset) {
  g_reset = reset;
  if (TrendId.size() < kTrends) TrendId = std::vector<int>(kTrends);  // 1
  if (isStudio)                                                       // 2
    for (auto& w : Studio.ListWorker)
      if (w.maxEnergy == 0) w.maxEnergy = 100;
  for (std::size_t i = 0; i < unlockSkillLitra.size() && i < kLitraFullValue.size(); ++i)  // 3
    unlockSkillLitra[i] = std::min(unlockSkillLitra[i], kLitraFullValue[i]);
  // 4: CreatGame is a value here and can never be absent.
  if (engines.empty()) engines.resize(1);
  if (engines[0].lvl == 0) engines[0] = EngineParams::base();                // 5
  if (unlockSkillLitra.size() < kBooks) unlockSkillLitra.resize(kBooks, 0);  // 6
  guardIndices(*this);
  g_reset = nullptr;
}

}  // namespace pf

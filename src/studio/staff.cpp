// The studio's staff: their figures in the studio view, their daily energy and rest, pay day,
// and opening or emptying a work place from its figure's card.
#include <algorithm>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/worker_faces.h"
#include "studio/studio_script.h"

namespace pf {

namespace {

float energyShare(const WorkerParametr& w) {
  return w.maxEnergy > 0 ? std::clamp(static_cast<float>(w.energy) / w.maxEnergy, 0.0f, 1.0f)
                         : 0.0f;
}

std::string spending(std::int64_t amount) {
  return "<color=#C93131>-" + std::to_string(amount) + "</color>";
}

}  // namespace

void StudioScript::UpdateWorker() {
  const Save& sv = SV();
  const Lang& l = L();
  const StudioPos& b = Studios[static_cast<std::size_t>(std::clamp(sv.Studio.Number, 0, 2))];
  const int n = std::min(places(), static_cast<int>(sv.Studio.ListWorker.size()));
  for (int k = 0; k < kPlaces; ++k) {
    auto& f = Workerobj[static_cast<std::size_t>(k)];
    if (k >= n || !sv.Studio.ListWorker[static_cast<std::size_t>(k)].inPlace) {
      f.obj.active = false;
      continue;
    }
    const WorkerParametr& w = sv.Studio.ListWorker[static_cast<std::size_t>(k)];
    f.obj.active = true;
    f.pos = b.Worker[static_cast<std::size_t>(k)];
    f.fon.sprite = std::clamp(w.Class, 0, 2);
    f.name.text = textAt(w.isMan ? l.FirstNameM : l.FirstNameG, w.FirstName);
    f.face.set = w.isMan ? "worker_m" : "worker_g";
    f.face.sprite = std::clamp(w.AvatarID, 0, (w.isMan ? kWorkerFacesM : kWorkerFacesG) - 1);
    f.face.color = w.delayStopWork < 1 ? kFaceWorking : kFaceResting;
    f.energy.fill = energyShare(w);
  }
}

void StudioScript::UpdateGG() {
  const Save& sv = SV();
  GGobj.pos = Studios[static_cast<std::size_t>(std::clamp(sv.Studio.Number, 0, 2))].GG;
  GGobj.energy.fill = std::clamp(sv.energy / 100.0f, 0.0f, 1.0f);
}

// Energy the player's work takes from every worker a day; the day gives 3 back.
int StudioScript::dailyLoad() {
  const Save& sv = SV();
  if (sv.isFreelance) return 8;
  if (sv.isGameInDevelopment) return 9;
  return 0;
}

void StudioScript::updateWorkerEnergy() {
  if (!studioOpen("UpdateEnergiWorker")) return;
  Save& sv = SV();
  auto& rng = Engine::instance().rng;
  const int load = dailyLoad();
  const int n = std::min(places(), static_cast<int>(sv.Studio.ListWorker.size()));
  for (int k = 0; k < n; ++k) {
    WorkerParametr& w = sv.Studio.ListWorker[static_cast<std::size_t>(k)];
    if (!w.inPlace) continue;
    auto& f = Workerobj[static_cast<std::size_t>(k)];
    if (w.delayStopWork != 0) {
      w.delayStopWork -= 1;
      if (w.delayStopWork > 0) continue;  // still resting
    } else if (w.energy == 0) {
      // Worn out: a few days off, back with full energy.
      w.delayStopWork = rng.Int(3, 7);
      w.energy = w.maxEnergy;
      UpdateWorker();
      continue;
    }
    f.face.color = w.delayStopWork < 1 ? kFaceWorking : kFaceResting;
    w.energy = std::clamp(w.energy + 3 - load, 0, std::max(w.maxEnergy, 0));
    f.energy.fill = energyShare(w);
  }
}

void StudioScript::workerCost() {
  if (!studioOpen("CoastWorker")) return;
  auto* ps = PlayerStats::get();
  auto* push = PushSent::get();
  if (!ps || !push) return;
  const Save& sv = SV();
  const auto& t = L().StudioTexts;
  std::int64_t salaries = 0;
  const int n = std::min(places(), static_cast<int>(sv.Studio.ListWorker.size()));
  for (int k = 0; k < n; ++k) {
    const WorkerParametr& w = sv.Studio.ListWorker[static_cast<std::size_t>(k)];
    if (w.inPlace) salaries += w.Money;
  }
  if (salaries > 0) {
    ps->ChangeMoney(true, Securelong(salaries));
    push->SetSMS(t.Bank, t.PaySalaries, spending(salaries), 0, 5.0f);
  }
  // The building's upkeep is due even with nobody at work, and even when the money is short.
  const std::int64_t upkeep =
      studioBillsCost[static_cast<std::size_t>(std::clamp(sv.Studio.Number, 0, 2))];
  ps->ChangeMoney(true, Securelong(upkeep));
  push->SetSMS(t.Bank, t.PayStudio, spending(upkeep), 0, 5.0f);
}

// Only an occupied place of the building has a figure, and so a card to open.
void StudioScript::SelectWorkerInStudio(int id) {
  if (!studioOpen("SelectWorkerInStudio") || !placeOk(id, "SelectWorkerInStudio")) return;
  const Save& sv = SV();
  if (id >= places() || !sv.Studio.ListWorker[static_cast<std::size_t>(id)].inPlace) {
    Engine::instance().log.line("StudioScript.SelectWorkerInStudio: place " + std::to_string(id) +
                                " holds no worker");
    return;
  }
  idWorker = id;
  if (auto* push = PushSent::get()) push->SetNews(NewsKind::CardPack, "", "", 0, 0, 0.0f, 0);
}

void StudioScript::RemoveWorkerInStudio() {
  if (!studioOpen("RemoveWorkerInStudio") || !placeOk(idWorker, "RemoveWorkerInStudio")) return;
  SV().Studio.ListWorker[static_cast<std::size_t>(idWorker)] = WorkerParametr{};
  hooks.closeWorkerCard();
  UpdateWorker();
}

}  // namespace pf

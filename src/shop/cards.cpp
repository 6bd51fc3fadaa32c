// Hiring-card packs: they wait in the record's list until a studio exists, then open one after
// another through one news item. Each pack shows three generated workers; the front one can be
// seated on a workplace of the studio, replacing whoever sat there, or the pack is skipped.
#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/media.h"
#include "events/push_sent.h"
#include "shop/shop_script.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "state/worker_faces.h"
#include "studio/places.h"
#include "studio/studio_script.h"

namespace pf {

namespace {

void refuse(const std::string& why) { Engine::instance().log.line(why); }

bool validPack(int kind, int option) {
  return kind >= 0 && kind <= 2 && option >= 0 && option <= 2 && (kind != 2 || option == 0);
}

// A random index into a list of names or descriptions; 0 for a list the language file lacks.
int pick(Random& rng, const Texts& list) {
  return list.empty() ? 0 : rng.Int(0, static_cast<int>(list.size()) - 1);
}

// The highest energy a card can have, by the pack's kind (whatever the card's class).
constexpr int kMaxEnergyTop[3] = {119, 129, 149};

// Skills and salary of a worker of class `cls`. Special and gold workers are strong in both
// skills or in one of them, each case drawn with its share.
void giveProfile(Random& rng, WorkerParametr& w, int cls) {
  w.Class = cls;
  auto strongOne = [&rng, &w](int loLow, int loHigh, int hiLow, int hiHigh) {
    if (rng.Int(0, 1) == 0) {
      w.design = rng.Int(hiLow, hiHigh);
      w.tech = rng.Int(hiLow, hiHigh);
    } else if (rng.Int(0, 1) == 0) {
      w.design = rng.Int(loLow, loHigh);
      w.tech = rng.Int(hiLow, hiHigh);
    } else {
      w.design = rng.Int(hiLow, hiHigh);
      w.tech = rng.Int(loLow, loHigh);
    }
  };
  switch (cls) {
    case 0:
      w.Money = rng.Int(5000, 11999);
      w.design = rng.Int(0, 1) == 0 ? rng.Int(10, 300) : rng.Int(10, 49);
      w.tech = rng.Int(10, 300);
      w.Speed = rng.Int(10, 300);
      break;
    case 1:
      w.Money = rng.Int(7500, 14999);
      strongOne(50, 300, 300, 600);
      w.Speed = rng.Int(300, 600);
      break;
    default:
      w.Money = rng.Int(14000, 19999);
      strongOne(300, 600, 600, 1000);
      w.Speed = rng.Int(60, 1000);
  }
}

// The class of a card beyond the pack's own ones: gold below the third chance, special below the
// second, common otherwise.
int drawClass(Random& rng, const std::array<float, 3>& chances) {
  const float r = rng.Real(0, 100);
  if (r < chances[2]) return 2;
  if (r < chances[1]) return 1;
  return 0;
}

// One worker card of a pack of kind `packKind`, of class `cls`. Every field starts fresh, so
// nothing of an earlier card (or of a studio worker shown in the view) carries over.
WorkerParametr makeWorker(Random& rng, int packKind, int cls) {
  const Lang& l = L();
  WorkerParametr w;
  w.isMan = rng.Int(0, 1) == 1;
  w.FirstName = pick(rng, w.isMan ? l.FirstNameM : l.FirstNameG);
  w.LastName = pick(rng, w.isMan ? l.LastNameM : l.LastNameG);
  w.AvatarID = rng.Int(0, (w.isMan ? kWorkerFacesM : kWorkerFacesG) - 1);
  w.Inf = pick(rng, l.InfWorker);
  w.maxEnergy = rng.Int(80, kMaxEnergyTop[packKind]);
  w.energy = w.maxEnergy;
  giveProfile(rng, w, cls);
  return w;
}

void muteTyping(bool state) { Engine::instance().audio.typingMuted = state; }

}  // namespace

// ---- the opening animation's events -------------------------------------------------------

void CardOpenScript::Open() { Engine::instance().audio.play(sound::kCard); }

void CardOpenScript::Sound() { Engine::instance().audio.play(sound::kPanel); }

void CardOpenScript::Next() {
  if (auto* s = ShopScript::get()) s->CreatCard();
}

// ---- packs --------------------------------------------------------------------------------

void ShopScript::PlusCard(bool notRandom, int idCrad, int ColCard) {
  if (!notRandom) {
    deliverOrder();
  } else if (idCrad < 0 || idCrad > 2) {
    refuse("ShopScript.PlusCard: no pack kind " + std::to_string(idCrad));
  } else {
    for (int i = 0; i < ColCard; ++i) SetPachka(idCrad, idCrad == 2 ? 0 : 2);
  }
  ViewCode();
}

void ShopScript::SetPachka(int idCreat, int idPrice) {
  if (!validPack(idCreat, idPrice)) {
    refuse("ShopScript.SetPachka: no pack " + std::to_string(idCreat) + "/" +
           std::to_string(idPrice));
    return;
  }
  SV().CardList.push_back(Cards{idCreat, idPrice});
  OpenWaitingPacks();
}

// One news item carries the whole run of openings; packs added meanwhile join the run.
void ShopScript::OpenWaitingPacks() {
  const Save& sv = SV();
  if (isOpen || !sv.isStudio || sv.CardList.empty()) return;
  isOpen = true;
  PushSent::instance().SetNews(NewsKind::CardPack, "", "", 0, 1, 0, 0);
}

void ShopScript::OpenCard() {
  const Save& sv = SV();
  if (openedPack_ >= 0) {  // a second call for the pack on view would draw its cards again
    refuse("ShopScript.OpenCard: a pack is already open");
    return;
  }
  if (studioCard_) {
    refuse("ShopScript.OpenCard: a worker's card is on view");
    return;
  }
  if (sv.CardList.empty() || !sv.isStudio) {
    nextPack();  // nothing to open: end the run, so the news queue moves on
    return;
  }
  isOpen = true;
  ToolBox::PauseAllGame(true);
  muteTyping(true);
  Pachka.sprite = sv.CardList.front().creatid;
  Pachka.color = PachkaSprite[static_cast<std::size_t>(Pachka.sprite)];
  idSelect = kNoPlace;
  UpdateWorker();
  CardParent.active = true;
  openedPack_ = 0;
  showState("Wait");
  auto& loop = Engine::instance().loop;
  CardOpen.Open();
  openRoutine_[0] = loop.after(
      kPackFanTime,
      [this] {
        openRoutine_[0] = 0;
        CardOpen.Sound();
      },
      this);
  openRoutine_[1] = loop.after(
      kPackOpenTime,
      [this] {
        openRoutine_[1] = 0;
        CardOpen.Next();
      },
      this);
}

void ShopScript::CreatCard() {
  const Save& sv = SV();
  if (openedPack_ != 0 || sv.CardList.empty()) {
    refuse("ShopScript.CreatCard: no pack is opening");
    return;
  }
  const Cards pack = sv.CardList.front();
  const auto k = static_cast<std::size_t>(pack.creatid);
  const auto p = static_cast<std::size_t>(pack.priceid);
  auto& rng = Engine::instance().rng;
  int own = 0;
  for (auto& card : WorkerCH) {
    int cls = pack.creatid;
    if (own < ColTrueCH[k][p])
      ++own;
    else
      cls = drawClass(rng, ShancCH[k][p]);
    card = makeWorker(rng, pack.creatid, cls);
  }
  openedPack_ = 1;
  UpdateCard();
  UpdateWorker();
  showState("isSelect");
}

void ShopScript::ChangeWorker(bool isleft) {
  if (openedPack_ != 1) {
    refuse("ShopScript.ChangeWorker: no cards on view");
    return;
  }
  if (isleft)
    std::rotate(WorkerCH.begin(), WorkerCH.begin() + 1, WorkerCH.end());  // 1, 2, 0
  else
    std::rotate(WorkerCH.begin(), WorkerCH.begin() + 2, WorkerCH.end());  // 2, 0, 1
  UpdateCard();
}

int ShopScript::places() const { return placesOf(SV().Studio.Number); }

bool ShopScript::validPlace(int id, const char* op) const {
  const auto& list = SV().Studio.ListWorker;
  if (id >= 0 && id < places() && static_cast<std::size_t>(id) < list.size()) return true;
  refuse(std::string("ShopScript.") + op + ": no workplace " + std::to_string(id));
  return false;
}

void ShopScript::SelectChangherWorker(int id) {
  if (!validPlace(id, "SelectChangherWorker")) return;
  idSelect = idSelect == id ? kNoPlace : id;
  UpdateWorker();
}

void ShopScript::SureWorker() {
  // Only the cards of the pack on view can be hired: without one the last pack's front card
  // would be seated again.
  if (!isOpen || openedPack_ != 1) {
    refuse("ShopScript.SureWorker: no cards on view");
    return;
  }
  if (idSelect > 7) return;  // no workplace chosen
  if (!validPlace(idSelect, "SureWorker")) return;
  WorkerParametr& place = SV().Studio.ListWorker[static_cast<std::size_t>(idSelect)];
  place = WorkerCH[2];
  place.inPlace = true;
  ClosePachka();
}

void ShopScript::ClosePachka() {
  Save& sv = SV();
  if (!isOpen || openedPack_ < 0 || sv.CardList.empty()) {
    refuse("ShopScript.ClosePachka: no pack on view");
    return;
  }
  auto& loop = Engine::instance().loop;
  for (auto& r : openRoutine_)
    if (r) loop.cancel(r), r = 0;
  openedPack_ = -1;
  sv.CardList.erase(sv.CardList.begin());
  if (auto* studio = StudioScript::get()) studio->UpdateWorker();
  nextPack();
}

void ShopScript::nextPack() {
  const Save& sv = SV();
  if (!sv.CardList.empty() && sv.isStudio) {
    OpenCard();
    return;
  }
  isOpen = false;
  openedPack_ = -1;
  CardParent.active = false;
  closeCardNews(true);
}

// The news of the card view: its own item is closed (resuming the game when it is the one on
// screen), never whatever other news happens to be at the head of the queue.
void ShopScript::closeCardNews(bool pack) {
  auto& push = PushSent::instance();
  auto mine = [pack](const News& n) {
    return n.IdPanel == static_cast<int>(NewsKind::CardPack) && (n.IdPress == 1) == pack;
  };
  auto& q = push._newpaper;
  if (!q.empty() && mine(q.front())) {
    push.CloseNews();
    return;
  }
  if (auto it = std::find_if(q.begin(), q.end(), mine); it != q.end()) {
    q.erase(it);  // still waiting behind another panel: it shall not open the view again
    return;
  }
  if (!push.isNews) {  // the view was opened without news: it resumes the game itself
    if (!push.StageOn) ToolBox::PauseAllGame(false);
    muteTyping(false);
  }
}

}  // namespace pf

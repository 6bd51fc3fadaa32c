// The setup screen of a development stage: sliders and hints, the worker plan of an AAA game,
// the engine functions bought into the stage, and the start of the stage.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "production/books.h"
#include "production/concept_game.h"
#include "production/mini_indi.h"
#include "production/work_panel.h"
#include "production/znania.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {
// Turns the saved stage number into a table index from 0 to 2. The clamp keeps it valid outside a
// running stage too: a saved 0 gives 0 and a saved 4 gives 2.
int stageIndex() { return std::clamp(SV().CreatGame.Stage, 1, 3) - 1; }
// The clamp makes this usable as a row of gameSliderRatio and as a book offset without further
// checks.
int genre() { return std::clamp(SV().GameConcept.genreId, 0, 5); }

// Returns a reference, so an index outside the list has to yield a static empty object rather than
// a temporary.
const Texts& stageLabels(int stage) {
  static const Texts none;
  const auto& st = L().GameStage;
  return stage >= 0 && stage < static_cast<int>(st.size())
             ? st[static_cast<std::size_t>(stage)].string3
             : none;
}

// Any index other than 0 or 1 takes the technology texts. This is the same stage order as
// stageFunctions and engineFunctions, so position i means the same function in all three.
const std::vector<stringShop>& functionTexts(int stage) {
  const Lang& l = L();
  return stage == 0 ? l.funcDisain : stage == 1 ? l.funcSound : l.funcTexnol;
}
}  // namespace

// ---- opening -------------------------------------------------------------------------------

void MiniIndi::Stage1() { openStage(1); }
void MiniIndi::Stage2() { openStage(2); }
void MiniIndi::Stage3() { openStage(3); }

// The argument picks the price and the labels, while hints and engine functions read the stage
// from the save, so both must name the same stage. The argument is used as an index unchecked and
// has to be 1 to 3.
void MiniIndi::openStage(int stage) {
  const Save& sv = SV();
  PushSent::instance().StageOn = true;
  InfStage.text = sv.GameConcept.nameGame + "\n" + ConceptGame::genreName(sv.GameConcept.genreId) +
                  "/" + ConceptGame::themeName(sv.GameConcept.themeId);
  ToolBox::PauseAllGame(true);
  Engine::instance().audio.typingMuted = true;
  StageParent.active = true;
  StagePanel[0].active = true;
  StagePanel[1].active = StagePanel[2].active = false;
  auto* backdrop = ConceptGame::get();
  if (backdrop) backdrop->ParentActive(true);
  // Starts the total afresh; a studio pays ten times the base price. SelectFunctionStage later
  // adds to this figure, and nothing is charged before StageClose.
  moneyStage = kStageCost[stage - 1] * (sv.isStudio ? 10 : 1);
  updateSliderShares();
  MoneyTEStage.text = std::to_string(moneyStage);
  // Has to follow the panel switches and the new total, because priceNext reads both.
  priceNext();
  const Texts& labels = stageLabels(stage - 1);
  for (int i = 0; i < 3; ++i) {
    ParametrTE[static_cast<std::size_t>(i)].text = textAt(labels, i);
    ParametrTE_3[static_cast<std::size_t>(i)].text = textAt(labels, i);
  }
  if (backdrop) backdrop->FonsRandom();
  checkSkillResearch();
}

// ---- sliders and hints -----------------------------------------------------------------------

void MiniIndi::slider1(float Procen) {
  // The clamped value goes to the slider as well as to ProcValue1, so the widget can't show
  // something other than what the shares are computed from.
  ProcValue1 = sliders[0].value = std::clamp(Procen, kSliderMin, kSliderMax);
  updateSliderShares();
}
void MiniIndi::slider2(float Procen) {
  ProcValue2 = sliders[1].value = std::clamp(Procen, kSliderMin, kSliderMax);
  updateSliderShares();
}
void MiniIndi::slider3(float Procen) {
  ProcValue3 = sliders[2].value = std::clamp(Procen, kSliderMin, kSliderMax);
  updateSliderShares();
}

void MiniIndi::updateSliderShares() {
  // Turns the three values into percentages of their sum. Values in the ratio 2:1:1 give 50, 25
  // and 25.
  PointAll = ProcValue1 + ProcValue2 + ProcValue3;
  if (PointAll <= 0) return;  // the sliders' minimum keeps the sum above 0
  Proc1 = ProcValue1 / PointAll * 100;
  Proc2 = ProcValue2 / PointAll * 100;
  Proc3 = ProcValue3 / PointAll * 100;
  Procimg1.fill = ProcValue1 / PointAll;
  // This fill is cumulative: with shares of 50, 25 and 25 the two images get 0.5 and 0.75, and
  // what is left up to 1 belongs to the third slider.
  Procimg2.fill = (ProcValue1 + ProcValue2) / PointAll;
}

void MiniIndi::checkSkillResearch() {
  // Old hints go first, since a score below 100 or above 399 writes nothing and leaves all three
  // empty.
  for (auto& t : Pluss_TE) t.text.clear();
  const int g = genre();
  // The hint level comes from the book six places after the genre number, so genre 2 reads book 8.
  const int v = books::points(g + 6);
  // The hints below compare these ratios with == against float literals, so a table entry that is
  // merely close to 0.05f or 0.15f would get no mark.
  const auto& c = ToolBox::gameSliderRatio[g][stageIndex()];
  if (v >= 100 && v <= 199) {
    for (int i = 0; i < 3; ++i)
      if (c[i] == 0.05f) {
        Pluss_TE[static_cast<std::size_t>(i)].text = "+";
        break;
      }
  } else if (v >= 200 && v <= 299) {
    // The middle level reveals at most two marks, from left to right. A row of 0.05, 0.15, 0.05
    // shows "+" and "++" and leaves the third empty.
    int hints = 0;
    for (int i = 0; i < 3 && hints < 2; ++i) {
      if (c[i] == 0.05f)
        Pluss_TE[static_cast<std::size_t>(i)].text = "+", ++hints;
      else if (c[i] == 0.15f)
        Pluss_TE[static_cast<std::size_t>(i)].text = "++", ++hints;
    }
  } else if (v >= 300 && v <= 399) {
    for (int i = 0; i < 3; ++i)
      Pluss_TE[static_cast<std::size_t>(i)].text = c[i] == 0.05f ? "+" : c[i] == 0.15f ? "++" : "-";
  }
}

// ---- pages -----------------------------------------------------------------------------------

void MiniIndi::priceNext() {
  // The same branches as NextPage: only its last one pays for the stage.
  const bool p0 = StagePanel[0].active, p2 = StagePanel[2].active;
  // In a game of size 3 the first page leads to the workers and the worker page leads to the
  // functions if there are any, so neither pays then. In other sizes only a first page followed by
  // functions is free. A change to the branches of NextPage has to be made here as well.
  const bool pays = SV().GameConcept.idGamesize == 3 ? !(p0 && !p2) && !(p2 && hasStageFunction())
                                                     : !(p0 && hasStageFunction());
  nextButton.price = pays ? std::abs(moneyStage) : 0;
}

void MiniIndi::NextPage() {
  if (!StageParent.active) return;
  // The destructor reprices the button on every way out below, after the panel flags have changed,
  // so the price belongs to the page now shown.
  struct Reprice {
    MiniIndi* m;
    ~Reprice() { m->priceNext(); }
  } reprice{this};
  // These are references to the live flags, so assigning to them switches the pages.
  auto& p0 = StagePanel[0].active;
  auto& p1 = StagePanel[1].active;
  auto& p2 = StagePanel[2].active;
  const Save& sv = SV();
  if (sv.GameConcept.idGamesize == 3) {
    // The first page stays active under the worker page, so p0 alone can't tell the two steps
    // apart; p2 does.
    if (p0 && !p2) {
      p2 = true;
      auto& plan = SV().CreatGame.StageIdWorker[static_cast<std::size_t>(stageIndex())];
      const auto& list = sv.Studio.ListWorker;
      // Default plan: the first worker in place among the first eight takes all three phases, and
      // the cost of each phase is added to that worker's energy for the stage. Without the break,
      // later workers would overwrite the plan and still be charged. If nobody is in place, the
      // plan stays as it was.
      for (int w = 0; w < static_cast<int>(list.size()) && w < 8; ++w) {
        if (!list[static_cast<std::size_t>(w)].inPlace) continue;
        for (int phase = 0; phase < 3; ++phase) {
          plan[static_cast<std::size_t>(phase)] = w;
          stageEnergy[static_cast<std::size_t>(w)] += workerCost(w, phase);
        }
        break;
      }
      ViewPanelWorkerStage(0);
    } else if (p2 && hasStageFunction()) {
      p0 = p2 = false;
      p1 = true;
      ViewFunctionStage();
    } else {
      p0 = p1 = p2 = false;
      StageClose();
    }
    return;
  }
  if (p0 && hasStageFunction()) {
    p0 = false;
    p1 = true;
    ViewFunctionStage();
  } else {
    p0 = p1 = false;
    StageClose();
  }
}

// ---- workers of an AAA game ------------------------------------------------------------------

int MiniIndi::workerCost(int worker, int phase) const {
  const auto& list = SV().Studio.ListWorker;
  // A worker index outside the list costs nothing.
  if (worker < 0 || worker >= static_cast<int>(list.size())) return 0;
  const WorkerParametr& w = list[static_cast<std::size_t>(worker)];
  const float both = static_cast<float>(w.design + w.tech);
  const float main =
      static_cast<float>(ColTrueCH[stageIndex()][std::clamp(phase, 0, 2)] ? w.tech : w.design);
  // The better a worker's skills lean towards what the phase needs, the cheaper the phase. Design
  // 30 and tech 10 give a ratio of 0.75 and a cost of 11 in a design phase, but 0.25 and 33 in a
  // tech phase. With both skills at 0 the ratio is 0 and the cost is the full 45.
  const float ratio = both > 0 ? main / both : 0.0f;
  return static_cast<int>((1.0f - ratio) * 45.0f);
}

void MiniIndi::ViewPanelWorkerStage(int id) {
  if (id < 0 || id > 2) return;
  // idPanel is the phase that SelectWorker changes and ViewWorkerStage draws, so it is set before
  // the redraw.
  idPanel = id;
  PanelWorker.color = PanelWorkerCol[id];
  ViewWorkerStage();
}

void MiniIndi::SelectWorker(int id) {
  const auto& list = SV().Studio.ListWorker;
  if (!StagePanel[2].visible() || id < 0 || id >= 8 || id >= static_cast<int>(list.size()) ||
      !list[static_cast<std::size_t>(id)].inPlace)
    return;
  // A reference into the saved plan, so the assignment below is what stores the choice.
  int& chosen =
      SV().CreatGame
          .StageIdWorker[static_cast<std::size_t>(stageIndex())][static_cast<std::size_t>(idPanel)];
  if (chosen == id) return;
  // The previous worker gets back the cost of this phase only, and this must happen before chosen
  // is overwritten. If worker 0 holds all phases and worker 2 takes phase 1, slot 0 loses
  // workerCost(0, 1) and slot 2 gains workerCost(2, 1).
  if (chosen >= 0 && chosen < 8)
    stageEnergy[static_cast<std::size_t>(chosen)] -= workerCost(chosen, idPanel);
  chosen = id;
  stageEnergy[static_cast<std::size_t>(id)] += workerCost(id, idPanel);
  ViewWorkerStage();
}

void MiniIndi::ViewWorkerStage() {
  const Save& sv = SV();
  const Lang& l = L();
  const auto& list = sv.Studio.ListWorker;
  const int chosen =
      sv.CreatGame
          .StageIdWorker[static_cast<std::size_t>(stageIndex())][static_cast<std::size_t>(idPanel)];
  for (int w = 0; w < 8; ++w) {
    auto& x = Worker[static_cast<std::size_t>(w)];
    const bool here =
        w < static_cast<int>(list.size()) && list[static_cast<std::size_t>(w)].inPlace;
    x.entry.active = here;
    if (!here) continue;
    const WorkerParametr& p = list[static_cast<std::size_t>(w)];
    x.name.text = textAt(p.isMan ? l.FirstNameM : l.FirstNameG, p.FirstName);
    x.picture.set = p.isMan ? "worker_m" : "worker_g";
    x.picture.sprite = p.AvatarID;
    x.mark.active = chosen == w;
    // Shows the energy already saved plus what this stage would add. The two stay apart until
    // StageClose merges them; a worker beyond the saved list counts from 0.
    const int planned = (w < static_cast<int>(sv.CreatGame.workerStageEnergy.size())
                             ? sv.CreatGame.workerStageEnergy[static_cast<std::size_t>(w)]
                             : 0) +
                        stageEnergy[static_cast<std::size_t>(w)];
    x.energy.text = std::to_string(planned) + "%";
    // The bar shows tech as a part of both skills: tech 10 and design 30 fill it to 0.25. The
    // check avoids dividing by zero.
    x.bar.fill = p.tech + p.design > 0
                     ? static_cast<float>(p.tech) / static_cast<float>(p.tech + p.design)
                     : 0.0f;
    x.design.text = std::to_string(p.design);
    x.tech.text = std::to_string(p.tech);
  }
}

// ---- engine functions ------------------------------------------------------------------------

const std::vector<FuncBloc>* MiniIndi::stageFunctions() const {
  switch (stageIndex()) {
    case 0:
      return &ZnaniaScript::grafFunc;
    case 1:
      return &ZnaniaScript::soundFunc;
    default:
      return &ZnaniaScript::techFunction;
  }
}

// Returns null when the game's engine number is not in the saved list. The pointer leads into that
// list, so use it at once and don't keep it.
const Bools* MiniIndi::engineFunctions() const {
  const Save& sv = SV();
  const int e = sv.GameConcept.engineId;
  if (e < 0 || e >= static_cast<int>(sv.engines.size())) return nullptr;
  const EngineParams& eng = sv.engines[static_cast<std::size_t>(e)];
  switch (stageIndex()) {
    case 0:
      return &eng.designFunctions;
    case 1:
      return &eng.soundFunctions;
    default:
      return &eng.techFunctions;
  }
}

bool MiniIndi::hasStageFunction() const {
  const Bools* owned = engineFunctions();
  if (!owned) return false;
  // Flag i belongs to function i, and the two lists may differ in length, so only the common part
  // is compared.
  const std::size_t n = std::min(owned->size(), stageFunctions()->size());
  for (std::size_t i = 0; i < n; ++i)
    if ((*owned)[i]) return true;
  return false;
}

void MiniIndi::ViewFunctionStage() {
  // The pool is reused between stages, so buttons of an earlier stage have to be hidden before the
  // owned ones are switched on.
  for (auto& b : PoolFunction) b.button.active = false;
  const Bools* owned = engineFunctions();
  const auto& list = *stageFunctions();
  const std::size_t n =
      owned ? std::min({owned->size(), list.size(), static_cast<std::size_t>(kMaxFunctionButtons)})
            : 0;
  // Every visit starts with nothing selected. The array is indexed by function number, not by
  // visible button.
  FuncArray.assign(n, false);
  const auto& texts = functionTexts(stageIndex());
  for (std::size_t i = 0; i < n; ++i) {
    if (!(*owned)[i]) continue;
    // Button numbers equal function numbers, so the pool also grows over functions that are not
    // owned. With an empty pool and only function 3 owned, buttons 0 to 3 are made and just the
    // last is shown.
    while (PoolFunction.size() <= i) {
      PoolFunction.emplace_back();
      auto& b = PoolFunction.back();
      const int at = static_cast<int>(PoolFunction.size()) - 1;
      b.button.parent = b.sprite.parent = &ParentFunction;
      b.button.active = false;
      b.button.op = "MiniIndi.SelectFunctionStage", b.button.args = {std::to_string(at)};
      b.sprite.set = "select";
      table_.widget("PoolFunction[" + std::to_string(at) + "]", b.button)
          .widget("PoolFunction[" + std::to_string(at) + "].sprite", b.sprite);
    }
    auto& b = PoolFunction[i];
    b.button.active = true;
    b.button.label = itemAt(texts, static_cast<int>(i)).name + "(<color=#30B454FF>" +
                     std::to_string(list[i].costMoney) + "</color>)";
    b.sprite.sprite = isSelect[0];
  }
}

void MiniIndi::SelectFunctionStage(int id) {
  // A hidden button stands for a function the engine lacks, so the visibility check keeps it from
  // being bought.
  if (id < 0 || id >= static_cast<int>(FuncArray.size()) ||
      id >= static_cast<int>(PoolFunction.size()) ||
      !PoolFunction[static_cast<std::size_t>(id)].button.visible())
    return;
  const auto i = static_cast<std::size_t>(id);
  const int price = (*stageFunctions())[i].costMoney;
  FuncArray[i] = !FuncArray[i];
  // A second click takes off exactly what the first one added: 500 becomes 700 with a function for
  // 200, then 500 again.
  moneyStage += FuncArray[i] ? price : -price;
  PoolFunction[i].sprite.sprite = isSelect[FuncArray[i] ? 1 : 0];
  MoneyTEStage.text = std::to_string(moneyStage);
  priceNext();
}

// ---- starting the stage ----------------------------------------------------------------------

void MiniIndi::StageClose() {
  Save& sv = SV();
  auto& cg = sv.CreatGame;
  // Leaves before anything is changed. As StageParent is switched off right after, a second call
  // ends here and can't charge the stage twice.
  if (!StageParent.active || !sv.isGameInDevelopment || cg.Stage < 1 || cg.Stage > 3) return;
  StageParent.active = false;
  auto& e = Engine::instance();
  auto* m = WorkPanel::get();
  updateSliderShares();
  if (m) m->updateProgressBar(false);
  ToolBox::PauseAllGame(false);
  if (m) Engine::instance().audio.typingMuted = false;
  // The stage length. Selected functions lengthen it below, so everything derived from it has to
  // come after that loop.
  float a = kStageSeconds;
  if (hasStageFunction()) {
    const auto& list = *stageFunctions();
    for (std::size_t i = 0; i < FuncArray.size() && i < list.size(); ++i)
      if (FuncArray[i]) cg.technicalLevel += list[i].techLevel, a += list[i].timePlus;
  }
  if (sv.GameConcept.idGamesize == 3)
    for (std::size_t w = 0; w < 8 && w < cg.workerStageEnergy.size(); ++w)
      cg.workerStageEnergy[w] += stageEnergy[w];
  // Drawn between 1 and one less than the final length, so the moment falls inside the stage.
  cg.MGDelay = e.rng.Real(1, a - 1);
  // The slider with the largest share chooses the column, and the genre and stage choose the row;
  // the ratio found there is this stage's part of balanceSum.
  const int column = ToolBox::dominantSlider(Proc1, Proc2, Proc3);
  const int stage = cg.Stage - 1;
  const float fit = ToolBox::gameSliderRatio[genre()][stage][column];
  cg.balanceSum += fit;
  hooks.stageFit(stage, fit);  // the rating's review shows each stage's part
  PlayerStats::instance().ChangeMoney(true, std::abs(moneyStage));
  sv.GameConcept.minusMoney += moneyStage;
  PushSent::instance().SetSMS(L().Messages.Bank.Name, L().Messages.Bank.Charge,
                              "<color=#C93131>-" + std::to_string(moneyStage) + "</color>", 0,
                              5.0f);
  // Time left and total time start equal, which makes the progress bar begin at 0.
  cg.TimeStage = cg.TimeStageAll = a;
  const float proc[3] = {Proc1, Proc2, Proc3};
  // Splits the length by the slider shares: 60 at 50, 25 and 25 percent gives 30, 15 and 15. Each
  // part is held between 0.1 and 100, so after clamping the parts need not add up to the whole.
  for (int j = 0; j < 3; ++j)
    cg.StageTime[static_cast<std::size_t>(stage)][static_cast<std::size_t>(j)] =
        std::clamp(a * proc[j] / 100.0f, 0.1f, 100.0f);
  cg.StageTimeInt = 0;
  if (auto* c = ConceptGame::get()) c->ParentActive(false);
  // UpdateBalls makes no stage balls until this flag is set, so it comes after the times are
  // ready.
  if (auto* ps = PlayerStats::get()) ps->Stage = true;
  PushSent::instance().StageOn = false;
}

}  // namespace pf

// The development's course: first balls, the running stage's phases and end, the debugging
// phase, and resuming a development at game start.
#include <algorithm>
#include <cassert>
#include <cctype>

#include "engine/engine.h"
#include "engine/media.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "production/concept_game.h"
#include "production/mini_indi.h"
#include "production/work_panel.h"
#include "services/social_manager.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {
MiniIndi* g_indi = nullptr;

// Compares byte by byte without trimming, so "pixelforge" matches "Pixelforge" but a trailing
// space does not. The casts matter: std::tolower is undefined for the negative values a plain char
// can have.
bool sameLetters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string idx(int i) { return "[" + std::to_string(i) + "]"; }
}  // namespace

MiniIndi& MiniIndi::instance() {
  assert(g_indi);
  return *g_indi;
}
MiniIndi* MiniIndi::get() { return g_indi; }

MiniIndi::MiniIndi() {
  g_indi = this;
  auto& e = Engine::instance();
  for (auto& p : StagePanel) p.parent = &StageParent;
  StagePanel[0].active = true;
  InfStage.parent = MoneyTEStage.parent = nextButton.parent = &StageParent;
  Procimg1.parent = Procimg2.parent = &StagePanel[0];
  nextButton.op = "MiniIndi.NextPage";
  static const char* sliderOps[3] = {"MiniIndi.Polzunok1", "MiniIndi.Polzunok2",
                                     "MiniIndi.Polzunok3"};
  for (int i = 0; i < 3; ++i) {
    const auto s = static_cast<std::size_t>(i);
    ParametrTE[s].parent = ParametrTE_3[s].parent = Pluss_TE[s].parent = &StagePanel[0];
    auto& sl = sliders[s];
    sl.parent = &StagePanel[0];
    // Starts at 100 like ProcValue1 to ProcValue3, so the handles and the stored values agree
    // before the first move.
    sl.min = kSliderMin, sl.max = kSliderMax, sl.value = 100;
    sl.op = sliderOps[i];
    phaseButtons[s].parent = &StagePanel[2];
    phaseButtons[s].op = "MiniIndi.ViewPanelWorkerStage",
    phaseButtons[s].args = {std::to_string(i)};
    table_.widget("ParametrTE" + idx(i), ParametrTE[s])
        .widget("ParametrTE_3" + idx(i), ParametrTE_3[s])
        .widget("Pluss_TE" + idx(i), Pluss_TE[s])
        .widget("sliders" + idx(i), sl)
        .widget("phaseButtons" + idx(i), phaseButtons[s])
        .widget("StagePanel" + idx(i), StagePanel[s]);
  }
  PanelWorker.parent = &StagePanel[2];
  for (int w = 0; w < 8; ++w) {
    auto& x = Worker[static_cast<std::size_t>(w)];
    x.entry.parent = &StagePanel[2];
    for (auto* t : {&x.name, &x.energy, &x.design, &x.tech}) t->parent = &x.entry;
    for (auto* i : {&x.picture, &x.mark, &x.bar}) i->parent = &x.entry;
    x.button.parent = &x.entry;
    x.button.op = "MiniIndi.SelectWorker", x.button.args = {std::to_string(w)};
    const std::string n = "Worker" + idx(w);
    table_.widget(n, x.entry)
        .widget(n + ".name", x.name)
        .widget(n + ".energy", x.energy)
        .widget(n + ".mark", x.mark)
        .widget(n + ".button", x.button);
  }
  ParentFunction.parent = &StagePanel[1];
  ParentFunction.active = true;
  PoolFunction.reserve(kMaxFunctionButtons);  // the inspection table points into it
  EndCreatPanel.active = false;
  table_.widget("StageParent", StageParent)
      .widget("InfStage", InfStage)
      .widget("MoneyTEStage", MoneyTEStage)
      .widget("Procimg1", Procimg1)
      .widget("Procimg2", Procimg2)
      .widget("nextButton", nextButton)
      .widget("PanelWorker", PanelWorker)
      .widget("EndCreatPanel", EndCreatPanel)
      .field("moneyStage", moneyStage)
      .field("ProcValue1", ProcValue1)
      .field("ProcValue2", ProcValue2)
      .field("ProcValue3", ProcValue3)
      .field("PointAll", PointAll)
      .field("Proc1", Proc1)
      .field("Proc2", Proc2)
      .field("Proc3", Proc3)
      .field("idPanel", idPanel);
  // std::vector<bool> packs its bits and has no addressable elements, so the flags are copied into
  // a vector of Bool that can be referred to.
  table_.computed("FuncArray", [this] {
    std::vector<Bool> v(FuncArray.begin(), FuncArray.end());
    return fields::refTo(v).json();
  });
  table_.computed("localEnergiStage", [this] {
    std::vector<int> v(stageEnergy.begin(), stageEnergy.end());
    return fields::refTo(v).json();
  });
  // The rows are joined into one flat list, stage by stage. The save is asked for at each reading,
  // so the table keeps no pointer into it.
  table_.computed("StageTime", [] {
    std::vector<float> v;
    for (const auto& row : SV().CreatGame.StageTime) v.insert(v.end(), row.begin(), row.end());
    return fields::refTo(v).json();
  });
  table_.computed("StageIdWorker", [] {
    std::vector<int> v;
    for (const auto& row : SV().CreatGame.StageIdWorker) v.insert(v.end(), row.begin(), row.end());
    return fields::refTo(v).json();
  });
  opsToken_ =
      OpsScope(e.ops)
          .add("MiniIndi.Polzunok1", [this](float v) { slider1(v); })
          .add("MiniIndi.Polzunok2", [this](float v) { slider2(v); })
          .add("MiniIndi.Polzunok3", [this](float v) { slider3(v); })
          .add("MiniIndi.NextPage", [this] { NextPage(); })
          .add("MiniIndi.ViewPanelWorkerStage", [this](int id) { ViewPanelWorkerStage(id); })
          .add("MiniIndi.SelectWorker", [this](int id) { SelectWorker(id); })
          .add("MiniIndi.SelectFunctionStage", [this](int id) { SelectFunctionStage(id); })
          .add("MiniIndi.StageClose", [this] { StageClose(); })
          .done();
  catalogToken_ = e.catalog.add("MiniIndi", &table_);
}

MiniIndi::~MiniIndi() {
  if (g_indi == this) g_indi = nullptr;
}

// ---- first balls -----------------------------------------------------------------------------

void MiniIndi::FirstBalls() {
  Save& sv = SV();
  if (auto* m = WorkPanel::get()) m->StartCreat();
  // CreatFirstBalls reads this countdown: at 3 and 2 a ball may appear, and at 0 the setup of
  // stage 1 opens.
  sv.CreatGame.DelayTime = 4;
  const Concept& c = sv.GameConcept;
  auto& social = SocialManager::instance();
  // Genre, theme and name must all match, with upper and lower case ignored in the name. The three
  // names differ, so one concept earns at most one of these.
  if (c.genreId == 3 && c.themeId == 10 && sameLetters(c.nameGame, kEasterEggs[0]))
    social.SetAchievment(17, 1, false);
  if (c.genreId == 3 && c.themeId == 10 && sameLetters(c.nameGame, kEasterEggs[1]))
    social.SetAchievment(18, 1, false);
  if (c.genreId == 0 && c.themeId == 40 && sameLetters(c.nameGame, kEasterEggs[2]))
    social.SetAchievment(19, 1, false);
}

void MiniIndi::CreatFirstBalls() {
  auto& cg = SV().CreatGame;
  // Past stage 0 the countdown is the one EndStage sets after stage 3, and its end opens the
  // debugging phase. Call this only while a countdown runs: with a stage from 1 to 3 set and
  // DelayTime at 0 it would end the development at once.
  if (cg.Stage != 0) {
    if (cg.DelayTime == 0) EndCreat();
    return;
  }
  auto* m = WorkPanel::get();
  if (m && (cg.DelayTime == 3 || cg.DelayTime == 2)) {
    // Of the 1000 values, 401 give a technology ball, 400 a design ball, 100 a bug and the last 99
    // nothing. With two such seconds, at most two balls come before stage 1.
    const int r = Engine::instance().rng.Int(0, 999);
    if (r <= 400)
      m->addTechBall(false, false);
    else if (r <= 800)
      m->addDesignBall(false, false);
    else if (r <= 900)
      m->addBugBall();
  }
  if (cg.DelayTime == 0) {
    if (auto* ps = PlayerStats::get()) ps->Stage = false;
    // Set before the setup opens, so that a game saved on that screen resumes there through
    // StartGameCreatOnStart.
    cg.Stage = 1;
    Stage1();
  }
}

// ---- the running stage ---------------------------------------------------------------------

void MiniIndi::checkPhaseTime() {
  auto& cg = SV().CreatGame;
  // Stage counts from 1 but the table row from 0, so this test also keeps the index below within
  // the three stages.
  if (cg.Stage < 1 || cg.Stage > 3) return;
  const int phase = std::clamp(static_cast<int>(cg.StageTimeInt), 0, 2);
  // Moves on by one phase per call: in stage 2 with phase 0 used up, StageTime[1][0] is 0 or less
  // and StageTimeInt becomes 1. Phase 2 is the last and is never left here; ending the stage is
  // the work of EndStage.
  if (cg.StageTime[static_cast<std::size_t>(cg.Stage - 1)][static_cast<std::size_t>(phase)] <= 0 &&
      cg.StageTimeInt < 2)
    cg.StageTimeInt += 1;
}

// Stages 1 and 2 lead straight to the setup of the next one. After stage 3 the number stays 3
// while DelayTime runs down, so stage 3 alone does not tell whether its setup is still to come;
// StartGameCreatOnStart looks at DelayTime for that.
void MiniIndi::EndStage() {
  auto& cg = SV().CreatGame;
  if (auto* ps = PlayerStats::get()) ps->Stage = false;
  switch (cg.Stage) {
    case 1:
      cg.Stage = 2;
      Stage2();
      break;
    case 2:
      cg.Stage = 3;
      Stage3();
      break;
    case 3:
      cg.DelayTime = 2;  // two game seconds, then the debugging phase
      break;
    default:
      break;
  }
}

// ---- debugging phase and resuming ------------------------------------------------------------

void MiniIndi::EndCreat() {
  // Stage 4 stands for the debugging phase and is written first, so the work panel calls below
  // already find it in the save.
  SV().CreatGame.Stage = 4;
  EndCreatPanel.active = true;
  if (auto* m = WorkPanel::get()) {
    m->updateProgressBar(false);
    Engine::instance().audio.play(sound::kBell);
    m->checkCreatButton();
  }
}

void MiniIndi::StartGameCreatOnStart() {
  auto& cg = SV().CreatGame;
  auto* m = WorkPanel::get();
  // Time left means that the stage was paid for and running, so it only has to be switched on
  // again. Otherwise the saved stage number decides which screen or countdown comes back.
  if (cg.TimeStage > 0) {
    if (auto* ps = PlayerStats::get()) ps->Stage = true;
  } else {
    switch (cg.Stage) {
      case 0:
        // Starts the countdown again from 4, whatever was left of it when the game was saved.
        FirstBalls();
        break;
      case 1:
        Stage1();
        break;
      case 2:
        Stage2();
        break;
      case 3:
        // chosen: saved during the two seconds after the last stage, the countdown goes on into
        // the debugging phase; the finished stage is neither set up nor paid again.
        if (cg.DelayTime <= 0) Stage3();
        break;
      case 4:
        // The phase is only shown again; EndCreat is not repeated, so the bell does not ring at
        // each start.
        EndCreatPanel.active = true;
        if (m) m->checkCreatButton();
        break;
      default:
        break;
    }
  }
  if (m) m->StartCreat();
}

void MiniIndi::CloseSharPanel(bool state) {
  // The state is handed on to the work panel alone, while the two screens below are hidden
  // whatever it is. The stored stage is not changed here.
  if (auto* m = WorkPanel::get()) m->Animators(state);
  EndCreatPanel.active = false;
  StageParent.active = false;
}

}  // namespace pf

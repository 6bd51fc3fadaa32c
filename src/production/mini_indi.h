// Development stages: the first balls, the three stage setup screens (sliders, hints, functions,
// workers), the running stage's phases and end, the debugging phase, and resuming after a start.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/hook_list.h"
#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"
#include "state/save.h"

namespace pf {

struct FuncBloc;

class MiniIndi {
 public:
  MiniIndi();
  ~MiniIndi();
  static MiniIndi& instance();
  static MiniIndi* get();

  // ---- first balls and the debugging phase ----
  void FirstBalls();       // development starts: the work panel, a 4-second countdown, easter eggs
  void CreatFirstBalls();  // each game second of a countdown
  void EndCreat();         // the debugging phase
  void StartGameCreatOnStart();  // resumes the development at game start
  void CloseSharPanel(
      bool state = false);  // the release hides the work panel and the stage screens
  static constexpr const char* kEasterEggs[3] = {"Pixelforge", "Pixelforge 2", "Hollow Orbit 3"};

  // ---- setup screens ----
  void Stage1();
  void Stage2();
  void Stage3();
  void slider1(float Procen);
  void slider2(float Procen);
  void slider3(float Procen);
  void updateSliderShares();  // shares from the three sliders
  void checkSkillResearch();  // the genre book's hints over the sliders
  void NextPage();
  void priceNext();  // "next" shows the stage's cost when its press pays for the stage
  void ViewPanelWorkerStage(int id);  // the phase whose worker is chosen
  void SelectWorker(int id);
  void ViewWorkerStage();
  void SelectFunctionStage(int id);
  void ViewFunctionStage();
  bool hasStageFunction()
      const;          // the concept's engine has a researched function of this stage's kind
  void StageClose();  // pays for the stage and starts it

  // ---- the running stage ----
  void checkPhaseTime();  // moves the phase on when its time is over
  void EndStage();

  // ---- state of the screen (not stored) ----
  int moneyStage = 0;  // the stage's cost with the chosen functions
  float ProcValue1 = 100, ProcValue2 = 100, ProcValue3 = 100;  // slider values, kept between stages
  float PointAll = 300, Proc1 = 0, Proc2 = 0, Proc3 = 0;       // their sum and shares in percent
  std::vector<bool> FuncArray;                                 // functions chosen for this stage
  int idPanel = 0;                               // the phase whose worker is being chosen
  std::array<int, kStudioPlaces> stageEnergy{};  // planned energy per worker (never reset)
  // Phases whose energy cost is measured on technology (else design), by stage.
  static constexpr bool ColTrueCH[3][3] = {
      {true, false, false}, {false, true, true}, {false, true, false}};
  static constexpr int kStageCost[3] = {440, 340, 420};  // at home; ten times that in the studio
  static constexpr float kStageSeconds = 15;             // three game days
  // chosen: each slider runs 1 to 100: never 0, so the three shares always add up to a whole,
  // and a hundred steps are fine enough for a finger.
  static constexpr float kSliderMin = 1, kSliderMax = 100;
  static constexpr int kMaxFunctionButtons = 13;
  int workerCost(int worker, int phase) const;          // energy a phase costs a worker
  const std::vector<FuncBloc>* stageFunctions() const;  // the stage kind's list
  const Bools* engineFunctions() const;                 // the concept engine's flags of that kind

  // What the market does for the development; the finished-game panel hears the "changed"
  // broadcast instead.
#define PF_MINI_INDI_HOOKS(X, owner) \
  X(owner, stageFit, void(int, float)) /* stage 0..2 closed: the slider fit it added */
  struct Hooks {
    PF_HOOKS(MiniIndi, PF_MINI_INDI_HOOKS)
  } hooks;
  PF_HOOKS_SIZED(Hooks);

  // ---- screen ----
  ui::Panel StageParent;
  std::array<ui::Panel, 3> StagePanel;  // 0 sliders, 1 functions, 2 workers
  ui::Text InfStage, MoneyTEStage;
  std::array<ui::Text, 3> ParametrTE, ParametrTE_3, Pluss_TE;
  std::array<ui::Slider, 3> sliders;  // slider1..3
  ui::Image Procimg1, Procimg2;       // the stacked share bar
  ui::Button nextButton;              // NextPage
  struct WorkerEntry {
    ui::Panel entry;
    ui::Text name, energy, design, tech;
    ui::Image picture, mark, bar;
    ui::Button button;  // SelectWorker(w)
  };
  std::array<WorkerEntry, 8> Worker;
  ui::Image PanelWorker;  // takes the shown phase's colour
  static constexpr std::uint32_t PanelWorkerCol[3] = {0xE05E5EFF, 0x6EA5FFFF, 0x30B454FF};
  std::array<ui::Button, 3> phaseButtons;  // ViewPanelWorkerStage(j)
  struct FunctionButton {
    ui::Button button;  // SelectFunctionStage(i), its label the name and price
    ui::Image sprite;   // isSelect[0] or [1]
  };
  std::vector<FunctionButton> PoolFunction;  // made on first use
  ui::Panel ParentFunction;
  static constexpr int isSelect[2] = {0, 1};  // not selected, selected
  ui::Panel EndCreatPanel;                    // shown during the debugging phase

 private:
  void openStage(int stage);
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

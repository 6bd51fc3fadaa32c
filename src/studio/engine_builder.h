// The studio's engines tab: the list of the ten engine slots with their give-up buttons, and the
// builder that makes a new engine in three steps (icon, name, then the design, sound and
// technology functions), pays for it and stores it in the first free slot.
//
// The studio controller owns one of these; its operations are registered under the studio's
// names ("StudioScript.SetIcon") and its fields and widgets go into the studio's table (bind).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"
#include "state/save.h"

namespace pf {

struct FuncBloc;

class EngineBuilder {
 public:
  EngineBuilder();
  ~EngineBuilder();
  EngineBuilder(const EngineBuilder&) = delete;
  EngineBuilder& operator=(const EngineBuilder&) = delete;
  static EngineBuilder* get();

  // Adds every field and widget below to the studio controller's table.
  void bind(Inspector& studioTable);

  // ---- the engine list (engine_list.cpp) ----
  void viewEngines();        // one block per stored engine, the new-engine button if a slot is free
  void closeEngines();       // back to the list without building; nothing is paid
  void pressEngine(int id);  // a block's give-up button: asks first
  void deleteEngine();       // yes to that question: slot engineAskedAbout is emptied

  // ---- builder steps ----
  void startNewEngine();  // the new-engine button: a fresh engine at step 0
  void SetIcon(int id);   // step 0: icon id of engineSprites
  void SetName(const std::string& Name);
  void TrueName();  // step 1 confirmed: on to the functions

  // ---- functions, bill, storing ----
  void ViewFunctionStage();          // the current list (stageFunc) with nothing chosen
  void SelectFunctionStage(int id);  // toggles function id of the current list
  void ConfigureStage();             // confirms the list: on to the next, or build
  bool chekStageFunc() const;        // a function of the current list is chosen
  void finishEngine();               // pays and stores the engine
  void ViewMoney();                  // the bill text

  // ---- prices and sizes ----
  static constexpr int kSlots = kEngineSlots;  // Save.engines
  static constexpr int kIcons = 10;            // pictures of the "engine" set
  static constexpr int kMaxFunctionRows = 15;  // PoolFunction never grows past this
  // Each step adds its part of the base price: 4,500 + 5,400 + 2,400 = 12,300.
  static constexpr int kIconStepPrice = 4500, kNameStepPrice = 5400, kFunctionStepPrice = 2400;
  static constexpr std::array<int, kIcons> engineSprites = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  static constexpr int BallsSprite = 1, BallClose = 0;  // step mark: entered, still ahead

  // ---- builder state (not stored: an unfinished engine is lost when the game stops) ----
  EngineParams engineInProgress;  // the engine being built
  int Stage = 0;                  // 0 icon, 1 name, 2 functions
  int stageFunc = 0;              // the function list being chosen: 0 design, 1 sound, 2 technology
  Bools FuncArray;                // the choice in the current list, one entry per function
  int moneyStage = 0;             // the bill so far
  int researchStage = 0;          // research points so far
  int engineAskedAbout = 0;       // the slot asked about for giving up

  // ---- screen ----
  struct EngineBlock {
    ui::Panel block;
    std::array<ui::Text, 5> texts;  // name, level, design, technology, sound function counts
    ui::Image icon;                 // "engine" picture idIcon
    ui::Button giveUp;              // pressEngine(i); hidden on the base engine
  };
  std::array<EngineBlock, kSlots> engineBlocks;
  ui::Button CreatNewEng;                  // startNewEngine
  ui::Panel ViewPanel, CreatPanel;         // the list, the builder
  std::array<ui::Panel, 3> CreatParametr;  // step pages: icons, name, functions
  std::array<ui::Image, 3> BallsShapka;    // step marks, "select" pictures
  struct IconButton {
    ui::Button button;  // SetIcon(i)
    ui::Image picture;  // "engine" picture engineSprites[i]
  };
  std::array<IconButton, kIcons> IconButtons;
  ui::InputField NameField;      // SetName
  ui::Button TrueNameButton;     // TrueName
  ui::Button ConfigureButton;    // ConfigureStage
  ui::Button CloseButton;        // closeEngines
  ui::Image chosenIconImage;     // the chosen icon, from step 1 on
  ui::Text MoneyCreat;           // the bill
  ui::Text billPlan;             // the whole bill and the research it needs, from the first step
  ui::Text researchPointsShort;  // shown while the research points held are fewer than needed
  ui::Text starsNote;            // on the list: what the engines' star figure means
  ui::Panel ParentFunction;      // holds the function rows
  struct FunctionRow {
    ui::Text text;      // name with prices, or the level it needs
    ui::Image image;    // "select" picture: MiniIndi::isSelect[0] or [1]
    ui::Button button;  // SelectFunctionStage(i)
  };
  std::vector<FunctionRow> PoolFunction;  // made on first use, at most kMaxFunctionRows

 private:
  void enterStep();        // shows step Stage and adds its price
  void redrawFunctions();  // the bound redraw: the current list's choices leave the bill first
  void backToList();       // step marks reset, list shown, Stage 0
  const std::vector<FuncBloc>& currentList() const;  // by stageFunc
  bool onPage(int k) const;     // the builder shows step page k (whether or not the tab is open)
  int freeSlot() const;         // first slot without an engine, or -1
  Inspector* table_ = nullptr;  // the studio's, once bound
  OpsToken opsToken_;
};

}  // namespace pf

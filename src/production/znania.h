// The knowledge panel: skill points into the three skills, research points into themes and the
// base engine's functions.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"
#include "state/lang_items.h"
#include "state/save.h"

namespace pf {

// One engine function: what researching, using and building it costs and gives.
struct FuncBloc {
  int costMoney;      // price of using it in a development stage
  int engineCost;     // price of building it into a studio engine
  int researchCost;   // research points to research it
  float techLevel;    // added to the game's technicalLevel when used in a stage
  float timePlus;     // seconds added to a stage's time when used
  float engineLevel;  // added to a studio engine's level
  int unlocLVL;       // player level needed to build it into a studio engine
};

class ZnaniaScript {
 public:
  ZnaniaScript();
  ~ZnaniaScript();
  static ZnaniaScript& instance();
  static ZnaniaScript* get();

  // ---- the function lists: position i belongs to entry i of the base engine's array ----
  static const std::vector<FuncBloc> techFunction;  // technology, 6; stage 3
  static const std::vector<FuncBloc> grafFunc;      // design (graphics), 5; stage 1
  static const std::vector<FuncBloc> soundFunc;     // sound, 4; stage 2

  // ---- skills ----
  void UpdateHaraPlayer(int Number);  // one skill point into 0 design, 1 technology, 2 speed
  void AttensionSkill();
  void ViewSkill();
  void UpdateShtrav();          // the energy penalty note
  void updateResearchPoints();  // every research-points text
  float skillCap() const;       // 300, or 1000 with the studio open
  static constexpr float kCap = 300, kStudioCap = 1000;

  // ---- engine functions of the base engine ----
  bool GetBaseTexnol(int id) const;
  bool GetBaseGraf(int id) const;
  bool GetBaseSound(int id) const;
  void ViewTexnolBase();
  void ViewGrafBase();
  void ViewSoundBase();
  void UnlockTexnolBase(int id);
  void UnlockGrafBase(int id);
  void UnlockSoundBase(int id);

  // ---- themes ----
  bool isThemeResearched(int id) const;  // research position id is researched
  void viewThemes();
  void researchTheme(int Number);  // one research step on theme id Number
  int close = 0;                   // themes that may still be offered in this redraw

  // ---- the panel ----
  void OpenPanel();        // the bar panel opened: attention marks, tab 0
  void showEngTab(int k);  // 0 technology, 1 design, 2 sound

  // ---- screen ----
  ui::Text LVLSkill, ScoreLVLSkill, design, tech, Speed, Shtrav, Op;
  ui::Image ScoreImg;                          // the level bar
  std::array<ui::Text, 3> researchPointsText;  // one per tab
  std::array<ui::Image, 3> UpSkill;            // attention marks: design, technology, speed
  std::array<ui::Text, 3> HarTE;               // skill values
  std::array<ui::Button, 3> HarBut;            // UpdateHaraPlayer(i)
  struct FunctionRow {
    ui::Text name, inf, cost, label;
    ui::Button button;  // research
  };
  std::array<FunctionRow, kTechFunctions> texnolRows;
  std::array<FunctionRow, kDesignFunctions> grafRows;
  std::array<FunctionRow, kSoundFunctions> soundRows;
  struct ThemeObject {
    ui::Panel obj;
    ui::Button researchButton;  // researchTheme(t)
    ui::Image Open, Close;      // researched and locked marks
    ui::Text scoreText;         // "p/25"
    int order = 0;              // place among the tab's children (research order)
  };
  std::array<ThemeObject, kThemes> themeObjects;  // by theme id

 private:
  template <std::size_t N>
  void viewFunctions(std::array<FunctionRow, N>& rows, const std::vector<FuncBloc>& list,
                     const Bools& owned, const std::vector<stringShop>& texts);
  bool unlock(Bools& owned, const std::vector<FuncBloc>& list, int id);
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

// The studio: its buildings and their upgrade, the staff at their work places with their energy
// and salaries, the staff's production of work balls, and the studio view's figures.
//
// Pictures of the studio view. Sets already drawn by the window: "radio" (the radio, sprite 0)
// and "worker_m" / "worker_g" (faces, sprite = AvatarID). The others carry no set yet and are
// told apart by their sprite alone:
//   StudioImg        the building at its level: sprite = Number * 10 + Stage (0; 10..14; 20..24)
//   figure's fon     the card class background: sprite = Class (0..2)
//   StudioZdanieImg  building k's picture on the building tab: sprite = k
//   bars             energy and the building tab's bars: fill only, like the work panel's bar
// Positions are in a normalised space of the studio view: (0, 0) top left, (1, 1) bottom right.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/hook_list.h"
#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"
#include "production/balls.h"
#include "state/table_sizes.h"
#include "studio/engine_builder.h"
#include "studio/places.h"

namespace pf {

struct WorkerParametr;

struct StudioPoint {
  float x = 0, y = 0;
};

// One building: its picture per level and where things stand in the studio view.
struct StudioPos {
  std::vector<int> StudioSprite;    // one picture per level: its length is the number of levels
  std::vector<StudioPoint> Worker;  // one point per work place: its length is the places
  StudioPoint RadioPos;             // the radio
  StudioPoint GG;                   // the player's figure
  StudioPoint CenterPos;            // the view's centre (nothing reads it)
};

// A staff figure of the studio view, one per work place.
struct StudioFigure {
  ui::Panel obj;         // the figure: shown while its place holds a worker
  StudioPoint pos;       // where it stands: the building's Worker point of its place
  ui::Image fon;         // the class background, sprite = Class
  ui::Text name;         // the worker's first name
  ui::Image face;        // "worker_m" / "worker_g", sprite = AvatarID; white working, grey resting
  ui::Image energy;      // energy bar, fill = energy / maxEnergy
  ui::Button button;     // StudioScript.SelectWorkerInStudio(place)
  ui::Panel ballsPanel;  // where the place's balls rise
};

// The player's own figure in the studio view.
struct PlayerFigure {
  ui::Panel obj;         // shown with the studio view
  StudioPoint pos;       // the building's GG point
  ui::Image energy;      // energy bar, fill = Save.energy / 100
  ui::Panel ballsPanel;  // where the mirrored balls of the player rise
};

class StudioScript {
 public:
  explicit StudioScript(const ui::Panel* view);  // view: the main screen's studio view
  ~StudioScript();
  static StudioScript& instance();
  static StudioScript* get();

  static constexpr int kPlaces = kStudioPlaces;  // work places in the record
  // chosen: six balls of one kind in flight per place, as many as on the player's own desk, so a
  // worker's balls look and pace like the player's.
  static constexpr int kBallSlots = 6;  // balls of one kind in flight per place
  static constexpr int kBuildings = 3;

  // ---- fixed tables ----
  static constexpr std::array<int, kBuildings> ColPlaceWorker = kPlacesPerBuilding;  // places
  static constexpr std::array<int, kBuildings> studioBillsCost{4600, 14300, 25000};  // upkeep
  struct StageRow {
    std::int64_t fans;   // fans needed to leave the level (more than this)
    std::int64_t price;  // what leaving it costs
  };
  static const std::array<std::vector<StageRow>, kBuildings> FanAndMoneyStage;  // one row a level
  std::array<StudioPos, kBuildings> Studios;  // the buildings' pictures and positions
  int places() const;                         // places of the current building
  int levels() const;                         // levels of the current building
  bool atLastLevel() const;                   // building 2, level 5: nothing to upgrade
  const StageRow& currentRow() const;         // the row of the level the studio is at

  // ---- drawing the studio view (studio/buildings.cpp, studio/staff.cpp) ----
  void UpdateStudio();  // building, radio, staff figures, the player's figure
  void UpdateWorker();  // the staff figures
  void UpdateGG();      // the player's figure and energy bar
  ui::Image StudioImg;  // the building picture
  ui::Image Radio;      // the radio
  StudioPoint RadioAt;  // where the radio stands
  std::array<StudioFigure, kPlaces> Workerobj;
  PlayerFigure GGobj;
  static constexpr std::uint32_t kFaceWorking = 0xFFFFFFFF, kFaceResting = 0x808080FF;

  // ---- the studio panel's building tab (studio/buildings.cpp) ----
  void ViewStudioPanel();                             // fills the tab
  void UnlockZdanieLVL();                             // the upgrade button
  std::array<ui::Text, 1> StudioInf;                  // occupied places
  ui::Text StudioZdanie;                              // building and level
  std::array<ui::Image, kBuildings> StudioZdanieImg;  // one picture per building
  std::array<ui::Text, 2> StudioZdanieTE;             // money and fans against the row
  std::array<ui::Image, 2> StudioimgGraf;             // bars: money and fans
  ui::Button StudioUpdate;                            // UnlockZdanieLVL

  // ---- staff (studio/staff.cpp) ----
  void updateWorkerEnergy();          // the staff's day: rest, breakdown, energy
  void workerCost();                  // pay day: salaries and upkeep
  void SelectWorkerInStudio(int id);  // a figure pressed: its card opens
  void RemoveWorkerInStudio();        // the card's dismiss button: place idWorker empties
  int idWorker = 0;                   // the place whose card is open
  static int dailyLoad();             // energy the player's work takes from each worker a day
  // The worker's card is the hiring agency's card view (the shop's): it closes and the figures
  // redraw.
#define PF_STUDIO_SCRIPT_HOOKS(X, owner) X(owner, closeWorkerCard, void())
  struct Hooks {
    PF_HOOKS(StudioScript, PF_STUDIO_SCRIPT_HOOKS)
  } hooks;
  PF_HOOKS_SIZED(Hooks);

  // ---- staff production (studio/staff_production.cpp) ----
  void productionStep();                               // every frame
  void addWorkerTechBall(bool isFreelance, int id);    // one technology ball from place id
  void addWorkerDesignBall(bool isFreelance, int id);  // one design ball
  void addWorkerBugBall(int id);                       // one bug ball into the game
  void removeBugBall(int i);                           // place i's timed bug-removal attempt
  void removeWorkerBugBall(int id);                    // one bug out of the game, shown at place id
  // The player's ball, mirrored over the player's figure while the studio view shows:
  // kind 0 technology, 1 design, 2 bug.
  void mirrorBall(int kind, int slot, const std::string& text);
  static float interval(int skill, int speed, float u);         // a worker's attempt interval
  std::vector<float> freelanceTechDelta, freelanceDesignDelta;  // next contract attempts (now)
  std::vector<float> gameTechDelta, gameDesignDelta;            // next development attempts
  std::vector<float> gameBugDelta;                              // next bug-removal attempts
  std::vector<int> NumT, NumD, NumB;  // each place's next ball slot per kind (0..5)
  float deltaUpdate = 0;              // the interval drawn last
  using PlacePool = std::array<Balls, kBallSlots>;
  std::array<PlacePool, kPlaces> techBallPool, designBallPool, bugBallPool;
  PlacePool techBallPoolGG, designBallPoolGG, bugBallPoolGG;  // over the player

  // ---- engine building (studio/engine_builder.h): the engines tab and its builder ----
  EngineBuilder engines;

 private:
  bool placeOk(int id, const char* op) const;      // a valid place, or a log line
  float ball(int kind, int id, const char* text);  // plays place id's slot of pool `kind`
  void bindWidgets(const ui::Panel* view);
  void bindBalls();
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
  HandlerToken frameToken_;
};

}  // namespace pf

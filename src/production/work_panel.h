// The work panel over the player's figure: the job's title, its progress bar, the three ball
// counters, and the work balls that rise as technology, design and bugs are added. Its names are
// the main screen's ("MenuManager.SharPanelTexnol").
#pragma once

#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/hook_list.h"
#include "engine/inspect.h"
#include "engine/pool.h"
#include "engine/ui.h"
#include "production/balls.h"

namespace pf {

class WorkPanel {
 public:
  explicit WorkPanel(const ui::Panel* root);  // root: the main screen
  ~WorkPanel();
  static WorkPanel& instance();
  static WorkPanel* get();

  void StartWork();                                   // the work panel for the running contract
  void StartCreat();                                  // the work panel for the game in development
  void updateProgressBar(bool isFreelance);           // progress bar and its label
  void addTechBall(bool isFreelance, bool isDouble);  // one technology ball worth 1 (2 when double)
  void addDesignBall(bool isFreelance, bool isDouble);  // one design ball
  void plusWorkBall(int kind, bool isFreelance,
                    bool isDouble);  // both of the above: 0 technology, 1 design
  void addBugBall();                 // one bug ball into the game
  void removeBugBall();              // one bug out of the game
  void techCounterLater(bool isFreelance, float delay);  // counter refreshes when the ball lands
  void designCounterLater(bool isFreelance, float delay);
  void bugsText(float delay);
  void Animators(bool state);           // the work panel's "Work" bool
  static constexpr int kBallSlots = 6;  // balls of one kind in flight at once
  std::vector<Balls*> techBallPool, designBallPool,
      bugBallPool;                      // the slots, in cycle order
  int NumT = 0, NumD = 0, NumB = 0;     // the slot the next ball of each kind uses
  ui::Panel Parent;                     // where the balls rise, over the player's figure
  ui::Text NameWork, InfWork;           // the job's title and subtitle
  ui::Image StatBarTime;                // progress bar (fill)
  ui::Text ScoreBarTE;                  // the bar's label
  ui::Text techBar, designBar, bugBar;  // the three counters
  ui::Panel bugGB;                      // the bug counter's group
  ui::Animator PanelStatsSharAnim;      // bool "Work" slides the panel in
  ui::Animator techBallStats, designBallStats, bugBallStats;  // trigger "Ball" on each refresh

  // What the work asks of the main screen above it: the bar's jobs and end-of-development panels,
  // the development button's marks, and the studio view's mirror of the balls.
#define PF_WORK_PANEL_HOOKS(X, owner)                                                       \
  X(owner, jobsPanelOpen, bool())                                                           \
  X(owner, closeJobsPanel, void())   /* shut when open: a contract was taken */             \
  X(owner, closeEndPanel, void())    /* shut when open: a release is over */                \
  X(owner, checkCreatButton, void()) /* the lock and the release marks follow */            \
  X(owner, studioViewShown, bool())  /* the studio view is on the screen */                 \
  /* The studio view's mirror of a ball: kind 0 technology, 1 design, 2 bug; slot; text. */ \
  X(owner, studioMirrorBall, void(int, int, const std::string&))
  struct Hooks {
    PF_HOOKS(WorkPanel, PF_WORK_PANEL_HOOKS)
  } hooks;
  PF_HOOKS_SIZED(Hooks);
  // The hooks as the work's areas call them.
  bool jobsPanelOpen() const { return hooks.jobsPanelOpen(); }
  void closeJobsPanel() const { hooks.closeJobsPanel(); }
  void closeEndPanel() const { hooks.closeEndPanel(); }
  void checkCreatButton() const { hooks.checkCreatButton(); }

 private:
  void mirror(int kind, int slot, const std::string& text);
  Inspector table_;
  CatalogToken catalogToken_;
  Pool<Balls> ballPools_[3];   // storage of the three ball pools
  RoutineOwner ballRoutines_;  // the pending counter refreshes
};

}  // namespace pf

// The achievements panel: each achievement's state text, and the local fans ranking against nine
// fixed rivals. Progress itself is counted by SocialManager; this panel only shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

class Achivment {
 public:
  explicit Achivment(const ui::Panel* bar);  // bar: the bar's achievements panel
  ~Achivment();
  static Achivment& instance();
  static Achivment* get();

  // ---- pages ----
  void OpenPanel();  // the bar panel opened: re-evaluated, the achievements page
  void showAchievementsPage(bool State);  // true the achievements page, false the local ranking
  void updateAchievements();              // the state texts (unlocked, or progress/target)
  void UpdateLocalLeaders();              // the player's place among the rivals
  void ShowAchievement();                 // the game services' own screens (while signed in)
  void ShowLeadeboard();
  // The rivals' fans, in rank order.
  static constexpr std::array<std::int64_t, 9> LeaderCol = {
      57000000, 12000000, 7800000, 6400000, 3600000, 1400000, 700000, 150000, 64011};
  static constexpr std::uint32_t ColorVk[2] = {0x9AA3ADFF, 0xFFFFFFFF};  // page buttons

  // ---- screen ----
  ui::Panel AchPage, LeadersPage;       // the two pages (their parent: the bar panel)
  std::array<ui::Button, 2> VkButtons;  // showAchievementsPage(true) / showAchievementsPage(false)
  std::array<ui::Image, 2> VkHeaders;   // their colours: ColorVk[1] on the shown page's button
  struct AchRow {
    ui::Text name, inf;  // set with the panel, as the rows' captions
    ui::Text state;      // unlocked, or progress "/" target
    ui::Image picture;   // "achievement" set, one per row
  };
  std::array<AchRow, 21> Rows;
  struct LeaderRow {
    ui::Panel row;
    ui::Text name;
    ui::Image picture;   // "avatar" set
    ui::Text LeadersTE;  // rank, from 1
    int order = 0;       // place among the page's ten rows
  };
  std::array<LeaderRow, 9> Leaders;
  std::array<ui::Button, 2> PlatformButtons;  // ShowAchievement / ShowLeadeboard
  ui::Panel PlayersFanLeaders;                // the player's row
  ui::Text PosPlayerLeaders, FansPlayerLeaders;
  int playerOrder = 9;  // the player's row's place among the ten

 private:
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

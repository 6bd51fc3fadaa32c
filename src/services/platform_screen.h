// The game services' own screen, drawn in the game: the player's achievements on the platform,
// with the time each was unlocked, or the player's entries on the two leaderboards. Opened by
// SocialManager.ShowAchievement / ShowLeadeboard (the achievements panel's two buttons).
#pragma once

#include <array>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

class PlatformScreen {
 public:
  enum class Page { Achievements, Leaderboards };

  PlatformScreen();
  ~PlatformScreen();
  static PlatformScreen* get();  // nullptr while no game screen exists

  // ---- operations ----
  void Show(Page page);
  void Close();
  void Refresh();  // the rows, from the platform as it is now (while the screen shows)
  void ShowBoard(std::size_t board);  // the top list of the money (0) or fans (1) board

  // ---- screen ----
  ui::Panel panel;  // over everything but the news
  Page page = Page::Achievements;
  ui::Text title;
  struct AchRow {
    ui::Text name;
    ui::Text state;  // unlocked at a time, or locked
    ui::Image picture;
    bool unlocked = false;
  };
  ui::Panel achievementsPage, leaderboardsPage;
  std::array<AchRow, 21> rows;
  struct BoardRow {
    ui::Text name, score;
  };
  std::array<BoardRow, 2> boards;  // money, fans
  // On a server: the first hundred of one board, picked with its tab.
  std::size_t shownBoard = 0;
  std::array<ui::Button, 2> boardTabs;
  ui::Panel topList;
  ui::Text topTitle, topNote;  // the note: no entries, or no answer yet
  struct TopRow {
    ui::Text place, score;
    bool me = false;
  };
  std::array<TopRow, 100> top;
  ui::Button closeButton;

 private:
  void refreshTop();
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

/*
 * Shows the player's achievements or leaderboard entries on a panel inside the game, filled from
 * whatever platform SocialManager holds at that moment. Show picks the page and opens the panel,
 * and Refresh rewrites the texts from the platform's current state, so later calls only have to
 * change a field and refresh again. With a remote platform, opening the leaderboards also asks for
 * both boards anew, and each answer triggers another Refresh. The top list is filled last, because
 * it borrows the board names that Refresh has just written.
 */
#include "services/platform_screen.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "services/remote_platform.h"
#include "services/social_manager.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/short_number.h"

namespace pf {

namespace {
// The screen built last, not owned here. It is null before the first one is built and after that
// one is destroyed, so callers of get() must check it.
PlatformScreen* g_screen = nullptr;

std::string idx(std::size_t i) { return "[" + std::to_string(i) + "]"; }
}  // namespace

PlatformScreen* PlatformScreen::get() { return g_screen; }

PlatformScreen::PlatformScreen() {
  g_screen = this;
  auto& e = Engine::instance();
  title.parent = closeButton.parent = &panel;
  achievementsPage.parent = leaderboardsPage.parent = &panel;
  closeButton.op = "PlatformScreen.Close";
  // The index ties several lists together: row 4 shows sprite 4, and Refresh gives it the name of
  // achievement 4 in the language texts and the state of ArrayAchievement[4]. Reordering one of
  // them means reordering the others.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto& r = rows[i];
    r.name.parent = r.state.parent = r.picture.parent = &achievementsPage;
    r.picture.set = "achievement", r.picture.sprite = static_cast<int>(i);
    table_.widget("rows" + idx(i) + ".name", r.name).widget("rows" + idx(i) + ".state", r.state);
  }
  for (std::size_t i = 0; i < boards.size(); ++i) {
    boards[i].name.parent = boards[i].score.parent = &leaderboardsPage;
    table_.widget("boards" + idx(i) + ".name", boards[i].name)
        .widget("boards" + idx(i) + ".score", boards[i].score);
  }
  topList.parent = &leaderboardsPage;
  topTitle.parent = topNote.parent = &topList;
  for (std::size_t i = 0; i < boardTabs.size(); ++i) {
    boardTabs[i].parent = &topList;
    // Tab 0 is money and tab 1 is fans, the same order as `boards` and the type list in Refresh.
    // ShowBoard receives that index.
    boardTabs[i].op = i == 0 ? "PlatformScreen.ShowMoney" : "PlatformScreen.ShowFans";
    table_.widget("boardTabs" + idx(i), boardTabs[i]);
  }
  for (std::size_t i = 0; i < top.size(); ++i) {
    top[i].place.parent = top[i].score.parent = &topList;
    table_.widget("top" + idx(i) + ".place", top[i].place)
        .widget("top" + idx(i) + ".score", top[i].score);
  }
  table_.widget("topList", topList).widget("topTitle", topTitle).widget("topNote", topNote);
  table_.widget("panel", panel)
      .widget("title", title)
      .widget("achievementsPage", achievementsPage)
      .widget("leaderboardsPage", leaderboardsPage)
      .widget("closeButton", closeButton);
  opsToken_ = OpsScope(e.ops)
                  .add("PlatformScreen.Close", [this] { Close(); })
                  .add("PlatformScreen.ShowMoney", [this] { ShowBoard(0); })
                  .add("PlatformScreen.ShowFans", [this] { ShowBoard(1); })
                  .done();
  catalogToken_ = e.catalog.add("PlatformScreen", &table_);
}

PlatformScreen::~PlatformScreen() {
  // If a newer screen has already registered itself, the older one going away must not clear the
  // newer one's pointer.
  if (g_screen == this) g_screen = nullptr;
}

void PlatformScreen::Show(Page p) {
  page = p;
  // Must come before Refresh, which returns at once while the panel is hidden and would leave the
  // old texts.
  panel.active = true;
  Refresh();
  // The server's boards change with every player: they are read again, and shown when in.
  auto& social = SocialManager::instance();
  if (p == Page::Leaderboards && social.remote())
    for (auto type : {LeaderBoardType::Money, LeaderBoardType::Fans})
      social.platform().loadScore(social.GetLeaderboardID(type),
                                  [](bool, std::optional<std::int64_t>) {
                                    // The answer may come after this screen is gone, so the
                                    // callback captures nothing and looks the screen up again. Its
                                    // arguments are ignored: Refresh reads the new state from the
                                    // platform itself.
                                    if (auto* screen = PlatformScreen::get()) screen->Refresh();
                                  });
}

void PlatformScreen::Close() { panel.active = false; }

void PlatformScreen::ShowBoard(std::size_t board) {
  // An index past the last board is ignored and the current board stays shown; refreshTop indexes
  // `boards` with shownBoard without checking it.
  if (board >= boards.size()) return;
  shownBoard = board;
  Refresh();
}

void PlatformScreen::Refresh() {
  if (!panel.active) return;
  const auto& t = L().ServicesTexts;
  auto& social = SocialManager::instance();
  auto& platform = social.platform();
  achievementsPage.active = page == Page::Achievements;
  leaderboardsPage.active = page == Page::Leaderboards;
  title.text = page == Page::Achievements ? t.PlatformAchievements : t.PlatformLeaderboards;
  closeButton.label = t.Close;
  if (page == Page::Achievements) {
    const auto unlocked = platform.achievements();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto& r = rows[i];
      r.name.text = itemAt(L().achievements, static_cast<int>(i)).name;
      // Rows are reused between refreshes, so each starts as locked and is changed only when its
      // id is found in the platform's list.
      r.unlocked = false;
      r.state.text = t.Locked;
      for (const auto& a : unlocked)
        if (a.id == social.ArrayAchievement[i].id) {
          r.unlocked = true;
          r.state.text = fillIn(t.Unlocked, {{"time", a.unlockedAt}});
        }
    }
    return;
  }
  const LeaderBoardType types[2] = {LeaderBoardType::Money, LeaderBoardType::Fans};
  for (std::size_t i = 0; i < boards.size(); ++i) {
    boards[i].name.text = i == 0 ? t.BoardMoney : t.BoardFans;
    auto s = platform.score(social.GetLeaderboardID(types[i]));
    boards[i].score.text =
        s ? fillIn(t.Score, {{"score", std::to_string(s->score)}, {"time", s->at}}) : t.NoScore;
    // On the server the entry has a place among every player's.
    const BoardView* view =
        social.remote() ? social.remote()->board(social.GetLeaderboardID(types[i])) : nullptr;
    // A rank of 0 means no known place, and then the plain score stays. Otherwise the finished
    // score text is itself put into the rank text, so both wordings come from the language file.
    if (s && view && view->rank > 0)
      boards[i].score.text = fillIn(L().OnlineTexts.Rank, {{"score", boards[i].score.text},
                                                           {"rank", std::to_string(view->rank)}});
  }
  // Called after the loop because the tab labels and the list's title copy boards[i].name.text,
  // which the loop sets for the current language.
  refreshTop();
}

void PlatformScreen::refreshTop() {
  const auto& o = L().OnlineTexts;
  auto& social = SocialManager::instance();
  // The local platform holds this player alone: a list of one says nothing.
  topList.active = social.remote() != nullptr;
  if (!topList.active) return;
  const LeaderBoardType type = shownBoard == 0 ? LeaderBoardType::Money : LeaderBoardType::Fans;
  const BoardView* view = social.remote()->board(social.GetLeaderboardID(type));
  for (std::size_t i = 0; i < boardTabs.size(); ++i) {
    boardTabs[i].label = boards[i].name.text;
  }
  topTitle.text = o.TopTitle + ": " + boards[shownBoard].name.text;
  // The shorter of the list and the rows: 250 entries fill 100 rows, 30 fill 30. With no view yet
  // it is 0, and the note says the answer is awaited; a view with an empty list gives 0 too, but
  // the note says there are no entries.
  const std::size_t n = view ? std::min(view->top.size(), top.size()) : 0;
  topNote.active = n == 0;
  topNote.text = view ? o.TopEmpty : o.TopWaiting;
  for (std::size_t i = 0; i < top.size(); ++i) {
    auto& row = top[i];
    row.place.active = row.score.active = i < n;
    // Rows past the end keep their old contents, but they were just made inactive. This also keeps
    // view->top[i] in range and view from being read while null.
    if (i >= n) continue;
    const BoardEntry& entry = view->top[i];
    row.me = entry.me;
    row.place.text = fillIn(o.TopPlace, {{"rank", std::to_string(entry.rank)}});
    const std::string score = formatGrouped(entry.score);
    row.score.text = entry.me ? fillIn(o.TopYou, {{"score", score}}) : score;
  }
}

}  // namespace pf

// The sales panels of the information column: making them, wiring their buttons, the campaign
// drawer, rebuilding them at game start and removing a game that left the market.
#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/engine.h"
#include "market/names.h"
#include "market/number_format.h"
#include "market/release_tables.h"
#include "market/reliz_game_script.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {

// A bar's height; a game that has sold nothing yet shows empty bars rather than dividing by 0.
float share(float part, float whole) { return whole > 0 ? part / whole : 0.0f; }

// The whole text must be a plain unsigned number: "12" gives 12, while "", "-1" and "12a" return
// false. On failure out keeps the value it had.
bool parseIndex(const std::string& s, std::size_t& out) {
  if (s.empty()) return false;
  unsigned v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  out = v;
  return true;
}

}  // namespace

// Appends one entry each to Panelgames, Panelgamesbools and Grafic, so one index means the same
// game in all three. The caller still has to write the downloads text, rebuild the table and
// number the buttons.
SalesPanel& RelizGameScript::makePanel(const RelizGame& g) {
  auto panel = std::make_unique<SalesPanel>();
  // The reference stays good after the move below: the panel itself sits on the heap, and later
  // growth of Panelgames moves the pointers, not the panels. The bar pointers put into Grafic
  // depend on this too.
  SalesPanel& p = *panel;
  p.root.parent = &PanelInf;
  Panelgames.push_back(std::move(panel));
  Panelgamesbools.push_back(false);
  ImageGrafic bars;
  for (std::size_t w = 0; w < bars.image.size(); ++w) bars.image[w] = &p.bars[w];
  Grafic.push_back(bars);
  fillPanelTexts(p, g);
  return p;
}

void RelizGameScript::fillPanelTexts(SalesPanel& p, const RelizGame& g) {
  p.shown = {};  // the texts below are not the tick's: its next frame writes its own
  p.name.text = g.nameGame;
  p.genre.text = market::genreThemeText(g.genreId, g.themeId);
  p.hype.text = L().Messages.Market.Hype + market::formatDefault(g.hype);
  const bool phone = market::isPhonePlatform(g.idPlatform);
  // Phone games show half the stored rate, so 9 appears as 4.5; other platforms show it unchanged.
  // The same flag turns on exactly one of Lougle and Discount.
  p.rating.text = market::formatOneDecimal(phone ? g.rate * 0.5f : g.rate);
  p.Lougle.active = phone;
  p.Discount.active = !phone;
}

// Makes the panel for the last released game, so the game must already be in releasedGames when
// this runs.
void RelizGameScript::CreatPanel() {
  const auto& list = SV().releasedGames;
  if (list.empty()) return;
  SalesPanel& p = makePanel(list.back());
  p.downloads.text = "0/0";
  const int index = static_cast<int>(Panelgames.size()) - 1;
  rebuildTable();
  SetAdBoostId(index);
}

// Rebuilds every panel in the order of releasedGames, so panel i belongs to game i. All drawers
// start closed again, because makePanel adds a false flag for each.
void RelizGameScript::showReleaseInfo() {
  Panelgames.clear();
  Panelgamesbools.clear();
  // The old entries point at bars of panels that were just destroyed, so they have to go as well.
  Grafic.clear();
  const auto& list = SV().releasedGames;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const RelizGame& g = list[i];
    SalesPanel& p = makePanel(g);
    // A game whose twelfth week was settled shows that week; the next tick ends its sales.
    const int week = std::clamp(g.CountWeek, 0, kSalesWeeks - 1);
    p.downloads.text = market::formatWhole(g.weeklyDownloads[static_cast<std::size_t>(week)]) +
                       " / " + market::formatWhole(g.totalDownloads);
    // Fills the bars from the first week up to the current one, so week 2 fills three. Each bar is
    // relative to the game's best week: 100 downloads against a best of 400 gives 0.25.
    for (int w = 0; w <= week; ++w)
      p.bars[static_cast<std::size_t>(w)].fill =
          share(g.weeklyDownloads[static_cast<std::size_t>(w)], g.maxWeeklyDownloads);
  }
  rebuildTable();
  for (std::size_t i = 0; i < Panelgames.size(); ++i) SetAdBoostId(static_cast<int>(i));
}

// Writes the panel's position into its buttons as text. Those texts do not follow a panel that
// moves, so this must run again for each panel whose index changes.
void RelizGameScript::SetAdBoostId(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= Panelgames.size()) return;
  SalesPanel& p = *Panelgames[static_cast<std::size_t>(i)];
  p.drawerButton.op = "RelizGameScript.OpenPanelAdboost";
  p.drawerButton.args = {std::to_string(i)};
  p.ratingButton.op = "RelizGameScript.OpenReviewOnSale";
  p.ratingButton.args = {std::to_string(i)};
  for (int c = 0; c < 4; ++c) {
    char id[16];
    // Three digits or more for the panel, then one for the campaign: panel 7, campaign 2 becomes
    // "0072". The last digit is thus the campaign and everything before it the panel.
    std::snprintf(id, sizeof id, "%03d%d", i, c);
    auto& b = p.campaign[static_cast<std::size_t>(c)];
    b.op = "RelizGameScript.PressIdAdBoost";
    b.args = {id};
    Engine::instance().log.line(id);
  }
  UpdateAdboost(i);
}

// Toggles the drawer of the panel whose index SetAdBoostId put into the button. Text that is no
// number, or an index past the end, changes nothing.
void RelizGameScript::OpenPanelAdboost(const std::string& id) {
  std::size_t i = 0;
  if (!parseIndex(id, i) || i >= Panelgames.size() || i >= Panelgamesbools.size()) return;
  SalesPanel& p = *Panelgames[i];
  const bool open = !Panelgamesbools[i];
  p.animator.trigger(open ? "Open" : "Close");
  Panelgamesbools[i] = open;
  p.drawer.active = open;
}

void RelizGameScript::retireOldestGame() { removeGame(0); }

// Takes the same index out of the saved games and out of the three panel lists. The game and the
// panel are bounds-checked separately; the flags and Grafic rely on having the same length as
// Panelgames.
void RelizGameScript::removeGame(std::size_t index) {
  auto& list = SV().releasedGames;
  if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  if (index < Panelgames.size()) {
    Panelgames.erase(Panelgames.begin() + static_cast<std::ptrdiff_t>(index));
    Panelgamesbools.erase(Panelgamesbools.begin() + static_cast<std::ptrdiff_t>(index));
    // This entry's bar pointers went stale when its panel was erased above, so it must be gone
    // before the table is rebuilt. The other entries stay valid, as their panels did not move in
    // memory.
    Grafic.erase(Grafic.begin() + static_cast<std::ptrdiff_t>(index));
  }
  rebuildTable();
  // Panels behind the removed one slid down by one. After removing 0, the former panel 1 still
  // carries "1" and "0010" and needs "0" and "0000" to act on itself.
  for (std::size_t i = 0; i < Panelgames.size(); ++i) SetAdBoostId(static_cast<int>(i));
}

}  // namespace pf

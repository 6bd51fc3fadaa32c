// The statistics views of the player controller: totals, the three histories, the career chart.
#include <algorithm>

#include "market/names.h"
#include "market/number_format.h"
#include "market/reliz_game_script.h"
#include "player/player_stats.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {

// Same order as the pools in bindStatsViews: the index s picks both the name and the pool.
const char* const kRowNames[3] = {"PoolObjectIndi", "PoolObjectMedium", "PoolObjectAAA"};

// Only the value gets the colour and size; the caption stays in the widget's own style.
std::string big(const std::string& caption, const char* color, int size, const std::string& value) {
  return std::string(caption) + "<color=" + color + "><size=" + std::to_string(size) + ">" + value +
         "</size></color>";
}

// rank is the number shown to the player and slot the game's place in its saved list. They drift
// apart when ViewGameStats skips slots, so the two must not be swapped.
void fillRow(HistoryRow& row, const RelizGame& g, int rank, const std::array<int, 3>& sizeSprites,
             std::size_t size, std::size_t slot) {
  row.root.active = true;
  row.ratingButton.op = "RelizGameScript.OpenReviewFiled";
  // The size goes out counted from 1 and the slot from 0: the medium list (1) with slot 4 sends
  // "2" and "4".
  row.ratingButton.args = {std::to_string(size + 1), std::to_string(slot)};
  auto& t = row.texts;
  t[0].text = std::to_string(g.tech);
  t[1].text = std::to_string(g.design);
  t[2].text = std::to_string(g.bugs);
  t[3].text = g.nameGame;
  t[4].text = market::genreThemeText(g.genreId, g.themeId);
  t[5].text = market::formatOneDecimalLead(g.rate);
  t[6].text = market::formatDefault(g.totalDownloads);
  // Income first, then the spending in red after the slash. Texts 8 and 9 are skipped here because
  // the row's constructor fills them with fixed captions.
  t[7].text =
      std::to_string(g.Money) + "/<color=#C93131>" + std::to_string(g.minusMoney) + "</color>";
  t[10].text = std::to_string(rank);
  // The bars are images 9 to 19, hence the limit of eleven: a twelfth would land on image 20, the
  // platform picture. A week of 50 against a best of 200 fills 0.25, and a game without sales gets
  // empty bars.
  for (std::size_t w = 0; w < 11 && w < g.weeklyDownloads.size(); ++w)
    row.images[9 + w].fill =
        g.maxWeeklyDownloads > 0 ? g.weeklyDownloads[w] / g.maxWeeklyDownloads : 0.0f;
  // Platform sprites are shifted by one, so platform 0 uses sprite 1.
  row.images[20].sprite = g.idPlatform + 1;
  // Game sizes count from 1, so size 2 reads entry 1. The clamp keeps an odd saved size inside the
  // three sprites.
  row.images[21].sprite = sizeSprites[static_cast<std::size_t>(std::clamp(g.idGamesize, 1, 3) - 1)];
}

}  // namespace

// A row starts hidden and appears when fillRow activates its root. The two captions are taken from
// the language texts at construction, and fillRow does not write them again.
HistoryRow::HistoryRow() {
  root.active = false;
  for (auto& t : texts) t.parent = &root;
  for (auto& i : images) i.parent = &root;
  ratingButton.parent = &root;
  texts[8].text = L().Messages.Stats.Downloads;
  texts[9].text = L().Messages.Stats.IncomeSpending;
  // Images 0 to 8 are fixed pictures whose sprite number equals their index. Images 9 to 19 are
  // the week bars, and 20 and 21 get their sprites from fillRow.
  for (std::size_t i = 0; i < 9; ++i)
    images[i].set = "history_row", images[i].sprite = static_cast<int>(i);
  for (std::size_t i = 9; i < 20; ++i) images[i].fill = 0;
  images[20].set = "platform";
  images[21].set = "size";
}

// Gives the totals, the chart data and each history row their names in the table, and hangs the
// rows under Parent.
void PlayerStats::bindStatsViews() {
  table_.widget("KolGame", gameCount)
      .widget("AvageRate", AvageRate)
      .widget("AvageMoney", AvageMoney)
      .widget("MaxMoneyGame", MaxMoneyGame)
      .widget("AllMoney", AllMoney)
      .widget("AllMoneyFrill", AllMoneyFrill)
      .widget("MaxDowln", maxDownloadsText)
      .widget("Parent", Parent)
      .field("CareerChart", CareerChart);
  // The parent stays on; whether a row is seen depends on its own root.
  Parent.active = true;
  std::array<std::array<HistoryRow, kChartRows>*, 3> pools = {&PoolObjectIndi, &PoolObjectMedium,
                                                              &PoolObjectAAA};
  for (std::size_t s = 0; s < 3; ++s)
    for (std::size_t r = 0; r < kChartRows; ++r) {
      HistoryRow& row = (*pools[s])[r];
      row.root.parent = &Parent;
      // Builds names such as "PoolObjectMedium[3].texts[5]"; anything that looks widgets up by
      // name depends on this exact form.
      const std::string n = std::string(kRowNames[s]) + "[" + std::to_string(r) + "].";
      table_.widget(n + "root", row.root).widget(n + "ratingButton", row.ratingButton);
      for (std::size_t i = 0; i < row.texts.size(); ++i)
        table_.widget(n + "texts[" + std::to_string(i) + "]", row.texts[i]);
      for (std::size_t i = 0; i < row.images.size(); ++i)
        table_.widget(n + "images[" + std::to_string(i) + "]", row.images[i]);
    }
}

void PlayerStats::StatsPlayer() {
  // The pf:: is needed because inside this class the plain name StatsPlayer means the method.
  const pf::StatsPlayer& st = SV().statsPlayer;
  const int n = st.gamesReleased;
  const stringStatsTexts& tx = L().Messages.Stats;
  gameCount.text = big(tx.GamesMade, "#0C9CDBFF", 60, std::to_string(n));
  // avergRate holds the sum of the ratings, not their average: 24.5 over 3 games gives about 8.17.
  // With no games released a plain "0" is shown, which also avoids the division by zero.
  AvageRate.text =
      big(tx.AverageRating, "#A0C15AFF", 60,
          n <= 0 ? "0" : market::formatTwoDecimals(st.avergRate / static_cast<float>(n)));
  AvageMoney.text =
      big(tx.AverageIncome, "#30B454FF", 60, n <= 0 ? "0" : std::to_string(st.moneyGame / n));
  MaxMoneyGame.text = big(tx.MaxIncome, "#30B454FF", 60, std::to_string(st.maxMoney));
  AllMoney.text = big(tx.TotalEarned, "#30B454FF", 55, std::to_string(st.allMoney));
  AllMoneyFrill.text = big(tx.FreelanceEarned, "#30B454FF", 55, std::to_string(st.freelanceMoney));
  maxDownloadsText.text = big(tx.MaxDownloads, "#0C9CDBFF", 60, std::to_string(st.maxDownloads));
}

// Fills the history rows from the three saved lists, reading at most kChartRows slots of each.
void PlayerStats::ViewGameStats() {
  const pf::StatsPlayer& st = SV().statsPlayer;
  const std::array<const std::vector<RelizGame>*, 3> lists = {&st.IndiList, &st.MediumList,
                                                              &st.AAAList};
  std::array<std::array<HistoryRow, kChartRows>*, 3> pools = {&PoolObjectIndi, &PoolObjectMedium,
                                                              &PoolObjectAAA};
  // Counts the rows filled per size, apart from the slot, so that skipped slots leave no gaps.
  // With slots 0 and 2 rated and slot 1 unrated, rows 0 and 1 are used with ranks 1 and 2, while
  // their buttons still carry slots 0 and 2.
  std::array<std::size_t, 3> used{};
  for (std::size_t slot = 0; slot < kChartRows; ++slot)
    for (std::size_t s = 0; s < 3; ++s) {
      const auto& list = *lists[s];
      // A rate of 0 marks a slot that holds no finished game.
      if (slot >= list.size() || list[slot].rate == 0) continue;
      const std::size_t row = used[s]++;
      fillRow((*pools[s])[row], list[slot], static_cast<int>(row) + 1, Sizesprite, s, slot);
    }
}

// Rebuilds the chart from nothing: finished games of the three sizes first, then the games still
// on sale, and finally a sort by review number.
void PlayerStats::ViewCareerChart() {
  const Save& sv = SV();
  CareerChart.clear();
  const auto* releaseScript = RelizGameScript::get();
  // The number and fans come from the game's review note. Without the release script or a note the
  // entry keeps its defaults and is added all the same.
  auto add = [this, releaseScript](const RelizGame& g, bool onSale) {
    CareerChartEntry e{g.nameGame, g.idGamesize, g.rate, g.Money, g.minusMoney, onSale};
    if (const RatingReview* r = releaseScript ? releaseScript->notes.find(g) : nullptr)
      e.number = r->number, e.fans = r->fans;
    CareerChart.push_back(std::move(e));
  };
  for (const auto* list :
       {&sv.statsPlayer.IndiList, &sv.statsPlayer.MediumList, &sv.statsPlayer.AAAList})
    for (const RelizGame& g : *list)
      if (g.rate != 0) add(g, false);
  // Games on sale are added whatever their rate. Coming last, they stay behind finished games with
  // an equal number, because the sort is stable.
  for (const RelizGame& g : sv.releasedGames) add(g, true);
  // In the order they came out where that is known; the games from before the reviews were
  // kept (number 0) are the older ones and stay first, in their list order.
  std::stable_sort(
      CareerChart.begin(), CareerChart.end(),
      [](const CareerChartEntry& a, const CareerChartEntry& b) { return a.number < b.number; });
}

}  // namespace pf

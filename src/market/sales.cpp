// The sales tick: days, weeks and pay, downloads and fans, hype, and the end of a game's sales.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "market/number_format.h"
#include "market/release_tables.h"
#include "market/reliz_game_script.h"
#include "player/player_stats.h"
#include "services/social_manager.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {

// Needs n of at least 1, because with n = 0 the upper bound would be -1, below the lower one.
std::size_t at(int i, std::size_t n) {
  return static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(n) - 1));
}

// With no shares loaded the result is 0, which stops downloads without stopping the calendar.
int platformShare(const Save& sv, int platform) {
  const auto& p = sv.platformProc;
  return p.empty() ? 0 : p[at(platform, p.size())];
}

// Each match adds 0.1, so a theme listed twice in TrendId gives 1.2.
float trendFactor(const Save& sv, int theme) {
  float k = 1;
  for (int t : sv.TrendId)
    if (t == theme) k += 0.1f;
  return k;
}

// Downloads per second at full size: multiplier and coefficient by size.
void sizeTerms(int size, float& multiplier, float& coefficient) {
  // Any size other than 3 or 2 counts as the smallest. The products are 148.2, 29.64 and 6.95.
  if (size == 3)
    multiplier = 100, coefficient = 1.482f;
  else if (size == 2)
    multiplier = 20, coefficient = 1.482f;
  else
    multiplier = 10, coefficient = 0.695f;
}

}  // namespace

// For each game the calendar moves first, then a finished week is paid, then a finished run is
// closed; only a game still on sale goes on to hype, downloads and its panel.
void RelizGameScript::UpdateStatPanels() {
  Save& sv = SV();
  auto& rng = Engine::instance().rng;
  const float dt = Engine::instance().loop.dt();
  // A game that leaves the market moves the next one to its index, and the loop moves on: that
  // game skips this one frame, as every game on sale ages at the same pace.
  for (std::size_t i = 0; i < sv.releasedGames.size(); ++i) {
    RelizGame& g = sv.releasedGames[i];
    g.TimeDelay += dt;  // 1
    // At most one day passes per frame, and time beyond the day's length is dropped rather than
    // carried over.
    if (g.TimeDelay >= ToolBox::SecondTimeDelay) {
      g.CountDay += 1;
      g.TimeDelay = 0;
      // Drawn once a day; HypeUpdate follows this direction until the next day starts.
      g.hypeRising = rng.Int(0, 1) == 1;
    }
    if (g.CountDay >= 7) {  // 2
      // CountWeek still names the week just finished here, as it moves on only after the pay.
      const std::size_t w = at(g.CountWeek, g.weeklyDownloads.size());
      g.totalDownloads = std::trunc(g.totalDownloads);
      // Cut to whole downloads before the pay is worked out, so no fraction of a download is paid
      // for.
      g.weeklyDownloads[w] = std::trunc(g.weeklyDownloads[w]);
      g.maxWeeklyDownloads = std::trunc(g.maxWeeklyDownloads);
      const float u = rng.Real(-0.1f, 0.15f);
      // 1000 downloads on platform 0 with u = 0.125 pay 1125.
      const auto pay = static_cast<std::int64_t>(g.weeklyDownloads[w] *
                                                 (market::platformPrice(g.idPlatform) + u));
      // The sum is made in 64 bits and then limited, so a very large income stops at the int range
      // instead of overflowing.
      g.Money = static_cast<int>(
          std::clamp<std::int64_t>(std::int64_t{g.Money} + pay, INT32_MIN, INT32_MAX));
      if (pay != 0) {
        PlayerStats::instance().ChangeMoney(false, pay);
        PushSent::instance().SetSMS(L().Messages.Bank.Name, L().Messages.Bank.Income,
                                    "<color=#30B454>+" + std::to_string(pay) + "</color>", 0, 5.0f);
        auto& mg = sv.statsPlayer.moneyGame;
        mg = static_cast<int>(
            std::clamp<std::int64_t>(std::int64_t{mg} + pay, INT32_MIN, INT32_MAX));
      }
      g.CountWeek += 1;
      g.CountDay = 0;
    }
    // Weeks run from 0 to 11, so 12 means all are paid. The removal in endSales leaves g no longer
    // naming this game, hence the continue.
    if (g.CountWeek > 11) {  // 4: the twelfth week is settled
      endSales(i);
      continue;
    }
    float multiplier = 0, coefficient = 0;  // 3
    sizeTerms(g.idGamesize, multiplier, coefficient);
    const float k = trendFactor(sv, g.themeId);
    // Runs before the downloads are worked out, so they use this frame's hype.
    HypeUpdate(static_cast<int>(i));
    UpdateAdboost(static_cast<int>(i));
    // Hype counts in whole points: 57.9 sells as 57. A large game with hype 100, rate 5, no trend
    // and a share of 42 gets 7410 downloads a second.
    const float d = std::trunc(g.hype) * coefficient * g.rate * k * multiplier *
                    static_cast<float>(platformShare(sv, g.idPlatform)) / 420.0f * dt;
    // About 15 frames in 100 bring fans, a tenth to seven tenths of that frame's downloads. The
    // cast drops fractions, so d = 10 with v = 0.5 gives 5 and d = 1.2 gives none.
    if (rng.Int(0, 99) < 15) {
      const float v = rng.Real(0.1f, 0.7f);
      const auto gained = static_cast<std::int64_t>(d * v);
      PlayerStats::instance().ChangeFans(false, gained);
    }
    // Looked up again because the pay step may have opened a new week.
    const std::size_t w = at(g.CountWeek, g.weeklyDownloads.size());
    g.weeklyDownloads[w] += d;
    g.totalDownloads += d;
    if (i >= Panelgames.size()) continue;  // a record edited behind the panels' back
    SalesPanel& p = *Panelgames[i];
    // The whole-number texts change far less often than the numbers: each is written again
    // (in place) only when the number it shows, once rounded, changed.
    const double week = std::round(static_cast<double>(g.weeklyDownloads[w]));
    const double all = std::round(static_cast<double>(g.totalDownloads));
    // The NaN start values differ from every number, so the first tick writes the text.
    if (week != p.shown.week || all != p.shown.all) {
      std::string& downloads = p.downloads.text;
      downloads.clear();
      market::appendWhole(downloads, g.weeklyDownloads[w]);
      downloads += " / ";
      market::appendWhole(downloads, g.totalDownloads);
      p.shown.week = week;
      p.shown.all = all;
    }
    const double hype = std::round(static_cast<double>(g.hype));
    const std::string& label = L().Messages.Market.Hype;
    // The label is compared too, so a change of its wording shows even while the hype stands
    // still.
    if (hype != p.shown.hype || label != p.shown.hypeLabel) {
      p.hype.text.assign(label);
      market::appendWholeOpt(p.hype.text, g.hype);
      p.shown.hype = hype;
      p.shown.hypeLabel = label;
    }
    // Below the best week only the current bar moves: 100 against 400 fills 0.25. A new best
    // changes the scale, so all bars so far are redone; at 500 the 400 week drops to 0.8. The
    // check for 0 avoids dividing zero by zero.
    if (g.weeklyDownloads[w] < g.maxWeeklyDownloads) {
      p.bars[w].fill = g.weeklyDownloads[w] / g.maxWeeklyDownloads;
    } else {
      g.maxWeeklyDownloads = g.weeklyDownloads[w];
      for (std::size_t b = 0; b <= w; ++b)
        p.bars[b].fill =
            g.maxWeeklyDownloads > 0 ? g.weeklyDownloads[b] / g.maxWeeklyDownloads : 0.0f;
    }
  }
}

// Moves each campaign slot from running to cooling down to ready, then applies the drift and the
// campaigns' hype together.
void RelizGameScript::HypeUpdate(int id) {
  auto& list = SV().releasedGames;
  if (id < 0 || static_cast<std::size_t>(id) >= list.size()) return;
  RelizGame& g = list[static_cast<std::size_t>(id)];
  auto& rng = Engine::instance().rng;
  const float dt = Engine::instance().loop.dt();
  float boost = 0;
  for (std::size_t c = 0; c < AdboostPtr.size(); ++c) {  // 1
    const AdBoostParametr& kind = AdboostPtr[c];
    // Running kinds add up, and a kind still counts in the frame that ends it.
    if (g.Adboost[c]) boost += kind.Value;
    if (g.TimeAdboost[c] <= 0 && g.Adboost[c]) {
      g.Adboost[c] = false;
      g.CooldownTime[c] = true;
      g.TimeDelayAdboost[c] = kind.Timedelay;
    } else if (g.Adboost[c]) {
      g.TimeAdboost[c] -= dt;
    }
    // Not chained to the branch above, so a cool-down begun in this frame starts counting at once.
    if (g.TimeDelayAdboost[c] <= 0 && g.CooldownTime[c])
      g.CooldownTime[c] = false;
    else if (g.CooldownTime[c])
      g.TimeDelayAdboost[c] -= dt;
  }
  float x = 0, y = 0;  // 2
  // x is subtracted below, so a negative x lifts the hype by 0.5 to 1.95 a second, while the other
  // branch lowers it by 0.8 to 2.4.
  if (g.hypeRising) {
    x = rng.Real(-1.5f, -0.5f);
    y = rng.Real(1.0f, 1.3f);
  } else {
    x = rng.Real(0.8f, 2.0f);
    y = rng.Real(1.0f, 1.2f);
  }
  // The floor of 1 keeps a game selling; anything gained above 500 is lost.
  g.hype = std::clamp(g.hype - x * y * dt + boost * dt, 1.0f, 500.0f);  // 3
}

void RelizGameScript::endSales(std::size_t index) {
  Save& sv = SV();
  // The ending game is still in the list, so a size of 1 means none will remain.
  if (sv.releasedGames.size() == 1) sv.isGameReleased = false;  // 1
  auto& social = SocialManager::instance();
  social.ReportLeaderboardScore(PlayerStats::instance().Data.Fans.value(),
                                LeaderBoardType::Fans);  // 2
  const RelizGame& g = sv.releasedGames[index];
  const stringMarketTexts& tx = L().Messages.Market;
  PushSent::instance().SetNews(
      NewsKind::Article, fillIn(tx.EndSalesTitle, {{"game", g.nameGame}}),  // 3
      fillIn(tx.EndSalesBody, {{"game", g.nameGame},
                               {"money", std::to_string(g.Money)},
                               {"downloads", market::formatDefault(g.totalDownloads)}}),
      1, 1, 2.0f, 0);
  auto& st = sv.statsPlayer;  // 4
  if (g.Money > st.maxMoney) st.maxMoney = g.Money;
  // 2.0e9 fits in an int, which keeps the narrowing to maxDownloads in range.
  const auto downloads = static_cast<std::int64_t>(std::clamp(g.totalDownloads, 0.0f, 2.0e9f));
  if (g.totalDownloads > static_cast<float>(st.maxDownloads))
    st.maxDownloads = static_cast<int>(downloads);
  // Achievements 0 to 2 follow the game's money and 10 its downloads; each is reported only when
  // this game beats the stored value.
  for (int k : {0, 1, 2})  // 5
    if (sv.achievementUnlocked[static_cast<std::size_t>(k)].value < g.Money)
      social.SetAchievment(k, g.Money, false);
  if (static_cast<float>(sv.achievementUnlocked[10].value) < g.totalDownloads)
    social.SetAchievment(10, downloads, false);
  // Must stay last, since g refers to the record that is removed here.
  fileGame(index);  // 6, which ends with the game's removal
}

}  // namespace pf

// What campaigns are worth: a game sold to the end twice from the same seed, once left alone and
// once with campaigns bought, and the money of the two careers compared.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "market/reliz_game_script.h"
#include "market_fixture.h"
#include "player/player_stats.h"
#include "test_game.h"

namespace pf {
namespace {

using test::saleGame;
using test::TestGame;

struct Worth {
  std::int64_t gain = 0;  // money at the end against the career without campaigns
  std::int64_t cost = 0;  // what the campaigns cost
};

// The richest market a game can meet: the computer at more than its largest share (45 % at a
// price of 1.0; a console's 35 % at 1.3 sells as much), a following that gives the largest
// starting hype, no theme in fashion. `mix` holds the campaign kinds (bit k for kind k), bought
// on release and, with `keep`, again whenever they are ready.
std::int64_t moneyAtTheEnd(int size, float rating, unsigned mix, bool keep, std::int64_t* cost) {
  TestGame g(7);
  g.newCareer();
  g.autoclose = true;
  Save& sv = g.sv();
  sv.platformProc = {46, 20, 20, 10, 4, 0, 0, 0, 0, 0, 0};
  sv.TrendId = {41, 41, 41};
  sv.delayStudioDelay = -1;  // the studio's offer was made long ago
  for (int book : {1, 2, 4}) sv.unlockSkillLitra[book] = kLitraFullValue[book];
  RelizGame game = saleGame("Витрина", rating, 0, size);
  game.hype = 100;
  sv.releasedGames = {game};
  sv.isGameReleased = true;
  auto& r = RelizGameScript::instance();
  r.showReleaseInfo();
  auto& stats = PlayerStats::instance();
  stats.Data.Money = 2'000'000'000;
  const std::int64_t start = stats.Data.Money.value();
  std::int64_t spent = 0;
  for (int frame = 0; frame < 2000 && !sv.releasedGames.empty(); ++frame) {
    if (frame == 0 || keep)
      for (unsigned k = 0; k < 4; ++k)
        if (mix & (1u << k)) {
          const std::int64_t before = stats.Data.Money.value();
          r.PressIdAdBoost("000" + std::to_string(k));
          spent += before - stats.Data.Money.value();
        }
    g.frames(0.25f);
  }
  EXPECT_TRUE(sv.releasedGames.empty()) << "the sales did not end";
  if (cost) *cost = spent;
  return stats.Data.Money.value() - start;
}

// `alone`: the same game's money without campaigns.
Worth worth(int size, float rating, unsigned mix, bool keep, std::int64_t alone) {
  Worth w;
  w.gain = moneyAtTheEnd(size, rating, mix, keep, &w.cost) - alone;
  return w;
}

// Below a rating of 5 no mix of campaigns, bought once or kept up for the whole sales, earns
// back what it costs, whatever the game's size.
TEST(CampaignWorth, NoMixPaysOnAGameRatedBelowFive) {
  for (int size : {1, 2, 3})
    for (float rating : {2.0f, 4.9f}) {
      const std::int64_t alone = moneyAtTheEnd(size, rating, 0, false, nullptr);
      for (unsigned mix = 1; mix < 16; ++mix)
        for (bool keep : {false, true}) {
          const Worth w = worth(size, rating, mix, keep, alone);
          EXPECT_GT(w.cost, 0);
          EXPECT_LT(w.gain, 0) << "size " << size << " rating " << rating << " mix " << mix
                               << (keep ? " kept up" : " once") << ": cost " << w.cost << ", sales "
                               << w.gain + w.cost;
        }
    }
}

// On a large game rated 9 every kind bought on release earns more than it costs.
TEST(CampaignWorth, EachKindPaysOnAWellRatedLargeGame) {
  const std::int64_t alone = moneyAtTheEnd(3, 9.0f, 0, false, nullptr);
  for (unsigned k = 0; k < 4; ++k) {
    const Worth w = worth(3, 9.0f, 1u << k, false, alone);
    EXPECT_GT(w.gain, 0) << "kind " << k << ": cost " << w.cost << ", sales " << w.gain + w.cost;
  }
}

}  // namespace
}  // namespace pf

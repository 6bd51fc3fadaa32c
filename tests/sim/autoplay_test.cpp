#include "autoplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "runner.h"
#include "state/player_saves.h"

namespace pf {
namespace {

struct Career {
  int rc;
  std::string out, err;
  Save record;  // the career as the bot left it
};

Career play(std::uint64_t seed, int years, AutoplayOptions ap = {}) {
  std::ostringstream out, err;
  Career c;
  {
    Runner r(Runner::Options{seed, PF_SOURCE_DATA_DIR, ":memory:"}, out);
    ap.years = years;
    ap.seed = seed;
    c.rc = autoplay(r, ap, out, err);
    c.record = PlayerSaves::instance().sv;
  }
  c.out = out.str(), c.err = err.str();
  return c;
}

// Two years of a new career reach every part of the game the bot plays: games released from
// researched themes, the studio opened through its offer and tutorial, workers seated from
// card packs, the building upgraded; and no panel is left holding the game.
TEST(Autoplay, TwoYearsPlayTheWholeGame) {
  const Career c = play(3, 2);
  ASSERT_EQ(c.rc, 0) << c.err;
  EXPECT_EQ(c.out.find("the clock stopped"), std::string::npos) << c.out;
  const Save& s = c.record;
  EXPECT_EQ(s.year, 8);
  EXPECT_GT(s.statsPlayer.gamesReleased, 3);
  EXPECT_GT(std::count(s.themeUnlocked.begin(), s.themeUnlocked.end(), 25), 0);
  EXPECT_TRUE(s.isStudio);
  EXPECT_TRUE(s.tutors[1] && s.tutors[2]);
  EXPECT_GT(std::count_if(s.Studio.ListWorker.begin(), s.Studio.ListWorker.end(),
                          [](const WorkerParametr& w) { return w.inPlace; }),
            0);
  EXPECT_GT(s.Studio.Number * 10 + s.Studio.Stage, 0);
  EXPECT_NE(c.out.find("\ntotal 20.12.08 "), std::string::npos) << c.out;
}

// The same seed plays the same career; another seed another one.
TEST(Autoplay, ACareerIsItsSeed) {
  const Career a = play(5, 1), b = play(5, 1), other = play(6, 1);
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out, other.out);
}

// The figure `key=` of the detail line that starts with `head`.
long long figure(const std::string& out, const std::string& head, const std::string& key) {
  const auto line = out.find("\n" + head + " ");
  if (line == std::string::npos) return -1;
  const auto at = out.find(" " + key + "=", line);
  return at == std::string::npos ? -1 : std::stoll(out.substr(at + key.size() + 2));
}

// What the bot is told changes how it plays: a part left out is never bought, the player-like
// bot loses mini-games, and at a window's frame length the career still runs its whole year.
TEST(Autoplay, OptionsChangeThePlay) {
  AutoplayOptions plain, without, player, fine;
  plain.detail = without.detail = player.detail = fine.detail = true;
  without.without = {"campaigns", "functions", "parts"};
  player.playerLike = true;
  fine.dt = 1.0f / 60;
  const Career a = play(4, 5, plain), b = play(4, 5, without), c = play(4, 2, player);
  ASSERT_EQ(a.rc, 0);
  EXPECT_GT(figure(a.out, "end", "campaigns"), 0) << a.out;
  EXPECT_GT(figure(a.out, "end", "parts"), 0);
  for (const char* key : {"campaigns", "functions", "parts"})
    EXPECT_EQ(figure(b.out, "end", key), 0) << key;
  EXPECT_EQ(figure(a.out, "end", "minigames_lost"), 0);
  EXPECT_GT(figure(c.out, "end", "minigames_lost"), 0);
  EXPECT_NE(a.out.find("\nmark "), std::string::npos);  // milestones on their days

  const Career f = play(4, 1, fine);
  EXPECT_EQ(f.out.find("the clock stopped"), std::string::npos);
  EXPECT_NE(f.out.find("\ntotal 20.12.07 "), std::string::npos) << f.out;
}

}  // namespace
}  // namespace pf

/*
 * Plays one career with nobody at the controls and writes its progress as text. Two console
 * commands create the career; then each turn of the loop runs one game frame, lets the bot act
 * once on the resulting state and, as the options ask, looks for milestones or a new year to
 * print. The figures are read from the shared save and the live player statistics at the moment of
 * printing, so the helpers need a career to exist first. The bot's own counters add what it did
 * along the way.
 */
#include "autoplay.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>

#include "autoplay_bot.h"
#include "player/player_stats.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {

Save& sv() { return PlayerSaves::instance().sv; }

// The career's figures as the statistics panel shows them.
struct Figures {
  long long money = 0, fans = 0;
  int level = 0;
  int released = 0;
  double meanRating = 0;
};

Figures figures() {
  Figures f;
  // Money and fans stay 0 while there is no PlayerStats; the other figures come from the save.
  if (auto* ps = PlayerStats::get()) {
    f.money = static_cast<long long>(ps->Data.Money.value());
    f.fans = static_cast<long long>(ps->Data.Fans.value());
  }
  const Save& s = sv();
  f.level = s.LVL;
  f.released = s.statsPlayer.gamesReleased;
  // the statistics keep the sum of ratings; no game released means no mean
  f.meanRating = f.released > 0 ? s.statsPlayer.avergRate / f.released : 0.0;
  return f;
}

std::string date() {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%02d", sv().day, sv().month, sv().year);
  return buf;
}

std::string line(const char* head, const Figures& f) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "%s %s money %lld fans %lld level %d released %d rating %.2f",
                head, date().c_str(), f.money, f.fans, f.level, f.released, f.meanRating);
  return buf;
}

// Owned goods past the first `from`, which every career starts with.
int countTrue(const Bools& v, std::size_t from) {
  int k = 0;
  for (std::size_t i = from; i < v.size(); ++i) k += v[i] ? 1 : 0;
  return k;
}

// Every figure of the career for the balance harness: one `key=value` list.
std::string detailLine(const char* head, const Figures& f, const Bot::Counters& n) {
  const Save& s = sv();
  int workers = 0, engines = 0;
  for (const auto& w : s.Studio.ListWorker) workers += w.inPlace ? 1 : 0;
  // Counting starts at index 1, so an occupied engines[0] never shows in the total.
  for (std::size_t e = 1; e < s.engines.size(); ++e) engines += s.engines[e].occupied ? 1 : 0;
  char buf[700];
  // The arguments must keep the order and width of the keys, since snprintf matches them by
  // position alone.
  std::snprintf(
      buf, sizeof buf,
      "%s %s money=%lld fans=%lld level=%d released=%d rating=%.2f contracts=%d failed=%d "
      "studio_contracts=%d studio_failed=%d campaigns=%d campaign_spent=%lld "
      "campaign_expected=%lld studio=%d building=%d stage=%d workers=%d engines=%d devices=%d "
      "licences=%d cards=%d functions=%d parts=%d searches=%d minigames_lost=%d",
      head, date().c_str(), f.money, f.fans, f.level, f.released, f.meanRating, n.contractsDone,
      n.contractsFailed, n.studioContracts, n.studioContractsFailed, n.campaigns, n.campaignSpent,
      n.campaignExpected, s.isStudio ? 1 : 0, s.Studio.Number, s.Studio.Stage, workers, engines,
      countTrue(s.unlockConsole, 1) + countTrue(s.unlockPhone, 1),
      countTrue(s.unlocPlatformsLicensie, 1), n.hired, n.functions, n.parts, n.orders,
      n.miniGamesLost);
  return buf;
}

// The milestones of a career, each printed once on the day it is reached.
class Milestones {
 public:
  explicit Milestones(std::ostream& out) : out_(out) {}
  void look() {
    const Save& s = sv();
    if (s.isStudio) {
      mark("studio_open");
      // Building 2 at stage 3 gives 23. The start value -1 matches no such place, so the first
      // look in an open studio marks it.
      const int place = s.Studio.Number * 10 + s.Studio.Stage;
      if (place != lastPlace_) {
        lastPlace_ = place;
        mark("building_" + std::to_string(s.Studio.Number) + "_level_" +
             std::to_string(s.Studio.Stage));
      }
    }
    // A jump from level 9 to 31 marks both 10 and 30 on the same day.
    for (int l : {10, 30, 50})
      if (s.LVL >= l) mark("level_" + std::to_string(l));
    for (std::size_t a = 0; a < s.achievementUnlocked.size(); ++a)
      if (s.achievementUnlocked[a].completed) mark("achievement_" + std::to_string(a));
  }
  void mark(const std::string& name) {
    // Only the first insert of a name succeeds, so look() can run on every frame and the printed
    // date is that of the first sighting.
    if (seen_.insert(name).second) out_ << "mark " << date() << " " << name << "\n";
  }

 private:
  std::ostream& out_;
  std::set<std::string> seen_;
  int lastPlace_ = -1;
};

}  // namespace

int autoplay(Runner& runner, const AutoplayOptions& opt, std::ostream& out, std::ostream& err) {
  // The order matters: newgame is refused until play has opened the game screen. An empty answer
  // means success.
  for (const char* cmd : {"play", "newgame Bot 0"}) {
    if (auto why = runner.line(cmd); !why.empty()) {
      err << "autoplay: " << why << "\n";
      return 2;
    }
  }
  BotPolicy policy;
  policy.playerLike = opt.playerLike;
  policy.without = opt.without;
  policy.seed = opt.seed;
  // The bot takes its own copy of the policy and seeds its dice from it here, so the fields must
  // be filled in before.
  Bot bot(runner.engine(), policy);
  Milestones marks(out);
  auto& session = runner.session();
  // YEARS whole years from the career's first day; a line at every 1 January on the way
  auto dateKey = [] { return sv().year * 10000 + sv().month * 100 + sv().day; };
  // Keys compare in date order: 5 March of year 10 is 100305, and three years more make 130305.
  const int endKey = dateKey() + opt.years * 10000;
  int lastYear = sv().year;
  // a guard against a career whose clock stops: eight times the frames the years take at this
  // frame length (a game day lasts SecondTimeDelay seconds)
  const double yearSeconds = 366.0 * ToolBox::SecondTimeDelay;
  // If a day took 1 second, one year at 0.25 s per frame would allow 366 * 8 / 0.25 + 1000 = 12712
  // frames. The lower bound on dt prevents a division by zero.
  const long maxFrames =
      static_cast<long>(opt.years * yearSeconds * 8.0 / std::max(opt.dt, 1e-4f)) + 1000;
  long frame = 0;
  for (; dateKey() < endKey && frame < maxFrames; ++frame) {
    runner.frame(opt.dt);
    bot.act();
    if (opt.detail) {
      if (bot.n.studioOffers > 0) marks.mark("studio_offer");
      marks.look();
    }
    if (sv().year != lastYear) {
      lastYear = sv().year;
      // The detailed line takes precedence and is printed even with yearLines off.
      if (opt.detail)
        out << detailLine("year", figures(), bot.n) << "\n";
      else if (opt.yearLines)
        out << line("year", figures()) << "\n";
    }
  }
  const Figures f = figures();
  const Bot::Counters& n = bot.n;
  if (opt.detail) {
    out << detailLine("end", f, n) << "\n";
    for (const auto& [what, day] : bot.lastPurchase) {
      char buf[64];
      // Undoes the day + 100 * month + 10000 * year packing of Bot::today(): 130305 prints as
      // 05.03.13.
      std::snprintf(buf, sizeof buf, "last %02d.%02d.%02d %s", day % 100, day / 100 % 100,
                    day / 10000, what.c_str());
      out << buf << "\n";
    }
  }
  out << line("total", f) << " contracts " << n.contracts << " games started " << n.started
      << " licences " << n.licences << " functions " << n.functions << " parts " << n.parts
      << " campaigns " << n.campaigns << " studio " << (sv().isStudio ? 1 : 0) << " hired "
      << n.hired << " orders " << n.orders << " upgrades " << n.upgrades << " presses "
      << n.presses;
  // The date falls short of the end only when the frame limit ended the loop; the result is still
  // 0.
  if (dateKey() < endKey) out << " (the clock stopped)";
  out << "\n";
  // Quit comes after the last read of the career's figures.
  session.lifecycle(Lifecycle::Quit);
  out.flush();
  return 0;
}

}  // namespace pf

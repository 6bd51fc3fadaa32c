#include "autoplay.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "autoplay_bot.h"
#include "player/player_stats.h"
#include "state/player_saves.h"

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
  if (auto* ps = PlayerStats::get()) {
    f.money = static_cast<long long>(ps->Data.Money.value());
    f.fans = static_cast<long long>(ps->Data.Fans.value());
  }
  const Save& s = sv();
  f.level = s.LVL;
  f.released = s.statsPlayer.allGameKol;
  // the statistics keep the sum of ratings; no game released means no mean
  f.meanRating = f.released > 0 ? s.statsPlayer.avergRate / f.released : 0.0;
  return f;
}

std::string line(const char* head, const Figures& f) {
  const Save& s = sv();
  char buf[200];
  std::snprintf(buf, sizeof buf,
                "%s %02d.%02d.%02d money %lld fans %lld level %d released %d rating %.2f", head,
                s.day, s.mouth, s.year, f.money, f.fans, f.level, f.released, f.meanRating);
  return buf;
}

}  // namespace

int autoplay(Runner& runner, const AutoplayOptions& opt, std::ostream& out, std::ostream& err) {
  for (const char* cmd : {"play", "newgame Bot 0"}) {
    if (auto why = runner.line(cmd); !why.empty()) {
      err << "autoplay: " << why << "\n";
      return 2;
    }
  }
  Bot bot(runner.engine());
  auto& session = runner.session();
  // YEARS whole years from the career's first day; a line at every 1 January on the way
  auto dateKey = [] { return sv().year * 10000 + sv().mouth * 100 + sv().day; };
  const int endKey = dateKey() + opt.years * 10000;
  int lastYear = sv().year;
  // a guard against a career whose clock stops: far more frames than the years need
  const long maxFrames = static_cast<long>(opt.years) * 400L * 5L * 4L * 8L;
  long frame = 0;
  for (; dateKey() < endKey && frame < maxFrames; ++frame) {
    runner.frame(opt.dt);
    bot.act();
    if (sv().year != lastYear) {
      lastYear = sv().year;
      if (opt.yearLines) out << line("year", figures()) << "\n";
    }
  }
  const Figures f = figures();
  const Bot::Counters& n = bot.n;
  out << line("total", f) << " contracts " << n.contracts << " games started " << n.started
      << " licences " << n.licences << " functions " << n.functions << " parts " << n.parts
      << " campaigns " << n.campaigns << " studio " << (sv().isStudio ? 1 : 0) << " hired "
      << n.hired << " orders " << n.orders << " upgrades " << n.upgrades << " presses "
      << n.presses;
  if (dateKey() < endKey) out << " (the clock stopped)";
  out << "\n";
  session.lifecycle(Lifecycle::Quit);
  out.flush();
  return 0;
}

}  // namespace pf

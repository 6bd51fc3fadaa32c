#include "autoplay.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "events/push_sent.h"
#include "market/reliz_game_script.h"
#include "player/player_stats.h"
#include "production/concept_game.h"
#include "production/frilance.h"
#include "production/mini_game.h"
#include "production/mini_indi.h"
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

class Bot {
 public:
  explicit Bot(Runner& r) : engine_(r.engine()) {}

  // One look at the screen after a frame: at most a few presses, as a player would make.
  void act() {
    if (playMiniGame()) return;
    if (answerNews()) return;
    rest();
    if (runStage()) return;
    if (release()) return;
    if (startGame()) return;
    takeContract();
  }

  int presses = 0;    // presses that did something
  int contracts = 0;  // contracts taken
  int started = 0;    // developments started

 private:
  bool press(const ui::Button& b) {
    if (engine_.ops.press(b) != ui::PressResult::Pressed) return false;
    ++presses;
    return true;
  }

  // The debugging console: the button holding the line's key word.
  bool playMiniGame() {
    auto* mg = MiniGame::get();
    if (!mg || !mg->gamemini) return false;
    press(mg->PressButtons[static_cast<std::size_t>(mg->idBttn)]);
    return true;
  }

  // A news panel whose buttons show: the bank's solution, the free way out of exhaustion, no to
  // offers the bot does not take yet, close to everything read-only.
  bool answerNews() {
    auto* p = PushSent::get();
    if (!p || !p->isNews || p->_newpaper.empty()) return false;
    const News& head = p->_newpaper.front();
    if (head.IdPanel < 0 || head.IdPanel > 3) return true;  // a mini-game or a pack runs
    const int set = head.IdPress;
    if (set < 0 || set > 5 || !p->PressNews[static_cast<std::size_t>(set)].visible()) return true;
    switch (set) {
      case 0:
        press(p->PolKapitDie) || press(p->ReklamaDie);
        break;
      case 1:
        press(p->closeButton);
        break;
      case 2:
        press(p->reviewClose);
        break;
      case 3:
        press(p->buyNo);
        break;
      case 4:
        press(p->yesNoNo);
        break;
      default:
        press(p->ReklamaCredit);
    }
    return true;
  }

  // Paid rest when energy is low and the money allows it.
  void rest() {
    auto* ps = PlayerStats::get();
    if (!ps || sv().energi > 30.0f) return;
    if (ps->Data.Money.value() < 2000) return;
    press(ps->restButton);
  }

  // Once a day with nothing on the go: the jobs panel, and the smallest contract on offer.
  void takeContract() {
    Save& s = sv();
    if (s.isFreelance || s.isGameCreate || s.energi < 20.0f) return;
    const int today = s.day + 100 * s.mouth + 10000 * s.year;
    if (today == lastLook_) return;
    lastLook_ = today;
    auto* f = Frilance::get();
    if (!f) return;
    if (!engine_.ops.call("MenuManager.JobsPanel", {}).ok) return;
    int best = -1;
    long long bestWork = 0;
    for (int i = 0; i < Frilance::kSlots; ++i) {
      const auto& b = f->JobSelectButton[static_cast<std::size_t>(i)];
      if (!b.visible() || !b.interactable) continue;
      const auto& w = s.frilanceWork[static_cast<std::size_t>(i)];
      const long long work = static_cast<long long>(w.texnolShar) + w.disainShar;
      if (best < 0 || work < bestWork) best = i, bestWork = work;
    }
    if (best >= 0 && press(f->JobSelectButton[static_cast<std::size_t>(best)])) ++contracts;
    if (!s.isFreelance) engine_.ops.call("MenuManager.JobsPanel", {});  // closes it again
  }

  // A new game once the money allows one: the next genre in turn, a researched theme, the free
  // platform.
  bool startGame() {
    Save& s = sv();
    auto* ps = PlayerStats::get();
    auto* c = ConceptGame::get();
    if (!ps || !c || s.isFreelance || s.isGameCreate || s.energi < 60.0f) return false;
    if (ps->Data.Money.value() < 8000) return false;
    const int today = s.day + 100 * s.mouth + 10000 * s.year;
    if (today == lastConcept_) return false;
    lastConcept_ = today;
    if (!engine_.ops.call("MenuManager.CreatPanel", {}).ok) return false;
    engine_.ops.call(c->GameNameTE.op, {"Bot Game " + std::to_string(started + 1)});
    // the concept's pages, each choice through its bound operation
    auto choose = [&](const char* op, int id) { engine_.ops.call(op, {std::to_string(id)}); };
    choose("ConceptGame.PresZhanar", started % ConceptGame::kGenres);
    int themes = 0;
    for (const auto& t : c->TematicksTransformArray) themes += t.obj.active ? 1 : 0;
    for (int i = 0, seen = 0; i < ConceptGame::kThemes; ++i) {
      if (!c->TematicksTransformArray[static_cast<std::size_t>(i)].obj.active) continue;
      if (seen++ == started % (themes > 0 ? themes : 1)) {
        choose("ConceptGame.PresTematic", i);
        break;
      }
    }
    choose("ConceptGame.PresPlatforms", 0);
    if (press(c->nextButton) && s.isGameCreate) {
      ++started;
      return true;
    }
    press(c->closeButton);
    return false;
  }

  // A stage's setup screen: balanced sliders, then next through its pages.
  bool runStage() {
    auto* m = MiniIndi::get();
    if (!m || !m->StageParent.visible()) return false;
    const float share[3] = {50, 30, 20};
    for (int i = 0; i < 3; ++i)
      if (m->sliders[static_cast<std::size_t>(i)].visible())
        engine_.ops.call(m->sliders[static_cast<std::size_t>(i)].op, {std::to_string(share[i])});
    for (int guard = 0; guard < 4 && m->StageParent.visible(); ++guard)
      if (!press(m->nextButton)) break;
    return true;
  }

  // Debugged: the release panel and its release button.
  bool release() {
    Save& s = sv();
    if (!s.isGameCreate || s.CreatGame.Stage != 4 || s.CreatGame.BagBall > 0) return false;
    const auto* w = engine_.catalog.widget("MenuManager.creatButton");
    auto* b = w ? std::get_if<ui::Button*>(w) : nullptr;
    auto* r = RelizGameScript::get();
    if (!b || !r) return false;
    if (!r->releaseButton.visible()) press(**b);
    return press(r->releaseButton);
  }

  Engine& engine_;
  int lastLook_ = -1;
  int lastConcept_ = -1;
};

}  // namespace

int autoplay(Runner& runner, const AutoplayOptions& opt, std::ostream& out, std::ostream& err) {
  for (const char* cmd : {"play", "newgame Bot 0"}) {
    if (auto why = runner.line(cmd); !why.empty()) {
      err << "autoplay: " << why << "\n";
      return 2;
    }
  }
  Bot bot(runner);
  auto& session = runner.session();
  // YEARS whole years from the career's first day; a line at every 1 January on the way
  auto dateKey = [] { return sv().year * 10000 + sv().mouth * 100 + sv().day; };
  const int endKey = dateKey() + opt.years * 10000;
  int lastYear = sv().year;
  // a guard against a career whose clock stops: far more frames than the years need
  const long maxFrames = static_cast<long>(opt.years) * 400L * 5L * 4L * 8L;
  long frame = 0;
  for (; dateKey() < endKey && frame < maxFrames; ++frame) {
    session.frame(opt.dt);
    bot.act();
    if (sv().year != lastYear) {
      lastYear = sv().year;
      if (opt.yearLines) out << line("year", figures()) << "\n";
    }
  }
  const Figures f = figures();
  out << line("total", f) << " contracts " << bot.contracts << " games started " << bot.started
      << " presses " << bot.presses;
  if (dateKey() < endKey) out << " (the clock stopped)";
  out << "\n";
  session.lifecycle(Lifecycle::Quit);
  out.flush();
  return 0;
}

}  // namespace pf

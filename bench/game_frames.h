// What the frame benchmarks share: a new career on the game screen, the player who reads and
// closes the news outside the timed part, and the counters reported per frame.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "game/session.h"
#include "player/times.h"
#include "state/calendar.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf::bench {

// Every operator new of the calling thread (alloc_count.cpp): the store's writer counts apart.
extern thread_local std::uint64_t g_allocations;

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerDay = 300;  // 5 in-game seconds of one real second each
constexpr int kYear = 365 * kFramesPerDay;

// An engine with a new career open on the game screen, as the start tutorial leaves it.
// `setup` changes the record before the screen opens, as a stored career would come back.
struct NewCareer {
  explicit NewCareer(std::string store = ":memory:",
                     const std::function<void(Save&)>& setup = nullptr)
      : engine(Engine::Options{1, std::move(store), PF_SOURCE_DATA_DIR, false,
                               PlayerSaves::storeSalvage()}),
        session(engine) {
    Save& s = sv();
    s = Save();
    s.Default();
    s.tutors[0] = true;
    s.money = 300000;  // a year of bills, and short of the 325000 that brings the studio offer
    if (setup) setup(s);
    session.openGame();
  }
  Save& sv() { return PlayerSaves::instance().sv; }
  long dayNumber() {
    const Save& s = sv();
    long days = s.year * 365L + s.day;
    for (int m = 1; m < s.month && m <= 12; ++m)
      days += kMonthDays[static_cast<std::size_t>(m - 1)];
    return days;
  }
  Engine engine;
  Session session;
};

// The player reads the article that paused the game and closes it once its button shows. Not
// timed: the frames spent waiting for the button are paused frames, not the clock's. False when
// the game stays paused (a panel that asks for a choice).
inline bool readNews(benchmark::State& state, NewCareer& game) {
  if (!ToolBox::pauseBool) return true;
  state.PauseTiming();
  for (int i = 0; i < 600 && ToolBox::pauseBool; ++i) {
    if (auto* p = PushSent::get()) game.engine.ops.press(p->closeButton);
    if (ToolBox::pauseBool) game.engine.loop.step(kFrame);
  }
  state.ResumeTiming();
  if (!ToolBox::pauseBool) return true;
  std::string what = "the game stays paused: a news panel asks for a choice";
  if (auto* p = PushSent::get(); p && !p->_newpaper.empty())
    what += " (kind " + std::to_string(p->_newpaper.front().IdPanel) + ", buttons " +
            std::to_string(p->_newpaper.front().IdPress) + ": " +
            p->_newpaper.front().NewsTE.substr(0, 80) + ")";
  state.SkipWithError(what.c_str());
  return false;
}

// Allocations and in-game days per timed frame, reported when the benchmark ends.
struct Counted {
  Counted(benchmark::State& s, NewCareer& g)
      : state(s), game(g), allocations(g_allocations), day(g.dayNumber()) {
    if (!ToolBox::GameActive) state.SkipWithError("the career did not start");
  }
  ~Counted() {
    const double days = static_cast<double>(game.dayNumber() - day);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(g_allocations - allocations), benchmark::Counter::kAvgIterations);
    state.counters["days/frame"] = benchmark::Counter(days, benchmark::Counter::kAvgIterations);
  }
  benchmark::State& state;
  NewCareer& game;
  std::uint64_t allocations;
  long day;
};

// The points the game in development gained (technology, design and bugs), per frame: the
// scheduler and the staff at work.
struct StagePoints {
  StagePoints(benchmark::State& s, NewCareer& g) : state(s), game(g), before(points()) {}
  ~StagePoints() {
    state.counters["points/frame"] = benchmark::Counter(static_cast<double>(points() - before),
                                                        benchmark::Counter::kAvgIterations);
  }
  int points() {
    const auto& cg = game.sv().CreatGame;
    return cg.techBalls + cg.designBalls + cg.bugBalls;
  }
  benchmark::State& state;
  NewCareer& game;
  int before;
};

}  // namespace pf::bench

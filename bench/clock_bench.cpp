// The clock's idle frame: a new career on the game screen with nothing running (no contract, no
// development, no game on sale), stepped at 60 frames a second.
//
//   BM_IdleFrame_Session / _Loop   in-game seconds and days pass as they would in play, so the
//                                  figure is the average frame, day changes included
//   BM_IdleFrame_WithinSecond      the floor: frames in which no in-game second passes
//   BM_DayChangeFrame_*            the one frame in 300 that changes the day, on the in-memory
//                                  store and on a store file as the player has it
// The allocs/frame counter counts every operator new of the process during the timed loop.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/stats.h"
#include "engine/engine.h"
#include "game/session.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace {
std::uint64_t g_allocations = 0;
}

// GCC takes the free() in a replaced operator delete for a mismatch with new; it is the pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace pf::bench {
namespace {

constexpr float kFrame = 1.0f / 60;

// An engine with a new career open on the game screen, as the start tutorial leaves it.
struct NewCareer {
  explicit NewCareer(std::string store = ":memory:")
      : engine(Engine::Options{1, std::move(store), PF_SOURCE_DATA_DIR}), session(engine) {
    Save& sv = PlayerSaves::instance().sv;
    sv = Save();
    sv.Default();
    sv.tutors[0] = true;
    session.openGame();
  }
  Save& sv() { return PlayerSaves::instance().sv; }
  Engine engine;
  Session session;
};

// A store file in the temporary folder, removed with its journal files afterwards.
struct TempStore {
  TempStore() {
    char name[] = "/tmp/pixelforge-bench-XXXXXX";
    int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    path = name;
  }
  ~TempStore() {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) unlink((path + suffix).c_str());
  }
  std::string path;
};

void countAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(g_allocations - before),
                                                      benchmark::Counter::kAvgIterations);
}

void BM_IdleFrame_Session(benchmark::State& state) {
  NewCareer game;
  const auto before = g_allocations;
  for (auto _ : state) game.session.frame(kFrame);
  countAllocations(state, before);
}
BENCHMARK(BM_IdleFrame_Session)->ComputeStatistics("min", fastest);

void BM_IdleFrame_Loop(benchmark::State& state) {
  NewCareer game;
  const auto before = g_allocations;
  for (auto _ : state) game.engine.loop.step(kFrame);
  countAllocations(state, before);
}
BENCHMARK(BM_IdleFrame_Loop)->ComputeStatistics("min", fastest);

void BM_IdleFrame_WithinSecond(benchmark::State& state) {
  NewCareer game;
  Save& sv = game.sv();
  const auto before = g_allocations;
  for (auto _ : state) {
    sv.secondTime = 0;  // one store: the second never completes
    game.engine.loop.step(kFrame);
  }
  countAllocations(state, before);
}
BENCHMARK(BM_IdleFrame_WithinSecond)->ComputeStatistics("min", fastest);

// Every timed frame completes a second and the day: the clock's daily update, then the record's
// write-back to the store.
void dayChangeFrames(benchmark::State& state, NewCareer& game) {
  Save& sv = game.sv();
  const auto before = g_allocations;
  for (auto _ : state) {
    sv.secondTime = sv.timeOnSec;
    sv.timeDayDelay = ToolBox::SecondTimeDelay;
    game.engine.loop.step(kFrame);
  }
  countAllocations(state, before);
}

void BM_DayChangeFrame_MemoryStore(benchmark::State& state) {
  NewCareer game;
  dayChangeFrames(state, game);
}
BENCHMARK(BM_DayChangeFrame_MemoryStore)->ComputeStatistics("min", fastest);

void BM_DayChangeFrame_FileStore(benchmark::State& state) {
  TempStore file;
  NewCareer game(file.path);
  dayChangeFrames(state, game);
}
BENCHMARK(BM_DayChangeFrame_FileStore)->ComputeStatistics("min", fastest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pf::bench

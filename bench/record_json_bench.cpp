// The career record's JSON round trip: our field-table writer and simdjson reader, beside the
// same round trip through nlohmann::ordered_json. The baseline is built by walking the very same
// field tables, so both sides carry identical keys and values; main() checks that once before
// anything is timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "bench/late_career.h"
#include "bench/stats.h"
#include "engine/fields.h"
#include "state/save.h"

namespace pf::bench {
namespace {

using OJson = nlohmann::ordered_json;

// ---- record -> ordered_json ------------------------------------------------------------------
// Objects are filled by appending to the underlying vector: ordered_json's operator[] would
// search the keys on every insert, and the baseline should get its fastest honest path.

template <class T>
OJson toOrdered(const T& v) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, Bool>) {
    return OJson(static_cast<bool>(v));
  } else if constexpr (std::is_integral_v<T>) {
    return OJson(static_cast<std::int64_t>(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    return OJson(static_cast<double>(v));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return OJson(v);
  } else if constexpr (fields::IsVector<T>::value) {
    OJson a = OJson::array();
    auto& arr = a.get_ref<OJson::array_t&>();
    arr.reserve(v.size());
    for (const auto& e : v) arr.push_back(toOrdered(e));
    return a;
  } else {
    static_assert(fields::Record<T>);
    OJson o = OJson::object();
    auto& obj = o.get_ref<OJson::object_t&>();
    obj.reserve(std::tuple_size_v<decltype(fields::Table<T>::fields)>);
    std::apply(
        [&](const auto&... f) {
          (obj.emplace_back(std::string(f.name), toOrdered(v.*(f.ptr))), ...);
        },
        fields::Table<T>::fields);
    return o;
  }
}

// ---- ordered_json -> record ------------------------------------------------------------------
// The same reading rules as ours: a key present replaces the field, unknown keys are skipped,
// a value of the wrong kind leaves the field alone, integers saturate, reals clamp to float.

template <class T>
void fromOrdered(const OJson& j, T& out);

template <class I>
void integerFrom(const OJson& j, I& out) {
  using L = std::numeric_limits<I>;
  if (j.is_number_unsigned()) {
    auto u = j.get<std::uint64_t>();
    out = u > static_cast<std::uint64_t>(L::max()) ? L::max() : static_cast<I>(u);
  } else if (j.is_number_integer()) {
    auto i = j.get<std::int64_t>();
    out = i < L::min() ? L::min() : i > L::max() ? L::max() : static_cast<I>(i);
  } else if (j.is_number_float()) {
    double d = j.get<double>();
    if (d != d) return;
    out = d <= static_cast<double>(L::min())   ? L::min()
          : d >= static_cast<double>(L::max()) ? L::max()
                                               : static_cast<I>(d);
  }
}

template <class T>
struct OrderedReader {
  using Fn = void (*)(const OJson&, T&);
  struct Entry {
    std::string_view name;
    Fn read;
  };
  static constexpr std::size_t N = std::tuple_size_v<decltype(fields::Table<T>::fields)>;
  template <std::size_t I>
  static void readField(const OJson& j, T& rec) {
    fromOrdered(j, rec.*(std::get<I>(fields::Table<T>::fields).ptr));
  }
  template <std::size_t... I>
  static constexpr std::array<Entry, N> make(std::index_sequence<I...>) {
    return {Entry{std::get<I>(fields::Table<T>::fields).name, &readField<I>}...};
  }
  static constexpr std::array<Entry, N> entries = make(std::make_index_sequence<N>{});

  static void read(const OJson& j, T& rec) {
    std::size_t guess = 0;  // keys normally come in declaration order, as in our reader
    for (const auto& [key, value] : j.get_ref<const OJson::object_t&>()) {
      std::size_t hit = N;
      if (guess < N && entries[guess].name == key) {
        hit = guess;
      } else {
        for (std::size_t i = 0; i < N; ++i)
          if (entries[i].name == key) {
            hit = i;
            break;
          }
      }
      if (hit == N) continue;
      entries[hit].read(value, rec);
      guess = hit + 1;
    }
  }
};

template <class T>
void fromOrdered(const OJson& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (j.is_boolean()) out = j.get<bool>();
  } else if constexpr (std::is_same_v<T, Bool>) {
    if (j.is_boolean()) out.value = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    integerFrom(j, out);
  } else if constexpr (std::is_same_v<T, float>) {
    if (!j.is_number()) return;
    constexpr double lim = std::numeric_limits<float>::max();
    double d = j.get<double>();
    out = static_cast<float>(d < -lim ? -lim : d > lim ? lim : d);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_string()) out = j.get_ref<const std::string&>();
  } else if constexpr (fields::IsVector<T>::value) {
    if (!j.is_array()) return;
    T fresh;
    fresh.reserve(j.size());
    for (const auto& item : j) {
      typename T::value_type u{};
      fromOrdered(item, u);
      fresh.push_back(std::move(u));
    }
    out = std::move(fresh);
  } else {
    static_assert(fields::Record<T>);
    if (j.is_object()) OrderedReader<T>::read(j, out);
  }
}

// ---- the records under test -----------------------------------------------------------------
// 0: the late-career record (every list full, long texts); 1: a fresh career's record.

const Save& record(int which = 0) {
  static const Save late = lateCareerSave();
  static const Save fresh = [] {
    Save s;
    s.Default();
    return s;
  }();
  return which == 0 ? late : fresh;
}
const std::string& recordText(int which = 0) {
  static const std::string late = fields::toJson(record(0));
  static const std::string fresh = fields::toJson(record(1));
  return which == 0 ? late : fresh;
}

void recordArgs(benchmark::internal::Benchmark* b) {
  b->ArgName("fresh")->Arg(0)->Arg(1)->ComputeStatistics("min", fastest);
}

// The bytes of stored text each iteration goes through, for the MB/s column.
void countBytes(benchmark::State& state, int which) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(recordText(which).size()));
}

// ---- the work each contender does once -------------------------------------------------------

void roundTripOurs(const Save& s) {
  std::string text = fields::toJson(s);
  Save back;
  bool ok = fields::fromJson(text, back);
  benchmark::DoNotOptimize(ok);
  benchmark::DoNotOptimize(back);
}
void writeOurs(const Save& s) {
  std::string text = fields::toJson(s);
  benchmark::DoNotOptimize(text);
}
void readOurs(const std::string& text) {
  Save back;
  bool ok = fields::fromJson(text, back);
  benchmark::DoNotOptimize(ok);
  benchmark::DoNotOptimize(back);
}
void roundTripNlohmann(const Save& s) {
  std::string text = toOrdered(s).dump();
  Save back;
  fromOrdered(OJson::parse(text), back);
  benchmark::DoNotOptimize(back);
}
void writeNlohmann(const Save& s) {
  std::string text = toOrdered(s).dump();
  benchmark::DoNotOptimize(text);
}
void readNlohmann(const std::string& text) {
  Save back;
  fromOrdered(OJson::parse(text), back);
  benchmark::DoNotOptimize(back);
}

// The floor under any reader on this parser: the text copied into a reused padded buffer (as
// ours does) and parsed into a reused parser's document, nothing read out of it.
void parseBare(const std::string& text) {
  static simdjson::dom::parser parser;
  static std::vector<char> padded;
  if (padded.size() < text.size() + simdjson::SIMDJSON_PADDING)
    padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
  std::copy(text.begin(), text.end(), padded.begin());
  simdjson::dom::element root;
  auto err = parser.parse(padded.data(), text.size(), false).get(root);
  benchmark::DoNotOptimize(err);
  benchmark::DoNotOptimize(root);
}

// ---- ours ------------------------------------------------------------------------------------

void BM_RecordRoundTrip_Ours(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const Save& s = record(which);
  for (auto _ : state) roundTripOurs(s);
  countBytes(state, which);
}
BENCHMARK(BM_RecordRoundTrip_Ours)->Apply(recordArgs);

void BM_RecordWrite_Ours(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const Save& s = record(which);
  for (auto _ : state) writeOurs(s);
  countBytes(state, which);
}
BENCHMARK(BM_RecordWrite_Ours)->Apply(recordArgs);

void BM_RecordRead_Ours(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const std::string& text = recordText(which);
  for (auto _ : state) readOurs(text);
  countBytes(state, which);
}
BENCHMARK(BM_RecordRead_Ours)->Apply(recordArgs);

// ---- nlohmann::ordered_json ------------------------------------------------------------------

void BM_RecordRoundTrip_Nlohmann(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const Save& s = record(which);
  for (auto _ : state) roundTripNlohmann(s);
  countBytes(state, which);
}
BENCHMARK(BM_RecordRoundTrip_Nlohmann)->Apply(recordArgs);

void BM_RecordWrite_Nlohmann(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const Save& s = record(which);
  for (auto _ : state) writeNlohmann(s);
  countBytes(state, which);
}
BENCHMARK(BM_RecordWrite_Nlohmann)->Apply(recordArgs);

void BM_RecordRead_Nlohmann(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const std::string text = toOrdered(record(which)).dump();
  for (auto _ : state) readNlohmann(text);
  countBytes(state, which);
}
BENCHMARK(BM_RecordRead_Nlohmann)->Apply(recordArgs);

// ---- the bare parse --------------------------------------------------------------------------

void BM_RecordParse_Simdjson(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const std::string& text = recordText(which);
  for (auto _ : state) parseBare(text);
  countBytes(state, which);
}
BENCHMARK(BM_RecordParse_Simdjson)->Apply(recordArgs);

// ---- the ratios, from interleaved rounds -----------------------------------------------------
// On a shared machine the fastest repetitions of two separate benchmarks come from different
// moments and their ratio misleads. Here each round times every contender back to back, a
// batch of calls each, and each ratio is the median over the rounds of that round's ratio.

template <class F>
double batchSeconds(int calls, F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_RecordRatios(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const Save& s = record(which);
  const std::string& text = recordText(which);
  const std::string theirText = toOrdered(s).dump();
  // About a millisecond of our round trip per batch, whatever the record's size.
  const int calls = std::max(1, static_cast<int>(2000000 / (text.size() + 2000)));
  std::vector<double> trip, write, read, floor;
  for (auto _ : state) {
    const double ours = batchSeconds(calls, [&] { roundTripOurs(s); });
    const double theirs = batchSeconds(calls, [&] { roundTripNlohmann(s); });
    const double bare = batchSeconds(calls, [&] { parseBare(text); });
    const double oursW = batchSeconds(calls, [&] { writeOurs(s); });
    const double theirsW = batchSeconds(calls, [&] { writeNlohmann(s); });
    const double oursR = batchSeconds(calls, [&] { readOurs(text); });
    const double theirsR = batchSeconds(calls, [&] { readNlohmann(theirText); });
    trip.push_back(theirs / ours);
    floor.push_back(ours / bare);
    write.push_back(theirsW / oursW);
    read.push_back(theirsR / oursR);
  }
  state.counters["nlohmann/ours"] = median(trip);
  state.counters["write nlohmann/ours"] = median(write);
  state.counters["read nlohmann/ours"] = median(read);
  state.counters["ours/bare parse"] = median(floor);
}
BENCHMARK(BM_RecordRatios)
    ->ArgName("fresh")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(31)
    ->Unit(benchmark::kMillisecond);

// ---- the honesty check -----------------------------------------------------------------------

bool sameText(const char* who, const std::string& got, const std::string& want) {
  if (got == want) return true;
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  std::fprintf(stderr, "%s round trip differs from the record at byte %zu of %zu\n", who, at,
               want.size());
  return false;
}

// Both round trips must give back the record our writer started from, or the timings compare
// different work.
bool roundTripsAgree(int which) {
  const std::string& want = recordText(which);
  Save ours;
  if (!fields::fromJson(want, ours)) {
    std::fputs("our reader rejected the record\n", stderr);
    return false;
  }
  Save theirs;
  fromOrdered(OJson::parse(toOrdered(record(which)).dump()), theirs);
  const bool oursOk = sameText("our", fields::toJson(ours), want);
  const bool theirsOk = sameText("nlohmann", fields::toJson(theirs), want);
  return oursOk && theirsOk;
}

}  // namespace
}  // namespace pf::bench

int main(int argc, char** argv) {
  for (int which : {0, 1}) {
    if (!pf::bench::roundTripsAgree(which)) return 1;
    std::fprintf(stderr, "%s record: %zu bytes of JSON; both round trips reproduce it\n",
                 which == 0 ? "late-career" : "fresh", pf::bench::recordText(which).size());
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

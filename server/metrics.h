// What /metrics reports, in Prometheus' text form: requests by route and status, their
// latencies as a histogram, the errors the server made (answers of 500 and up), the requests
// refused by a rate limit, and the rows of each table (counted when scraped).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace pfs {

class Db;

class Metrics {
 public:
  void record(const std::string& route, int status, double seconds);
  std::string render(Db& db);

 private:
  static constexpr std::array<double, 10> kBounds = {0.001, 0.0025, 0.005, 0.01, 0.025,
                                                     0.05,  0.1,    0.25,  1.0,  5.0};
  std::mutex mutex_;
  std::map<std::pair<std::string, int>, std::uint64_t> requests_;
  std::array<std::uint64_t, kBounds.size()> buckets_{};
  std::uint64_t count_ = 0;
  double sum_ = 0;
  std::uint64_t errors_ = 0, limited_ = 0;
};

}  // namespace pfs

/*
 * Counts the answers given and writes the totals as Prometheus text. record() adds one answer to
 * counters that start at zero with the object and only grow; render() reads them under the same
 * mutex, so a report never shows an answer half counted. The row counts are not kept here but
 * asked of the database at each render().
 */
#include "metrics.h"

#include <cstdio>

#include "db.h"

namespace pfs {

// One answer may count in several places: a 503 adds to its route and status, to the histogram and
// to errors_, while a 429 adds to limited_ and not to errors_.
void Metrics::record(const std::string& route, int status, double seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  ++requests_[{route, status}];
  // The buckets are kept cumulative, as the histogram form wants: 0.03 s adds to the five bounds
  // from 0.05 up, and render() prints them without summing. An answer slower than 5 s is in none
  // of them; the +Inf line, printed from count_, takes it in.
  for (std::size_t i = 0; i < kBounds.size(); ++i)
    if (seconds <= kBounds[i]) ++buckets_[i];
  ++count_;
  sum_ += seconds;
  if (status >= 500) ++errors_;
  if (status == 429) ++limited_;
}

std::string Metrics::render(Db& db) {
  std::string out;
  char line[512];
  {
    // Held for the counters only: the block ends before the table queries, so a slow database does
    // not hold up record().
    std::lock_guard<std::mutex> lock(mutex_);
    out += "# HELP pixelforge_requests_total Requests answered, by route and status.\n";
    out += "# TYPE pixelforge_requests_total counter\n";
    for (const auto& [key, n] : requests_) {
      std::snprintf(line, sizeof line,
                    "pixelforge_requests_total{route=\"%s\",status=\"%d\"} %llu\n",
                    key.first.c_str(), key.second, static_cast<unsigned long long>(n));
      out += line;
    }
    out += "# HELP pixelforge_request_seconds Time from a request read to its answer.\n";
    out += "# TYPE pixelforge_request_seconds histogram\n";
    for (std::size_t i = 0; i < kBounds.size(); ++i) {
      std::snprintf(line, sizeof line, "pixelforge_request_seconds_bucket{le=\"%g\"} %llu\n",
                    kBounds[i], static_cast<unsigned long long>(buckets_[i]));
      out += line;
    }
    std::snprintf(line, sizeof line,
                  "pixelforge_request_seconds_bucket{le=\"+Inf\"} %llu\n"
                  "pixelforge_request_seconds_sum %.6f\npixelforge_request_seconds_count %llu\n",
                  static_cast<unsigned long long>(count_), sum_,
                  static_cast<unsigned long long>(count_));
    out += line;
    std::snprintf(line, sizeof line,
                  "# HELP pixelforge_errors_total Answers of 500 and above.\n"
                  "# TYPE pixelforge_errors_total counter\npixelforge_errors_total %llu\n"
                  "# HELP pixelforge_rate_limited_total Requests refused by a rate limit.\n"
                  "# TYPE pixelforge_rate_limited_total counter\n"
                  "pixelforge_rate_limited_total %llu\n",
                  static_cast<unsigned long long>(errors_),
                  static_cast<unsigned long long>(limited_));
    out += line;
  }
  out += "# HELP pixelforge_rows Rows in each table.\n# TYPE pixelforge_rows gauge\n";
  for (const char* table :
       {"players", "credentials", "link_codes", "achievements", "scores", "slots"}) {
    // The table names are our own constants, never a request's text.
    Result r = db.run(std::string("SELECT COUNT(*) FROM ") + table);
    // A table whose count fails is left out, and the rest of the report still goes out.
    if (!r.ok || r.rows.empty()) continue;
    std::snprintf(line, sizeof line, "pixelforge_rows{table=\"%s\"} %lld\n", table,
                  static_cast<long long>(r.rows[0].integer(0)));
    out += line;
  }
  return out;
}

}  // namespace pfs

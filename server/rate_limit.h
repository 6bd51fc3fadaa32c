// Per-key token buckets (a key is an address or a player), kept in each instance's memory: a
// limit is a guard against one client's flood, not a count that must survive a restart.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace pfs {

class RateLimit {
 public:
  RateLimit(double perSecond, double burst) : rate_(perSecond), burst_(burst) {}
  // Takes `cost` from the key's bucket; false (and nothing taken) when it holds too little.
  bool take(const std::string& key, double cost = 1.0);
  // The seconds until `cost` would be there again, for Retry-After.
  int retryAfter(double cost = 1.0) const;

 private:
  using Clock = std::chrono::steady_clock;
  struct Bucket {
    double tokens;
    Clock::time_point at;
  };
  void prune(Clock::time_point now);  // forgets buckets that have filled up again

  double rate_, burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace pfs

/*
 * Refills a key's bucket only when it is next used: take() works out from the time passed what has
 * flowed back, so no timer runs.
 */
#include "rate_limit.h"

#include <algorithm>
#include <cmath>

namespace pfs {

bool RateLimit::take(const std::string& key, double cost) {
  if (rate_ <= 0) return true;  // no limit configured
  const auto now = Clock::now();
  std::lock_guard<std::mutex> lock(mutex_);
  if (buckets_.size() > 100000) prune(now);  // memory stays bounded under a flood of keys
  auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
  Bucket& b = it->second;
  if (!fresh) {
    const double seconds = std::chrono::duration<double>(now - b.at).count();
    b.tokens = std::min(burst_, b.tokens + seconds * rate_);
    b.at = now;
  }
  if (b.tokens < cost) return false;
  b.tokens -= cost;
  return true;
}

// Counts from an empty bucket and rounds up to at least 1: cost 1 at 0.4 a second is 2.5 s, told
// as 3.
int RateLimit::retryAfter(double cost) const {
  return rate_ <= 0 ? 0 : std::max(1, static_cast<int>(std::ceil(cost / rate_)));
}

// The caller holds mutex_. Dropping a bucket that is full by now loses nothing, since take()
// starts an unknown key at burst_ anyway.
void RateLimit::prune(Clock::time_point now) {
  for (auto it = buckets_.begin(); it != buckets_.end();) {
    const double seconds = std::chrono::duration<double>(now - it->second.at).count();
    if (it->second.tokens + seconds * rate_ >= burst_)
      it = buckets_.erase(it);
    else
      ++it;
  }
}

}  // namespace pfs

// When a spend is big enough to ask the player first: more than half the money they have, or
// more than kBigSpend whatever they have.
#pragma once

#include <cstdint>

namespace pf {

inline constexpr std::int64_t kBigSpend = 100'000;

constexpr bool asksFirst(std::int64_t price, std::int64_t money) {
  return price > kBigSpend || price * 2 > money;
}

}  // namespace pf

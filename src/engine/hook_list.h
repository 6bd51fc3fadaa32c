// Hooks are the wiring a lower area asks of a higher one: structs of std::function members that
// the game screen sets (game/add_*.cpp). Each struct names its members in `each` and checks next
// to it that the list is complete: every std::function has one size, so a struct of N of them is
// N times that size, and a member added without its name in the list fails to compile. The game
// screen's test walks the lists and names every hook still empty.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace pf {

inline constexpr std::size_t kHookSize = sizeof(std::function<void()>);
static_assert(sizeof(std::function<void(int, int, const std::string&)>) == kHookSize &&
                  sizeof(std::function<long long()>) == kHookSize &&
                  alignof(std::function<void(bool)>) == alignof(std::function<void()>),
              "the hook lists' size guards need every std::function to have one size");

// True when H holds exactly `count` std::function members and nothing else.
template <class H>
constexpr bool holdsHooks(std::size_t count) {
  return sizeof(H) == count * kHookSize;
}

}  // namespace pf

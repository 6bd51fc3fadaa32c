// How many work places each studio building has: the studio seats its staff there and the hiring
// agency offers the same places when a card is hired.
#pragma once

#include <array>

namespace pf {

inline constexpr std::array<int, 3> kPlacesPerBuilding{2, 5, 8};

// Places of building `number`; none for a building that does not exist.
inline int placesOf(int number) {
  return number >= 0 && number < static_cast<int>(kPlacesPerBuilding.size())
             ? kPlacesPerBuilding[static_cast<std::size_t>(number)]
             : 0;
}

}  // namespace pf

// How many work places each studio building has: the studio seats its staff there and the hiring
// agency offers the same places when a card is hired. And the one guard of the studio's
// operations: nothing of the studio works before it is open.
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

// True once the studio is open; otherwise logs that StudioScript.<op> was ignored.
bool studioOpen(const char* op);

}  // namespace pf

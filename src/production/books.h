// What the literature the player has studied unlocks in production: the same reading of the
// record as the book store's, kept here so that production does not wait for the store's screen.
#pragma once

#include "state/player_saves.h"

namespace pf::books {

// Book `id` is fully studied.
inline bool studied(int id) {
  const Save& sv = SV();
  if (id < 0 || id >= static_cast<int>(kLitraFullValue.size()) ||
      id >= static_cast<int>(sv.unlockSkillLitra.size()))
    return false;
  return sv.unlockSkillLitra[static_cast<std::size_t>(id)] ==
         kLitraFullValue[static_cast<std::size_t>(id)];
}

// Points put into book `id`.
inline int points(int id) {
  const Save& sv = SV();
  if (id < 0 || id >= static_cast<int>(sv.unlockSkillLitra.size())) return 0;
  return sv.unlockSkillLitra[static_cast<std::size_t>(id)];
}

}  // namespace pf::books

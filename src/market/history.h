// The per-size history of released games: at most ten, highest rating first.
#pragma once

#include <vector>

namespace pf {
struct RelizGame;
}

namespace pf::market {

// Files `game` in `list` (ten slots) with its counter `count` (0..9), then sorts the list.
void fileInHistory(std::vector<RelizGame>& list, int& count, const RelizGame& game);

}  // namespace pf::market

// The card view's pieces, shared by its three states (view_cards.cpp lays them out):
//
//   view_cards_card.cpp    a worker's card: class plate and frame, face, name, story, skills
//   view_cards_places.cpp  the studio's workplaces as small cards, the front card's salary
#pragma once

#include <cstdint>
#include <string_view>

#include "views/views.h"

namespace pf {
class ShopScript;
}  // namespace pf

namespace pfapp::cards {

// The back of a card: a plate with a frame and a star, for the pack's emblem.
void backCard(ImDrawList* dl, Rect r, std::uint32_t colour);
// Card `i` of the view in `r`; `scale` sizes its texts (1 for a front card 340 dp tall);
// a card behind the front one is drawn dimmed.
void workerCard(const pf::ShopScript& s, int i, Rect r, float scale, bool behind);
void salary(const pf::ui::Text& money, std::string_view caption, Rect r);
// The workplaces of the current building, the chosen one raised and framed.
float placesHeight(const pf::ShopScript& s, float width);
void workplaces(const pf::ShopScript& s, Rect r);

}  // namespace pfapp::cards

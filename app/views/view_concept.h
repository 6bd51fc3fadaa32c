// What the concept panel's files and the stage setup screens share: the panel's backdrop and
// the concept's sub-pages.
#pragma once

#include "views/views.h"

namespace pf {
class ConceptGame;
}  // namespace pf

namespace pfapp::concept_view {

// The panel's backdrop picture `sprite`, one of a few colour moods, in the panel's frame.
void panelBackdrop(Rect r, int sprite);

// A picture of the icon table by set and index, on a soft round plate.
void plateIcon(std::string_view set, int sprite, Rect r, std::uint32_t plate = 0xFFFFFF22,
               std::uint32_t tint = 0xFFFFFFFF);

// The sub-pages (view_concept_pages.cpp), each in the page's body under its title.
void genrePage(pf::ConceptGame& c, Rect body);
void themePage(pf::ConceptGame& c, Rect body);
void platformPage(pf::ConceptGame& c, Rect body);
void enginePage(pf::ConceptGame& c, Rect body);

}  // namespace pfapp::concept_view

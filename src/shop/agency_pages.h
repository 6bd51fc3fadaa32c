// The hiring agency's three pages on the browser's tab 6 (common search, special search, gold
// packs) and their title bars. What a page offers is ShopScript's. The names are the main
// screen's ("MenuManager.SelectVkladkaCodeHunt").
#pragma once

#include <array>
#include <cstdint>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

class AgencyPages {
 public:
  explicit AgencyPages(const ui::Panel* agencyTab);
  ~AgencyPages();
  static AgencyPages& instance();
  static AgencyPages* get();

  void selectAgencyPage(int k);  // page k: 0 common search, 1 special search, 2 gold packs
  int openAgencyPage = 0;        // open agency page
  // Title bar colours: the open page's, then the others'.
  static constexpr std::array<std::uint32_t, 2> ColorShapkiCodehunt{0x2374BFFF, 0x8A96A3FF};
  std::array<ui::Panel, 3> agencyPages;       // the pages, on tab 6
  std::array<ui::Image, 3> ShapkiCodehunt;    // their title bars (colour only)
  std::array<ui::Button, 3> codehuntButtons;  // selectAgencyPage(k), on the title bars

 private:
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf

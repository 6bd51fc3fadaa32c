// A strip of tabs: one page of N shows, and its header carries the active colour.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui.h"

namespace pf::tabs {

inline constexpr std::uint32_t kColor[2] = {0x9AA3ADFF, 0xFFFFFFFF};  // inactive, active

// Hides page `open`, shows page `k`, moves the active colour; false when k is not a page.
template <std::size_t N>
bool switchTo(std::array<ui::Panel, N>& pages, std::array<ui::Image, N>& headers, int& open,
              int k) {
  if (k < 0 || k >= static_cast<int>(N)) return false;
  if (open >= 0 && open < static_cast<int>(N)) {
    pages[static_cast<std::size_t>(open)].active = false;
    headers[static_cast<std::size_t>(open)].color = kColor[0];
  }
  pages[static_cast<std::size_t>(k)].active = true;
  headers[static_cast<std::size_t>(k)].color = kColor[1];
  open = k;
  return true;
}

// Pages, headers and buttons hung under `parent`, page 0 open, each button calling `op` with its
// page's number.
template <std::size_t N>
void lay(std::array<ui::Panel, N>& pages, std::array<ui::Image, N>& headers,
         std::array<ui::Button, N>& buttons, const ui::Panel* parent, const char* op) {
  for (std::size_t i = 0; i < N; ++i) {
    pages[i].parent = headers[i].parent = buttons[i].parent = parent;
    pages[i].active = i == 0;
    headers[i].color = kColor[i == 0 ? 1 : 0];
    buttons[i].op = op;
    buttons[i].args = {std::to_string(i)};
  }
}

}  // namespace pf::tabs

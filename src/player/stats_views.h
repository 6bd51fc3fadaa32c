// The statistics panel's building blocks: a history row, and one point of the career chart.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/ui.h"

namespace pf {

// One filed game on the histories tab. Texts and images keep the row template's child order.
struct HistoryRow {
  ui::Panel root;  // hidden until the row gets a game
  // 0 tech, 1 design, 2 bugs, 3 name, 4 genre/theme, 5 rating, 6 downloads,
  // 7 income/spending, 8 and 9 the template's captions, 10 the rank.
  std::array<ui::Text, 11> texts;
  // 0..8 the template's decoration, 9..19 the bars of sales weeks 1..11, 20 the platform's icon
  // ("platform" set), 21 the size icon ("size" set).
  std::array<ui::Image, 22> images;
  ui::Button ratingButton;  // the rating: opens its review card

  HistoryRow();
  HistoryRow(const HistoryRow&) = delete;  // widgets point at their own row
  HistoryRow& operator=(const HistoryRow&) = delete;
};

// One released game on tab 3's chart.
struct CareerChartEntry {
  std::string nameGame;
  int idGamesize = 0;   // 1..3
  float rate = 0;       // 1..10
  int Money = 0;        // income so far
  int minusMoney = 0;   // spending
  bool onSale = false;  // still selling: its income is not complete
  // From the game's rating review, when one was kept (else 0 and -1).
  int number = 0;          // the career's n-th release: the chart's time order
  std::int64_t fans = -1;  // the player's fans when it came out
};

}  // namespace pf

// clang-format off
PF_RECORD(pf::CareerChartEntry,
  PF_FIELD(pf::CareerChartEntry, nameGame), PF_FIELD(pf::CareerChartEntry, idGamesize),
  PF_FIELD(pf::CareerChartEntry, rate), PF_FIELD(pf::CareerChartEntry, Money),
  PF_FIELD(pf::CareerChartEntry, minusMoney), PF_FIELD(pf::CareerChartEntry, onSale),
  PF_FIELD(pf::CareerChartEntry, number), PF_FIELD(pf::CareerChartEntry, fans));
// clang-format on

// The statistics panel's two tabs with charts: the histories of filed games and the career chart.
#pragma once

#include "render/widgets.h"

namespace pf {
class PlayerStats;
}  // namespace pf

namespace pfapp {

void drawHistoryTab(pf::PlayerStats& s, Rect r);      // tab 1: ten rows per size, with bars
void drawCareerChartTab(pf::PlayerStats& s, Rect r);  // tab 3: rating and income per game

}  // namespace pfapp

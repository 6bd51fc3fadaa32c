// Every area of the game adds its controllers to the game screen and connects them to the
// clock's steps here, one function per area, each in a file of its own (game/add_*.cpp).
#pragma once

#include <functional>

#include "state/changes.h"

namespace pf {

class Game;

void addShell(Game& g);       // main screen, panels, pause, tutorials
void addPlayer(Game& g);      // money, fans, level, energy, debt, cat, rooms
void addEvents(Game& g);      // news, SMS, dated events, bonus pop-up
void addServices(Game& g);    // achievements, leaderboards
void addProduction(Game& g);  // work balls, freelance, concept, stages, mini-game, knowledge
void addMarket(Game& g);      // release, sales, history
void addShop(Game& g);        // browser, hardware, devices, books
void addStudio(Game& g);      // studio, staff, engines

// `redraw` runs whenever `what` is told on the "changed" broadcast, while the screen lives.
void onChange(Game& g, Change what, std::function<void()> redraw);

}  // namespace pf

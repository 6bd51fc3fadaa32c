// One sales panel of the information column: a released game's live numbers, its twelve weekly
// bars and its campaign drawer with four campaign buttons.
#pragma once

#include <array>
#include <limits>
#include <string>

#include "engine/ui.h"

namespace pf {

// A campaign kind: what a slot costs, how long it runs and cools down, and what it adds.
struct AdBoostParametr {
  int price = 0;        // base price
  float Time = 0;       // running seconds
  float Timedelay = 0;  // cool-down seconds after it ends
  float Value = 0;      // hype added per second while running
};

// The twelve weekly bars of one panel.
struct ImageGrafic {
  std::array<ui::Image*, 12> image{};
};

struct SalesPanel {
  ui::Panel root;  // the panel in the information column
  // Texts 0..4 of the panel, in the order the game addresses them.
  ui::Text name;                       // 0 the game's name
  ui::Text genre;                      // 1 genre/theme
  ui::Text downloads;                  // 2 this week's / all downloads
  ui::Text rating;                     // 3 the rating (a five-point score on phones)
  ui::Button ratingButton;             // the rating: opens its review card
  ui::Text hype;                       // 4 the hype
  ui::Image icon;                      // the panel's picture, not a bar
  std::array<ui::Image, 12> bars;      // weekly downloads, filled to the best week
  ui::Image Lougle, Discount;          // the store badge: phones, everything else
  ui::Button drawerButton;             // opens and closes the campaign drawer
  ui::Animator animator;               // triggers "Open" / "Close" the drawer
  ui::Panel drawer;                    // the campaign drawer (its look follows the animator)
  std::array<ui::Button, 4> campaign;  // buy campaign 0..3
  std::array<ui::Text, 4> price;       // each slot's price label ("-" + price)
  std::array<ui::Image, 4> fill;       // running share left, cool-down done, or full when ready
  std::array<ui::Image, 4> lock;       // shown over a slot whose book is not finished

  // What the live texts were last written from (the rounded numbers, the hype label): a frame
  // that changes none of them leaves the texts as they are. NaN: not written by the tick yet.
  struct Shown {
    double week = std::numeric_limits<double>::quiet_NaN();
    double all = std::numeric_limits<double>::quiet_NaN();
    double hype = std::numeric_limits<double>::quiet_NaN();
    std::string hypeLabel;
  } shown;

  SalesPanel();
  SalesPanel(const SalesPanel&) = delete;  // widgets point at their own panel
  SalesPanel& operator=(const SalesPanel&) = delete;
};

}  // namespace pf

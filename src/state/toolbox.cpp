/*
 * Switches and resets the clock flags and holds the balance and address tables, all static, so the
 * whole process shares one set.
 */
#include "state/toolbox.h"

#include "engine/engine.h"
#include "state/pause_display.h"

namespace pf {

void ToolBox::describe(Inspector& table) {
  table.field("GameActive", GameActive)
      .field("pauseBool", pauseBool)
      .field("SecondTimeDelay", SecondTimeDelay);
}

// clang-format off
const float ToolBox::gameSliderRatio[6][3][3] = {
  {{0.15f, 0.05f, -0.1f}, {-0.1f, 0.05f, 0.15f}, {-0.1f, 0.15f, 0.05f}},
  {{-0.1f, 0.05f, 0.15f}, {0.15f, 0.05f, -0.1f}, {0.15f, 0.05f, -0.1f}},
  {{-0.1f, 0.05f, 0.15f}, {0.15f, 0.05f, -0.1f}, {0.15f, 0.05f, -0.1f}},
  {{0.05f, 0.15f, -0.1f}, {-0.1f, 0.05f, 0.15f}, {-0.1f, 0.15f, 0.05f}},
  {{0.05f, 0.15f, -0.1f}, {-0.1f, 0.15f, 0.05f}, {-0.1f, 0.15f, 0.05f}},
  {{-0.1f, 0.15f, 0.05f}, {0.05f, 0.15f, -0.1f}, {-0.1f, 0.15f, 0.05f}},
};

// Both rows need seven entries, so the second is filled up with empty strings; kShopAddressCount
// gives the used lengths, 7 and 3.
const std::array<std::array<const char*, 7>, 2> ToolBox::shopAddresses = {{
  {"www.bitbazaar.shop", "www.bitbazaar.shop/cpu", "www.bitbazaar.shop/boards",
   "www.bitbazaar.shop/video", "www.bitbazaar.shop/memory", "www.bitbazaar.shop/cases",
   "www.bitbazaar.shop/displays"},
  {"www.gadgetnest.store", "www.gadgetnest.store/consoles", "www.gadgetnest.store/phones", "", "", "", ""},
}};
// clang-format on

void ToolBox::PauseAllGame(bool value) {
  // Set before the display is told, and also when no engine exists to log it.
  pauseBool = value;
  if (Engine::exists())
    Engine::instance().log.line(std::string("State game: ") + (value ? "Pause" : "Live"));
  PauseDisplay::show(value);
}

// Writes the flags directly, so unlike PauseAllGame it neither logs nor calls PauseDisplay.
void ToolBox::reset() {
  GameActive = false;
  pauseBool = false;
  SecondTimeDelay = 5.0f;
}

int ToolBox::dominantSlider(float s1, float s2, float s3) {
  if (s1 > s2) return 0;
  if (s2 < s3) return 2;
  // Ties end here: three equal shares give the middle column.
  return 1;
}

}  // namespace pf

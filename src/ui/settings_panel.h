// The settings panel that PlayerStats keeps: the radio, the game-services connection and the
// music-set switch. Its widgets are listed in PlayerStats' table; its operations are
// PlayerStats' (the methods live in ui/settings_panel.cpp).
#pragma once

#include <array>
#include <functional>

#include "engine/hook_list.h"
#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

struct SettingsPanel {
  explicit SettingsPanel(Inspector& table);

  ui::Panel panel;
  ui::Image radioStatus;  // sprite 0: music on, 1: off
  ui::Panel servicesPanel;
  ui::Text servicesStatus;                    // connected or not
  std::array<ui::Button, 2> signInButtons;    // ReplaceGoolge, enabled while not connected
  ui::Panel musicSetPanel;                    // only once the second set is unlocked
  std::array<ui::Button, 2> musicSetButtons;  // SwitchMusic(0) / SwitchMusic(1)
  std::array<ui::Image, 2> musicSetPictures;  // sprite 1 on the chosen set
  struct Hooks {
    std::function<void()> signIn;  // the game services' sign-in, again

    static constexpr std::size_t kCount = 1;
    template <class F>
    void each(F&& f) {
      f("signIn", signIn);
    }
  } hooks;
  static_assert(holdsHooks<Hooks>(Hooks::kCount), "SettingsPanel::Hooks::each misses a member");

 private:
  OpsToken ops_;
};

}  // namespace pf

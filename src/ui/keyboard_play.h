// Keyboard play: which button a key presses on the screen that is open. The window turns a key
// into the press of that button, exactly as a click on it (a hidden or dead button does
// nothing). The arrows and Enter move through the buttons of the open panel with the window's
// own focus; this table holds the keys with a fixed meaning.
//
//   1-6     the six bar panels, in bar order      7       the last slot: back while a panel is
//   Space   the pause button                              open, else the flat/studio switch
//   Escape  back: the close control of whatever lies on top, else the open bar panel closes
#pragma once

#include <optional>
#include <string>

#include "engine/hold_repeat.h"
#include "engine/ui.h"

namespace pf {

enum class Key { Digit1 = 0, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Escape, Space };
inline constexpr int kKeyCount = 9;

// The button `key` presses now, with its catalog name (Controller.widget); nullptr when the
// key presses nothing here (the start menu has no bar; a tutorial or a card covers the bar).
const ui::Button* keyButton(Key key, std::string* name = nullptr);
// Presses it as a player would; Hidden when the key has no button here.
ui::PressResult pressKey(Key key);
// The key that presses `b` now, if any: the window writes it in the button's tooltip.
std::optional<Key> shortcutOf(const ui::Button& b);
// How the key is written for the player ("1", "Esc", "Space").
std::string keyCaption(Key key);
// One frame of a held button (a mouse button or Enter on it): the presses its cadence has due,
// each as a player's press; a button that is not `repeat` presses once per hold. The hold
// stops pressing as soon as the button can no longer be pressed (the theme is researched, the
// points ran out), so a hold never piles up refusals. Returns the presses made.
int holdPress(const ui::Button& b, HoldRepeat& hold, bool down, float dt);
// From a key's name as scripts write it ("1".."7", "Escape", "Space"); nothing for others.
std::optional<Key> keyFromName(const std::string& name);

}  // namespace pf

// The widget model: plain structs that controllers write and the window (or a test) reads.
//
//   Panel       an active flag, optionally inside a parent panel
//   Text        rich text kept as given: <color=#RRGGBB>, <size=N>
//   Image       sprite id, fill amount, tint
//   Button      shown/interactable, and the bound operation (with arguments) a press calls
//   Slider      value in [min, max]; a change calls its operation with the new value
//   InputField  typed text; a change calls its operation with the text
//   Animator    bools and the last trigger, as the screen's animations read them
//   Notice      the latest short line that says why a press did nothing
//
// A widget is visible only when it and every parent panel above it are active.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pf::ui {

struct Panel {
  bool active = false;
  const Panel* parent = nullptr;
  bool visible() const { return active && (!parent || parent->visible()); }
};

struct Widget {
  bool active = true;
  const Panel* parent = nullptr;
  bool visible() const { return active && (!parent || parent->visible()); }
};

struct Text : Widget {
  std::string text;
};

struct Image : Widget {
  std::string set;  // the picture set the sprite indexes ("avatar", "theme", "news", ...)
  int sprite = 0;   // picture within the set
  float fill = 1;   // fill amount 0..1 (bars)
  std::uint32_t color = 0xFFFFFFFF;  // RGBA tint
};

struct Button : Widget {
  bool interactable = true;
  std::string op;                 // bound operation, e.g. "StartMenu.StartGames"
  std::vector<std::string> args;  // its arguments, in text form
  std::string label;              // caption, when the button has one
  std::string refusal;     // while not interactable: why a press does nothing (posted as a notice)
  std::int64_t price = 0;  // money a press spends (0: none); the window writes it on the button
  bool repeat = false;     // held down, it presses again and again (engine/hold_repeat.h)
  // Non-empty: a press asks this question first (the confirming card, engine/operations.h) and
  // only the card's "yes" calls the operation. Big spends and removals set it.
  std::string confirm;
};

// The confirming card: the question of the button pressed, and "yes", which calls that button's
// operation as the press would have, or "no", which only closes the card.
struct Confirmation {
  Panel card;
  Text question;
  Button yes, no;
};

struct Slider : Widget {
  bool interactable = true;
  float value = 0, min = 0, max = 1;
  std::string op;  // called with the new value
};

struct InputField : Widget {
  bool interactable = true;
  std::string text;
  int charLimit = 0;  // 0: no limit
  std::string op;     // called with the new text
};

struct Animator {
  std::map<std::string, bool> bools;
  std::string lastTrigger;
  int triggers = 0;  // how many triggers were set so far
  void trigger(std::string name) {
    lastTrigger = std::move(name);
    ++triggers;
  }
};

// Why the last refused press did nothing, in the player's language. The controller that refuses
// decides the words; the window shows the latest for a few seconds (a new serial restarts it).
struct Notice {
  std::string text;
  int serial = 0;  // how many notices were posted so far
  void post(std::string t) {
    text = std::move(t);
    ++serial;
  }
};

enum class PressResult { Pressed, Hidden, NotInteractable, Failed };

}  // namespace pf::ui

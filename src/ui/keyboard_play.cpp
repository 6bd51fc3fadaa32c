#include "ui/keyboard_play.h"

#include <array>
#include <initializer_list>
#include <variant>

#include "engine/engine.h"
#include "state/lang_manager.h"

namespace pf {

namespace {

template <class T>
T* find(const char* name) {
  if (!Engine::exists()) return nullptr;
  const WidgetRef* w = Engine::instance().catalog.widget(name);
  auto* const* p = w ? std::get_if<T*>(w) : nullptr;
  return p ? *p : nullptr;
}

bool shown(const char* panel) {
  const ui::Panel* p = find<ui::Panel>(panel);
  return p && p->visible();
}

// What lies over the main screen, topmost first: while a layer's panel shows, Escape presses
// the first of its controls that can be pressed, and nothing under it is reached by any key (a
// layer without controls, such as a tutorial or a paid stage's setup, takes no key at all).
struct Layer {
  const char* panel;
  std::initializer_list<const char*> back;
};
const std::array<Layer, 14> kLayers{{
    {"AdManager.SponsorCard", {"AdManager.skipButton"}},
    {"Tutors.TutorArray[0]", {}},
    {"Tutors.TutorArray[1]", {}},
    {"Tutors.TutorArray[2]", {}},
    {"PushSent.Fons", {"PushSent.closeButton", "PushSent.reviewClose"}},
    {"MessageLog.LogPanel", {"MessageLog.closeButton"}},
    {"ShopScript.CardParent", {"ShopScript.CloseCardButton"}},
    {"RelizGameScript.ReviewCard", {"RelizGameScript.ReviewClose"}},
    {"PlatformScreen.panel", {"PlatformScreen.closeButton"}},
    {"PlayerStats.changeAvatarPanel", {"PlayerStats.changeAvatarClose"}},
    {"MenuManager.StatsPanel", {"MenuManager.statsCloseButton"}},
    {"ConceptGame.ConceptGamePanel", {"ConceptGame.backButton", "ConceptGame.closeButton"}},
    {"MiniIndi.StageParent", {}},
    {"MiniGame.MiniGamePanel", {}},
}};
// Layers of the start menu, topmost first.
const std::array<Layer, 2> kMenuLayers{{
    {"StartMenu.problemNotice", {"StartMenu.problemClose"}},
    {"StartMenu.settingsPanel", {"StartMenu.backButton"}},
}};

const char* const kBar[7] = {"MenuManager.jobsButton",  "MenuManager.znanieButton",
                             "MenuManager.shopButton",  "MenuManager.achivmentButton",
                             "MenuManager.creatButton", "MenuManager.studioBarButton",
                             "MenuManager.studioButton"};

bool pressable(const ui::Button* b) { return b && b->visible() && b->interactable; }

const ui::Button* firstOf(std::initializer_list<const char*> names, std::string* name) {
  for (const char* n : names)
    if (const ui::Button* b = find<ui::Button>(n); pressable(b)) {
      if (name) *name = n;
      return b;
    }
  return nullptr;
}

// The last slot of the bar shows back while a bar panel is open, the flat/studio switch else.
bool barPanelOpen() {
  for (const char* p :
       {"MenuManager.jobsPanel", "MenuManager.znaniePanel", "MenuManager.shopPanel",
        "MenuManager.achivmentPanel", "MenuManager.creatPanel", "MenuManager.studioPanel"})
    if (shown(p)) return true;
  return false;
}

}  // namespace

const ui::Button* keyButton(Key key, std::string* name) {
  if (name) name->clear();
  // The confirming card lies over everything: Escape answers no, no other key reaches under it.
  if (shown("Confirm.card")) return key == Key::Escape ? firstOf({"Confirm.no"}, name) : nullptr;
  // The start menu: only Escape means something there.
  if (find<ui::Button>("StartMenu.backButton")) {
    if (key != Key::Escape) return nullptr;
    for (const Layer& l : kMenuLayers)
      if (shown(l.panel)) return firstOf(l.back, name);
    return nullptr;
  }
  if (!find<ui::Button>("MenuManager.backButton")) return nullptr;  // no game screen
  for (const Layer& l : kLayers)
    if (shown(l.panel)) return key == Key::Escape ? firstOf(l.back, name) : nullptr;
  // The engine builder is a page inside the studio panel: Escape leaves it first.
  if (key == Key::Escape && shown("StudioScript.CreatPanel"))
    if (const ui::Button* b = firstOf({"StudioScript.CloseButton"}, name)) return b;
  switch (key) {
    case Key::Escape:
      return firstOf({"MenuManager.backButton"}, name);
    case Key::Space:
      return firstOf({"MenuManager.pauseButton"}, name);
    case Key::Digit7:
      if (barPanelOpen()) return firstOf({"MenuManager.backButton"}, name);
      return firstOf({kBar[6]}, name);
    default:
      return firstOf({kBar[static_cast<int>(key)]}, name);
  }
}

ui::PressResult pressKey(Key key) {
  const ui::Button* b = keyButton(key);
  if (!b) return ui::PressResult::Hidden;
  return Engine::instance().ops.press(*b);
}

int holdPress(const ui::Button& b, HoldRepeat& hold, bool down, float dt) {
  const bool first = !hold.holding();
  int due = hold.update(down, dt);
  if (!b.repeat && !first) due = 0;
  int made = 0;
  for (; made < due; ++made) {
    // The first press of a hold is a press like any other (a dead button tells why); the
    // repeats stop quietly at a button that turned dead.
    if (made > 0 || !first)
      if (!b.visible() || !b.interactable) break;
    Engine::instance().ops.press(b);
  }
  return made;
}

std::optional<Key> shortcutOf(const ui::Button& b) {
  for (int k = 0; k < kKeyCount; ++k)
    if (keyButton(static_cast<Key>(k)) == &b) return static_cast<Key>(k);
  return std::nullopt;
}

std::string keyCaption(Key key) {
  switch (key) {
    case Key::Escape:
      return "Esc";
    case Key::Space:
      return L().OptionsTexts.SpaceKey;
    default:
      return std::to_string(static_cast<int>(key) + 1);
  }
}

std::optional<Key> keyFromName(const std::string& name) {
  if (name.size() == 1 && name[0] >= '1' && name[0] <= '7') return static_cast<Key>(name[0] - '1');
  if (name == "Escape") return Key::Escape;
  if (name == "Space") return Key::Space;
  return std::nullopt;
}

}  // namespace pf

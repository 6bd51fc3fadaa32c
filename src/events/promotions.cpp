// The periodic promotional SMS and the joke line of the main screen.
#include "engine/engine.h"
#include "events/push_sent.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

// A draw of 0 sends nothing, and neither does a 1 without a studio, since the later tests want 2
// or 3.
void PushSent::PushPromotion() {
  const int draw = Engine::instance().rng.Int(0, 3);
  if (draw == 1 && SV().isStudio)
    SetSMS("CodeHunter", L().Messages.Events.AgencyPromo, "", 0, 5.0f);
  else if (draw == 2)
    SetSMS("Litra", L().Messages.Events.BooksPromo, "", 0, 5.0f);
  else if (draw == 3)
    SetSMS("Litra", L().Messages.Events.GenreBooksPromo, "", 0, 5.0f);
}

void PushSent::changeJokeLine() {
  const Texts& jokes = L().Funs;
  if (jokes.empty()) {
    jokeLine.text.clear();
    return;
  }
  // Both bounds of Int are inclusive, hence size minus one; an empty list would make that -1.
  jokeLine.text = jokes[static_cast<std::size_t>(
      Engine::instance().rng.Int(0, static_cast<int>(jokes.size()) - 1))];
}

}  // namespace pf

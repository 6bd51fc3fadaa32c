#include "events/message_log.h"
#include "events/push_sent.h"
#include "game/game.h"
#include "game/parts.h"
#include "player/clock_steps.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/short_number.h"
#include "studio/studio_script.h"
#include "ui/tutors.h"

namespace pf {

void addEvents(Game& g) {
  auto& push = g.make<PushSent>();
  g.make<MessageLog>();
  auto& s = g.steps();
  s.datedEvents = [&push] { push.checkDatedEvent(); };
  s.postPromotion = [&push] { push.PushPromotion(); };
  s.drawJoke = [&push] { push.changeJokeLine(); };
  // The studio offer: a message with yes and no, its buttons after 2 s, the studio's action.
  // A line of ours below it says what the studio costs now and what a month of it costs.
  s.postStudioOffer = [&push](const std::string& text) {
    const std::string cost = fillIn(L().ComfortTexts.StudioCost,
                                    {{"price", formatGrouped(Tutors::kStudioPrice)},
                                     {"upkeep", formatGrouped(StudioScript::studioBillsCost[0])}});
    push.SetNews(NewsKind::Message, "", text + "\n\n" + cost, 0, 3, 2.0f, 1);
  };
}

}  // namespace pf

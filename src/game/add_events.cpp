#include "events/message_log.h"
#include "events/push_sent.h"
#include "game/game.h"
#include "game/parts.h"
#include "player/clock_steps.h"

namespace pf {

void addEvents(Game& g) {
  auto& push = g.make<PushSent>();
  auto& log = g.make<MessageLog>();
  push.hooks.logNews = [&log](const News& n) { log.addNews(n); };
  push.hooks.logSms = [&log](const SMS& s) { log.addSms(s); };
  auto& s = g.steps();
  s.datedEvents = [&push] { push.ChekTimeEvent(); };
  s.postPromotion = [&push] { push.PushPromotion(); };
  s.drawJoke = [&push] { push.ChangePikabu(); };
  // The studio offer: a message with yes and no, its buttons after 2 s, the studio's action.
  s.postStudioOffer = [&push](const std::string& text) {
    push.SetNews(static_cast<int>(NewsKind::Message), "", text, 0, 3, 2.0f, 1);
  };
}

}  // namespace pf

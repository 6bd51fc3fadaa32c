// The cat's prizes: the announcement (a bonus pop-up) and the prize it pays once.
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {
// Without PushSent the message is dropped, but the prize has already been paid.
void catSms(const std::string& text, const std::string& colour, std::int64_t amount) {
  if (auto* p = PushSent::get())
    p->SetSMS(L().Messages.Player.CatName, text,
              "<color=" + colour + ">+" + std::to_string(amount) + "</color>", 0, 5.0f);
}

// A share of a balance, truncated toward zero; doubles keep large balances exact enough.
std::int64_t shareOf(Securelong balance, float factor) {
  // A balance of 12345 with factor 0.02 gives 246, and -12345 gives -246. Small balances can yield
  // 0.
  return static_cast<std::int64_t>(
      std::trunc(static_cast<double>(balance.value()) * static_cast<double>(factor)));
}
}  // namespace

// CatBool marks a prize that is announced but not yet paid, and blocks a second announcement until
// Priz clears it.
void PlayerStats::checkPrize() {
  if (CatBool) return;
  if (auto* p = PushSent::get()) {
    p->SetSMS("", "", "", 1, 25.0f);
    p->SetSMS(L().Messages.Player.CatName, L().Messages.Player.CatTreat, "", 0, 5.0f);
  }
  CatBool = true;
}

void PlayerStats::ReklamaPriz() { Priz(); }

// Pays one randomly drawn prize: money, fans, op or research points. It does not test CatBool
// itself, so each call pays.
void PlayerStats::Priz() {
  auto& rng = Engine::instance().rng;
  Save& sv = SV();
  CatBool = false;
  switch (rng.Int(0, 3)) {
    case 0: {
      // In debt the share is negative; the absolute value keeps the prize a gain, so -246 is paid
      // as 246.
      const std::int64_t amount = std::llabs(shareOf(Data.Money, rng.Real(0.01f, 0.03f)));
      // The false makes this an addition; charges elsewhere pass true.
      ChangeMoney(false, amount);
      catSms(L().Messages.Player.CatMoney, "#30B454", amount);
      break;
    }
    case 1: {
      const std::int64_t amount = shareOf(Data.Fans, rng.Real(0.01f, 0.05f));
      ChangeFans(false, amount);
      catSms(L().Messages.Player.CatFans, "#0C9CDB", amount);
      break;
    }
    case 2: {
      const int amount = rng.Int(1, 5);
      sv.op += amount;
      catSms(L().Messages.Player.CatOp, "#B34E94", amount);
      break;
    }
    default: {
      const int amount = rng.Int(10, 49);
      sv.researchPoints += amount;
      catSms(L().Messages.Player.CatSience, "#B34E94", amount);
    }
  }
  // Set after each of the four prizes, whichever was drawn.
  sv.delayPriz = 20;
}

}  // namespace pf

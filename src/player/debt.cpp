// Debt: the 45-day grace period after the balance goes negative, the bank's demand and its rescue.
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {
bool bankDemandOpen() {
  auto* p = PushSent::get();
  if (!p || !p->isNews || p->_newpaper.empty()) return false;
  const News& n = p->_newpaper.front();
  return n.IdPanel == static_cast<int>(NewsKind::Message) && n.IdPress == 5;
}
}  // namespace

void PlayerStats::Credit() {
  Save& sv = SV();
  if (Data.Money.value() >= 0) {
    sv.delayCredit = -1;
  } else if (sv.delayCredit == -1) {
    sv.delayCredit = 45;
    if (auto* p = PushSent::get())
      p->SetSMS(L().Messages.Bank.Name, L().Messages.Bank.DebtWarning, "", 0, 5.0f);
  }
}

void PlayerStats::CreditDemand() {
  if (auto* p = PushSent::get())
    p->SetNews(NewsKind::Message, "", L().Messages.Bank.Demand, 0, 5, 2.0f, 0);
}

void PlayerStats::ReklamaCredit() {
  if (!bankDemandOpen()) return;  // the rescue resets the balance: only the demand may ask for it
  RewievCredit();
}

void PlayerStats::RewievCredit() {
  // A subtraction of (balance - 1500), so a rescue from debt never counts as income.
  ChangeMoney(true, Data.Money - Securelong(1500));
  SV().delayCredit = -1;
  if (bankDemandOpen()) PushSent::instance().CloseNews();
  UpdateStatsPlayer();
}

}  // namespace pf

// Energy: its displays, the zero-energy crisis with its two ways out, the paid rest and the rest
// week.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "state/changes.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {
// The zero-energy panel is the one showing: its choices act on it and on nothing else.
bool zeroEnergyPanelOpen() {
  auto* p = PushSent::get();
  return p && p->isNews && !p->_newpaper.empty() &&
         p->_newpaper.front().IdPanel == static_cast<int>(NewsKind::Energy);
}

void bankSms(const std::string& text, std::int64_t amount) {
  if (auto* p = PushSent::get())
    p->SetSMS(L().Messages.Bank.Name, text,
              "<color=#C93131>-" + std::to_string(amount) + "</color>", 0, 5.0f);
}
}  // namespace

void PlayerStats::updateEnergy() {
  Save& sv = SV();
  energyText.text = std::to_string(static_cast<long long>(std::lround(sv.energy)));
  energyBar.fill = sv.energy / 100.0f;
  if (sv.energy == 100.0f) {
    energyArrow.text.clear();
  } else {
    const bool draining = sv.isFreelance || sv.isGameInDevelopment;
    energyArrow.text = draining ? "<" : ">";
    energyArrowLeft = draining;
  }
  const bool canRest = sv.energy <= 50.0f;
  restButton.interactable = canRest;
  restButton.refusal = canRest ? "" : L().HelpTexts.RestLater;
  restIndicator.active = canRest;
  changes().tell(Change::EnergyPenalty);
  if (sv.energy == 0.0f) {
    if (auto* p = PushSent::get())
      p->SetNews(NewsKind::Energy, "",
                 fillIn(L().Messages.Player.ZeroEnergy, {{"name", sv.namePlayer}}), 0, 0, 2.0f, 0);
    ToolBox::PauseAllGame(true);
  }
}

void PlayerStats::ReklamaHealth() {
  Save& sv = SV();
  if (sv.energy > 50.0f) return;  // the button is disabled above half energy
  ChangeMoney(true, kRestPrice);
  bankSms(L().Messages.Bank.Food, kRestPrice);
  sv.energy = std::min(sv.energy + 75.0f, 100.0f);
  updateEnergy();
}

void PlayerStats::ReklamaDie() {
  if (!zeroEnergyPanelOpen()) return;
  ChangeMoney(true, PushSent::kTreatmentCost);
  bankSms(L().Messages.Bank.Treatment, PushSent::kTreatmentCost);
  Rewiev();
}

void PlayerStats::Rewiev() {
  SV().energy = 100.0f;
  if (zeroEnergyPanelOpen()) PushSent::instance().CloseNews();
  updateEnergy();
}

void PlayerStats::waitForEnergy() {
  if (!zeroEnergyPanelOpen()) return;
  Save& sv = SV();
  sv.energy = 100.0f;
  sv.delayReloadHealth = 7;
  PushSent::instance().CloseNews();
  updateEnergy();
}

void PlayerStats::MinusReloadHealth() {
  auto& rng = Engine::instance().rng;
  std::int64_t expense = 0;
  if (SV().isStudio) {
    const double share =
        static_cast<double>(Data.Money.value()) * static_cast<double>(rng.Real(0.01f, 0.25f));
    // In debt a share of the balance would be negative and the "expense" would pay the player.
    expense = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::trunc(share)));
  } else {
    expense = rng.Int(150, 349);
  }
  ChangeMoney(true, expense);
  bankSms(L().Messages.Bank.Unexpected, expense);
}

}  // namespace pf

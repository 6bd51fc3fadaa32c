// Advertising campaigns: which slots the player may use, their display, and buying one.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "market/reliz_game_script.h"
#include "player/player_stats.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/save.h"

namespace pf {

namespace {

// A book counts once its study is complete. Read straight from the record: the store's own
// reading of the books lives in the shop, and this is the same comparison.
bool bookFinished(int id) {
  const auto& progress = SV().unlockSkillLitra;
  if (id < 0 || static_cast<std::size_t>(id) >= progress.size() ||
      static_cast<std::size_t>(id) >= kLitraFullValue.size())
    return false;
  return progress[static_cast<std::size_t>(id)] == kLitraFullValue[static_cast<std::size_t>(id)];
}

std::int64_t campaignCost(const AdBoostParametr& kind, float factor) {
  return static_cast<std::int64_t>(static_cast<float>(kind.price) * factor);
}

}  // namespace

bool RelizGameScript::campaignUnlocked(int slot) {
  switch (slot) {
    case 0:
      return true;
    case 1:
      return bookFinished(1);
    case 2:
      return bookFinished(2);
    case 3:
      return bookFinished(4);
    default:
      return false;
  }
}

void RelizGameScript::UpdateAdboost(int id) {
  const auto& list = SV().releasedGames;
  if (id < 0 || static_cast<std::size_t>(id) >= list.size() ||
      static_cast<std::size_t>(id) >= Panelgames.size())
    return;
  const RelizGame& g = list[static_cast<std::size_t>(id)];
  SalesPanel& p = *Panelgames[static_cast<std::size_t>(id)];
  for (std::size_t c = 0; c < AdboostPtr.size(); ++c) {
    const AdBoostParametr& kind = AdboostPtr[c];
    if (g.Adboost[c])
      p.fill[c].fill = g.TimeAdboost[c] / kind.Time;
    else if (g.CooldownTime[c])
      p.fill[c].fill = (kind.Timedelay - g.TimeDelayAdboost[c]) / kind.Timedelay;
    else
      p.fill[c].fill = 1;
    const bool open = campaignUnlocked(static_cast<int>(c));
    p.lock[c].active = !open;
    const std::int64_t cost = open ? campaignCost(kind, g.adBoostPrice[c]) : 0;
    // The label follows the price: written again only when the price it shows changed.
    if (open && (p.campaign[c].price != cost || p.price[c].text.empty())) {
      char buf[24] = {'-'};
      const auto end = std::to_chars(buf + 1, buf + sizeof buf, cost);
      p.price[c].text.assign(buf, end.ptr);
    }
    p.campaign[c].price = cost;
  }
}

void RelizGameScript::PressIdAdBoost(const std::string& id) {
  // 1: three digits of panel index, one digit of slot; anything else is not a campaign button.
  if (id.size() != 4) return;
  for (char ch : id)
    if (ch < '0' || ch > '9') return;
  const std::size_t index = static_cast<std::size_t>(std::stoi(id.substr(0, 3)));
  const std::size_t slot = static_cast<std::size_t>(id[3] - '0');
  Save& sv = SV();
  if (index >= sv.releasedGames.size() || slot >= AdboostPtr.size()) return;
  RelizGame& g = sv.releasedGames[index];
  // 2: a locked slot, a running campaign or a cool-down with time left does nothing.
  if (!campaignUnlocked(static_cast<int>(slot)) || g.Adboost[slot] || g.TimeDelayAdboost[slot] > 0)
    return;
  const AdBoostParametr& kind = AdboostPtr[slot];
  const std::int64_t cost = campaignCost(kind, g.adBoostPrice[slot]);  // 3
  auto& stats = PlayerStats::instance();
  if (stats.Data.Money.value() < cost) {  // 4
    PushSent::instance().SetNews(NewsKind::Message, "", L().Messages.Offers.NoMoney, 0, 1, 0.0f, 0);
    Engine::instance().audio.play(sound::kAttention);
    return;
  }
  stats.ChangeMoney(true, cost);  // 5
  PushSent::instance().SetSMS(L().Messages.Bank.Name, L().Messages.Bank.Charge,
                              "<color=#C93131>-" + std::to_string(cost) + "</color>", 0, 5.0f);
  Engine::instance().audio.play(sound::kSend);
  g.minusMoney =
      static_cast<int>(std::min<std::int64_t>(std::int64_t{g.minusMoney} + cost, INT32_MAX));
  g.TimeAdboost[slot] = kind.Time;
  g.Adboost[slot] = true;
  g.adBoostPrice[slot] += 0.2f;
  UpdateAdboost(static_cast<int>(index));
}

}  // namespace pf

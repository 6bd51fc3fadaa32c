// Platforms on the concept panel: choosing one, its licence offer and purchase, the market shares.
#include <algorithm>

#include "engine/engine.h"
#include "engine/media.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "production/concept_game.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {
// A flag list shorter than the platform table counts as "not held", so saves with fewer entries
// can be read without a range check at the call.
bool held(const Bools& flags, int p) {
  return p >= 0 && p < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(p)];
}
}  // namespace

// A licensed platform is chosen at once; an unlicensed one leaves the concept unchanged and posts
// an offer.
void ConceptGame::pressPlatform(int idPlatforms) {
  const int p = idPlatforms;
  if (p < 0 || p >= kPlatforms) return;
  const Save& sv = SV();
  if (held(sv.unlocPlatformsLicensie, p)) {
    // Takes back the previous platform's cost before adding the new one. Going from platform 0 to
    // 3 subtracts 1000 and adds 25000, and picking the same one again changes nothing. The range
    // test keeps the unchosen marker 50 from indexing the table.
    if (conceptWork.idPlatform >= 0 && conceptWork.idPlatform < kPlatforms)
      conceptWork.minusMoney -= SendPlatformMinus[static_cast<std::size_t>(conceptWork.idPlatform)];
    conceptWork.idPlatform = p;
    conceptWork.minusMoney += SendPlatformMinus[static_cast<std::size_t>(p)];
    PlatformsTE.text = GetNamePlatforms(p);
    PlatformImg.sprite = p + 1;
    UpdateMoney();
    OpenPanelSetting(0);
    return;
  }
  // Platform 0 has no licence price: SendPlatform starts at platform 1, so p - 1 would be -1.
  if (p < 1) return;
  // BuyPlatform takes its platform from here, so a newer offer replaces the older one.
  CoatsBuyPlatform = p;
  PushSent::instance().SetNews(
      NewsKind::Message, "",
      fillIn(L().Messages.Offers.Licence,
             {{"name", sv.namePlayer},
              {"platform", GetNamePlatforms(p)},
              {"money", std::to_string(SendPlatform[static_cast<std::size_t>(p - 1)])}}),
      0, 3, 0, 0);
}

void ConceptGame::BuyPlatform() {
  Save& sv = SV();
  auto& push = PushSent::instance();
  const int p = CoatsBuyPlatform;
  if (p < 1 || p >= kPlatforms || held(sv.unlocPlatformsLicensie, p)) {
    push.CloseNews();  // a second offer for a licence already bought costs nothing
    return;
  }
  const int price = SendPlatform[static_cast<std::size_t>(p - 1)];
  auto& stats = PlayerStats::instance();
  // Money equal to the price is enough. On refusal the offer stays open and can be tried again.
  if (stats.Data.Money.value() < price) {
    Engine::instance().audio.play(sound::kAttention);
    return;
  }
  sv.unlocPlatformsLicensie[static_cast<std::size_t>(p)] = true;
  stats.ChangeMoney(true, price);
  push.SetSMS(L().Messages.Bank.Name, L().Messages.Bank.Charge,
              "<color=#C93131>-" + std::to_string(price) + "</color>", 0, 5.0f);
  push.CloseNews();
  Engine::instance().audio.play(sound::kSend);
  // Redraws the licence text. The purchase does not choose the platform; that takes another press.
  ViewPlatforms();
}

void ConceptGame::ViewPlatforms() {
  const Save& sv = SV();
  const Lang& l = L();
  for (int p = 0; p < kPlatforms; ++p) {
    auto& b = PoolBlockPlatform[static_cast<std::size_t>(p)];
    b.block.active = held(sv.unlocPlatformsTime, p);
    if (!b.block.active) continue;
    const int share = p < static_cast<int>(sv.platformProc.size())
                          ? sv.platformProc[static_cast<std::size_t>(p)]
                          : 0;
    b.share.text = l.dolyMarket + ": <color=#0C9CDB>" + std::to_string(share) + "</color>";
    b.license.text =
        l.license + ": " +
        (held(sv.unlocPlatformsLicensie, p) ? "<color=#30B454>" + l.available + "</color>"
                                            : "<color=#C93131FF>" + l.notAvailable + "</color>");
  }
}

// Platform 0 gets a, the unlocked platforms from 3 on share b, and platforms 1 and 2 split the
// rest. With a = 40, b = 30 and a factor of 0.48, the rest is 30: platform 1 gets 14 and platform
// 2 gets 16. Four later platforms then get 30 / 4 = 7 each, and the remaining 2 go to nobody.
void ConceptGame::UpdateProcPlatform() {
  Save& sv = SV();
  if (sv.platformProc.size() < static_cast<std::size_t>(kPlatforms))
    sv.platformProc.resize(kPlatforms);
  auto& rng = Engine::instance().rng;
  int a, b;
  if (sv.year > 14) {
    a = rng.Int(25, 45);
    b = rng.Int(20, 34);
  } else {
    a = rng.Int(35, 45);
    b = rng.Int(25, 35);
  }
  auto& share = sv.platformProc;
  share[0] = a;
  share[1] = static_cast<int>(rng.Real(0.45f, 0.5f) * static_cast<float>(100 - a - b));
  // Taken as the remainder, so rounding in share[1] is not lost and the first three shares add up
  // to 100 - b.
  share[2] = 100 - a - b - share[1];
  int n = 0;
  for (int p = 3; p < kPlatforms; ++p) n += held(sv.unlocPlatformsTime, p) ? 1 : 0;
  // Also prevents a division by zero below. Locked platforms keep whatever share they had.
  if (n == 0) return;
  for (int p = 3; p < kPlatforms; ++p)
    if (held(sv.unlocPlatformsTime, p)) share[static_cast<std::size_t>(p)] = b / n;
}

}  // namespace pf

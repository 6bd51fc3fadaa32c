// The studio's buildings: the studio view's building and radio, the studio panel's building tab
// and the upgrade to the next level or building.
#include <algorithm>

#include "engine/engine.h"
#include "player/player_stats.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "studio/studio_script.h"

namespace pf {

namespace {

// A bar's fill: the share of the goal reached, no more than full.
float share(std::int64_t have, std::int64_t goal) {
  if (goal <= 0) return 1.0f;
  return std::clamp(static_cast<float>(have) / static_cast<float>(goal), 0.0f, 1.0f);
}

// chosen: money equal to the price buys the upgrade, and the button shows then too, so that a
// player who has exactly the sum is not shown a tab that waits for one more coin; the fans must
// be above the need, as the tab has always asked.
bool canUpgrade(std::int64_t money, std::int64_t fans, const StudioScript::StageRow& row) {
  return money >= row.price && fans > row.fans;
}

}  // namespace

const StudioScript::StageRow& StudioScript::currentRow() const {
  const auto& st = SV().Studio;
  const auto& rows = FanAndMoneyStage[static_cast<std::size_t>(std::clamp(st.Number, 0, 2))];
  return rows[static_cast<std::size_t>(std::clamp(st.Stage, 0, static_cast<int>(rows.size()) - 1))];
}

void StudioScript::UpdateStudio() {
  const auto& st = SV().Studio;
  const StudioPos& b = Studios[static_cast<std::size_t>(std::clamp(st.Number, 0, 2))];
  const int level = std::clamp(st.Stage, 0, static_cast<int>(b.StudioSprite.size()) - 1);
  StudioImg.sprite = b.StudioSprite[static_cast<std::size_t>(level)];
  RadioAt = b.RadioPos;
  UpdateWorker();
  UpdateGG();
}

void StudioScript::ViewStudioPanel() {
  const Save& sv = SV();
  const auto& st = sv.Studio;
  const auto& t = L().StudioTexts;
  int taken = 0;
  for (const auto& w : st.ListWorker) taken += w.inPlace ? 1 : 0;  // every place counts here
  StudioInf[0].text = t.PlacesTaken + std::to_string(taken) + "/" + std::to_string(places());
  StudioZdanie.text = t.Stage + std::to_string(st.Number + 1) + t.Level +
                      std::to_string(st.Stage + 1) + "/" + std::to_string(levels());
  for (int b = 0; b < kBuildings; ++b)
    StudioZdanieImg[static_cast<std::size_t>(b)].active = b == st.Number;

  if (atLastLevel()) {
    StudioUpdate.active = false;
    for (auto& te : StudioZdanieTE) te.text = t.Max;
    for (auto& bar : StudioimgGraf) bar.fill = 1;
    return;
  }
  const StageRow& row = currentRow();
  std::int64_t money = 0, fans = 0;
  if (auto* ps = PlayerStats::get()) money = ps->Data.Money.value(), fans = ps->Data.Fans.value();
  // Before the studio opens (its tutorial shows the studio view) there is nothing to upgrade.
  StudioUpdate.active = sv.isStudio && canUpgrade(money, fans, row);
  StudioZdanieTE[0].text = std::to_string(money) + "\n/" + std::to_string(row.price);
  StudioZdanieTE[1].text = std::to_string(fans) + "\n/" + std::to_string(row.fans);
  StudioimgGraf[0].fill = share(money, row.price);
  StudioimgGraf[1].fill = share(fans, row.fans);
  // An upgrade always costs more than a big spend: the press asks first.
  StudioUpdate.confirm =
      fillIn(L().ComfortTexts.ConfirmUpgrade, {{"amount", std::to_string(row.price)}});
}

// Offered, and taken, once the money reaches the level's price and the fans are above its need:
// the button and the operation apply the same test, so a press that slips past a stale button
// cannot buy an upgrade the tab would not offer. The last level has nothing to buy.
void StudioScript::UnlockZdanieLVL() {
  if (!studioOpen("UnlockZdanieLVL")) return;
  auto* ps = PlayerStats::get();
  if (!ps) return;
  auto& st = SV().Studio;
  if (!atLastLevel()) {
    const StageRow& row = currentRow();
    if (canUpgrade(ps->Data.Money.value(), ps->Data.Fans.value(), row)) {
      ps->ChangeMoney(true, Securelong(row.price));
      if (st.Stage + 1 >= levels()) {
        st.Number += 1;
        st.Stage = 0;
      } else {
        st.Stage += 1;
      }
      UpdateStudio();
    }
  }
  ViewStudioPanel();
}

}  // namespace pf

/*
 * Keeps the player's money and fans as live balances and turns stored experience into levels.
 * PlayerStart copies the balances from the record into Data, changes then act on Data, and
 * copyToSave writes them back, so the record's money and fans lag in between. Levels, experience
 * and career income are changed in the record directly. Both change methods end in
 * UpdateStatsPlayer, which refreshes texts, debt check and achievements together.
 */
#include "player/player_stats.h"

#include <cassert>

#include "engine/engine.h"
#include "engine/media.h"
#include "events/push_sent.h"
#include "player/room_manager.h"
#include "state/changes.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {
PlayerStats* g_stats = nullptr;

// Index is the current level: 100 points lead from level 0 to 1, 225 from 1 to 2, 6225 from 49 to
// 50.
std::array<int, 50> makeScores() {
  std::array<int, 50> t{};
  for (int l = 0; l < 50; ++l) t[static_cast<std::size_t>(l)] = 100 + 125 * l;
  return t;
}

// Index is the reached level minus one: reaching level 7 reads entry 6 and gives 135, level 3
// gives 30, level 8 gives 60.
std::array<int, 50> makeGrants() {
  std::array<int, 50> t{};
  for (int level = 1; level <= 50; ++level) {
    int op = 60;
    if (level == 7 || level == 13 || level == 19 || level == 25)
      op = 135;
    else if ((level >= 2 && level <= 6) || (level >= 14 && level <= 18))
      op = 30;
    t[static_cast<std::size_t>(level - 1)] = op;
  }
  return t;
}
}  // namespace

const std::array<int, 50> PlayerStats::LVLscore = makeScores();
const std::array<int, 50> PlayerStats::LVLOP = makeGrants();

PlayerStats& PlayerStats::instance() {
  assert(g_stats);
  return *g_stats;
}
PlayerStats* PlayerStats::get() { return g_stats; }

PlayerStats::PlayerStats() {
  g_stats = this;
  lvlBar.fill = 0;
  table_.widget("moneyText", moneyText)
      .widget("fansText", fansText)
      .widget("nameText", nameText)
      .widget("lvlText", lvlText)
      .widget("lvlBar", lvlBar)
      .field("ps.TexnolForce", ps.techForce)
      .field("ps.DisainForce", ps.designForce);
  table_.computed("Data.Money", [this] { return std::to_string(Data.Money.value()); });
  table_.computed("Data.Fans", [this] { return std::to_string(Data.Fans.value()); });
  addPlayerPanels();
  catalogToken_ = Engine::instance().catalog.add("PlayerStats", &table_);
}

PlayerStats::~PlayerStats() {
  if (g_stats == this) g_stats = nullptr;
}

void PlayerStats::ChangeMoney(bool Minus, Securelong amount) {
  Save& sv = SV();
  Data.Money = Minus ? Data.Money - amount : Data.Money + amount;
  if (!Minus) {
    // Career income grows with gains and is not reduced by spending; going through Securelong
    // makes the sum saturate instead of overflowing.
    sv.statsPlayer.allMoney = (Securelong(sv.statsPlayer.allMoney) + amount).value();
    hooks.incomeScore(sv.statsPlayer.allMoney);
  }
  if (Data.Money.value() < 0) {  // the achievement of the first debt
    hooks.achievementProgress(16, 1);
    hooks.achievementsCheck();
  }
  UpdateStatsPlayer();
}

void PlayerStats::ChangeFans(bool Minus, Securelong amount) {
  Data.Fans = Minus ? Data.Fans - amount : Data.Fans + amount;
  UpdateStatsPlayer();
}

void PlayerStats::UpdateStatsPlayer() {
  moneyText.text = Data.Money.text();
  fansText.text = Data.Fans.text();
  Credit();
  // One check for the whole change: each check walks every achievement.
  for (int id : {11, 12, 13, 14, 15}) hooks.achievementProgress(id, Data.Fans.value());
  // These ids follow career income rather than the balance, so spending does not set them back.
  for (int id : {3, 4, 5}) hooks.achievementProgress(id, SV().statsPlayer.allMoney);
  hooks.achievementsCheck();
}

void PlayerStats::copyToSave() {
  Save& sv = SV();
  sv.money = Data.Money.value();
  sv.fans = Data.Fans.value();
}

void PlayerStats::UpdateLVL() {
  // Must come first: it leaves less experience than the next level costs, which keeps the bar
  // below full until level 50.
  LvlCheck();
  changes().tell(Change::Skills);
  const Save& sv = SV();
  lvlText.text = std::to_string(sv.LVL);
  lvlBar.fill = sv.LVL < 50 ? static_cast<float>(sv.LVLscore) /
                                  static_cast<float>(LVLscore[static_cast<std::size_t>(sv.LVL)])
                            : 1.0f;
}

void PlayerStats::LvlCheck() {
  Save& sv = SV();
  if (sv.LVL >= 50 || sv.LVL < 0) return;
  bool levelled = false;
  // One call can pass several levels. With 400 points at level 0, 100 and then 225 are taken,
  // leaving level 2 with 75 points and 60 + 30 skill points granted.
  while (sv.LVL < 50 && sv.LVLscore >= LVLscore[static_cast<std::size_t>(sv.LVL)]) {
    // Subtract before raising LVL, because the price is indexed by the level being left.
    sv.LVLscore -= LVLscore[static_cast<std::size_t>(sv.LVL)];
    sv.LVL += 1;
    const int grant = LVLOP[static_cast<std::size_t>(sv.LVL - 1)];
    sv.op += grant;
    if (auto* p = PushSent::get())
      p->SetSMS(L().Messages.Player.LevelUp, std::to_string(sv.LVL),
                fillIn(L().Messages.Player.LevelUpGrant, {{"op", std::to_string(grant)}}), 2, 5.0f);
    // The room depends on the level, so it is checked again at each step.
    if (auto* room = RoomManager::get()) room->checkRoomId();
    levelled = true;
  }
  if (levelled) Engine::instance().audio.play(sound::kLevelUp);
}

void PlayerStats::PlayerStart() {
  const Save& sv = SV();
  // Load both balances before UpdateStatsPlayer, which shows and judges what Data holds.
  Data.Money = sv.money;
  Data.Fans = sv.fans;
  UpdateStatsPlayer();
  UpdateLVL();
  nameText.text = sv.namePlayer;
  // The avatar, energy, computer, room and cat as the record left them.
  VieweSpritePalyer();
  updateEnergy();
  if (auto* room = RoomManager::get()) {
    room->UpdateKompHar();
    if (sv.tutors[0]) {
      room->RoomsUpdate();
      if (sv.year > 7) room->ActiveCat();
    }
  }
  hooks.waitingCards();
}

}  // namespace pf

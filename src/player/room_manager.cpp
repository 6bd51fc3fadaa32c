/*
 * Derives the computer's strength from the equipped parts, the room from the player's level, and
 * the utility bill from the wattage of all devices. UpdateKompHar stores three sums that
 * computerTerm later reads, so it has to run after parts change for the term to be current.
 * RoomsUpdate refreshes the pictures and goes through checkRoomId to SetPosRoom, which keeps the
 * cat's place valid for the room. The bill is taken through PlayerStats, so it triggers the same
 * debt check as other spending.
 */
#include "player/room_manager.h"

#include <cassert>
#include <cstdio>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {
RoomManager* g_room = nullptr;

// Reads a part table of any length; an id outside it counts as part 0, so a bad id in the record
// cannot read past the end.
template <std::size_t N>
int at(const std::array<int, N>& t, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < N ? t[static_cast<std::size_t>(i)] : t[0];
}
}  // namespace

RoomManager& RoomManager::instance() {
  assert(g_room);
  return *g_room;
}
RoomManager* RoomManager::get() { return g_room; }

RoomManager::RoomManager() {
  g_room = this;
  // Three rooms: a small flat, a bigger one, a loft. Positions are fractions of the room view.
  // chosen: three layouts of our own; the spots are fractions of the room view, so they hold at
  // any screen size.
  Rooms[0] = RoomPos{
      {0.30f, 0.62f}, {0.82f, 0.55f}, {{0.55f, 0.80f}, {0.15f, 0.85f}, {0.70f, 0.70f}}, false};
  // The rooms offer 3, 4 and 5 cat places, so a place index valid in one may not exist in another.
  Rooms[1] = RoomPos{{0.25f, 0.60f},
                     {0.85f, 0.52f},
                     {{0.50f, 0.82f}, {0.10f, 0.80f}, {0.65f, 0.72f}, {0.40f, 0.90f}},
                     true};
  Rooms[2] =
      RoomPos{{0.35f, 0.58f},
              {0.88f, 0.50f},
              {{0.60f, 0.84f}, {0.12f, 0.78f}, {0.75f, 0.68f}, {0.45f, 0.92f}, {0.25f, 0.70f}},
              true};
  computerImage.set = "case";
  roomImage.set = "room_view";
  // Each monitor image keeps its own fixed sprite; RoomsUpdate switches between them by
  // visibility.
  for (std::size_t i = 0; i < monitors.size(); ++i)
    monitors[i].set = "monitor", monitors[i].sprite = static_cast<int>(i);
  phoneImage.set = "phone";
  consoleImage.set = "console";
  cat.set = "room", cat.sprite = 7, cat.active = false;
  windowImage.set = "room", windowImage.sprite = 6;
  table_.widget("komputerText", komputerText)
      .widget("computerImage", computerImage)
      .widget("caseAnimator", caseAnimator)
      .widget("roomImage", roomImage)
      .widget("phoneImage", phoneImage)
      .widget("consoleImage", consoleImage)
      .widget("cat", cat)
      .widget("windowImage", windowImage)
      .field("forceKomp", forceKomp)
      .field("graficaKomp", graficaKomp)
      .field("speedKomp", speedKomp)
      .field("RoomId", RoomId)
      .field("catPlace", catPlace);
  for (std::size_t i = 0; i < monitors.size(); ++i)
    table_.widget("monitors[" + std::to_string(i) + "]", monitors[i]);
  catalogToken_ = Engine::instance().catalog.add("RoomManager", &table_);
}

RoomManager::~RoomManager() {
  if (g_room == this) g_room = nullptr;
}

// The monitor adds to graphics only and the memory to speed only. With every part at 0, power is
// 60 + 10 + 30, graphics 10 + 10 + 55 + 25 and speed 50 + 15 + 30 + 5, which makes 100 each.
void RoomManager::UpdateKompHar() {
  const auto& r = SV().roomSetting;
  forceKomp = at(CPUPower, r.cpu) + at(MotherPower, r.motherbBoard) + at(GPUPower, r.gpu);
  graficaKomp = at(CPUGraf, r.cpu) + at(MotherGraf, r.motherbBoard) + at(GPUGraf, r.gpu) +
                at(MonitorGraf, r.monitor);
  speedKomp = at(CPUSpeed, r.cpu) + at(MotherSpeed, r.motherbBoard) + at(GPUSpeed, r.gpu) +
              at(OperaSpeed, r.memory);
  UpdatePlayerStatsKomp();
}

void RoomManager::UpdatePlayerStatsKomp() {
  const Lang& l = L();
  komputerText.text = "<color=#E05E5E>" + l.power + ": " + std::to_string(forceKomp) +
                      "</color>\n" + l.graphic + ": " + std::to_string(graficaKomp) +
                      "<color=#6EA5FF>\n" + l.speed + ": " + std::to_string(speedKomp) + "</color>";
  computerImage.sprite = SV().roomSetting.corpus;
}

// The strongest parts reach 1000 in each characteristic, so the divisors scale both shares to at
// most 1 and the term peaks at 0.3515625 + 0.2109375 = 0.5625. With every part at 0 it is 0.05625.
float RoomManager::computerTerm() const {
  return static_cast<float>(forceKomp + graficaKomp) * 0.3515625f / 2000.0f +
         static_cast<float>(speedKomp) * 0.2109375f / 1000.0f;
}

void RoomManager::RoomsUpdate() {
  const auto& r = SV().roomSetting;
  checkRoomId();
  caseAnimator.trigger(std::to_string(r.corpus));
  // Unlike the table lookups, a monitor id outside 0..3 has no fallback here: no monitor is shown.
  for (std::size_t i = 0; i < monitors.size(); ++i)
    monitors[i].active = static_cast<int>(i) == r.monitor;
  phoneImage.sprite = r.phone;
  consoleImage.sprite = r.console;
}

void RoomManager::checkRoomId() {
  const int lvl = SV().LVL;
  // Levels below 10 live in room 0, 10 to 24 in room 1, and 25 upward in room 2.
  RoomId = lvl < 10 ? 0 : lvl < 25 ? 1 : 2;
  roomImage.sprite = RoomId;
  SetPosRoom(RoomId);
}

// An unknown id changes nothing. Otherwise a cat place beyond the room's list returns to 0: place
// 4 exists in room 2 but not in room 1.
void RoomManager::SetPosRoom(int id) {
  if (id < 0 || id > 2) return;
  windowImage.active = Rooms[static_cast<std::size_t>(id)].Window;
  if (catPlace >= static_cast<int>(Rooms[static_cast<std::size_t>(id)].CatsPos.size()))
    catPlace = 0;
}

void RoomManager::ActiveCat() { cat.active = true; }

// Draws among the current room's places, so RoomId must be up to date; the cat may draw the place
// it already has.
void RoomManager::ChangePosCat() {
  const auto& places = Rooms[static_cast<std::size_t>(RoomId)].CatsPos;
  catPlace = Engine::instance().rng.Int(0, static_cast<int>(places.size()) - 1);
}

void RoomManager::KomunalMOney() {
  const auto& r = SV().roomSetting;
  // Drawn once, between about 2.3 and 3.4, so the charge and the message use the same price.
  const float price = COMUNAL + Engine::instance().rng.Real(-0.5f, 0.6f);
  const int watts = at(CPUVat, r.cpu) + at(GrafVat, r.gpu) + at(MotherVat, r.motherbBoard) +
                    at(MonitorVat, r.monitor) + at(OperaVat, r.memory) + at(ConsoleVat, r.console) +
                    at(PhoneVat, r.phone);
  // The fraction is dropped. With every id at 0 the devices draw 497 watts, and at a price of 2.8
  // the bill is 1391.
  const auto bill = static_cast<std::int64_t>(static_cast<float>(watts) * price);
  if (auto* ps = PlayerStats::get()) ps->ChangeMoney(true, bill);
  char priceText[32];
  std::snprintf(priceText, sizeof priceText, "%.2f", static_cast<double>(price));
  if (auto* p = PushSent::get())
    p->SetSMS(L().Messages.Player.UtilitiesName,
              fillIn(L().Messages.Player.UtilitiesBill,
                     {{"watts", std::to_string(watts)}, {"price", priceText}}),
              "<color=#C93131>-" + std::to_string(bill) + "</color>", 0, 5.0f);
}

}  // namespace pf

// The flat: the computer built from the equipped parts, the devices on the desk, the room that
// grows with the level, the utility bill, and where the cat sits.
#pragma once

#include <array>
#include <vector>

#include "engine/inspect.h"
#include "engine/ui.h"

namespace pf {

struct Vec2 {
  float x = 0, y = 0;
};

// Layout of one room, in fractions of the room view (0..1).
struct RoomPos {
  Vec2 Computer;              // the computer desk
  Vec2 Shkaf;                 // the wardrobe
  std::vector<Vec2> CatsPos;  // places the cat may sit at
  bool Window = false;
};

class RoomManager {
 public:
  RoomManager();
  ~RoomManager();
  static RoomManager& instance();
  static RoomManager* get();

  // ---- computer ----
  void UpdateKompHar();          // recompute the three characteristics and show them
  void UpdatePlayerStatsKomp();  // the characteristics text and the computer picture
  int forceKomp = 0, graficaKomp = 0, speedKomp = 0;
  // The work force's computer term, seconds off the base interval.
  float computerTerm() const;

  // ---- room ----
  void RoomsUpdate();
  void checkRoomId();
  void SetPosRoom(int id);
  void ActiveCat();
  void ChangePosCat();
  void KomunalMOney();  // the utility bill
  int RoomId = 0;
  int catPlace = 0;  // index into the room's CatsPos

  // ---- tables ----
  static constexpr std::array<int, 11> CPUPower{60, 75, 80, 90, 100, 120, 155, 180, 190, 210, 460};
  static constexpr std::array<int, 11> CPUGraf{10, 25, 35, 40, 50, 60, 95, 100, 124, 166, 200};
  static constexpr std::array<int, 11> CPUSpeed{50,  70,  170, 250, 280, 300,
                                                350, 380, 430, 460, 500};
  static constexpr std::array<int, 9> GPUPower{30, 75, 55, 60, 65, 70, 90, 120, 250};
  static constexpr std::array<int, 9> GPUGraf{55, 100, 140, 220, 310, 400, 480, 530, 600};
  static constexpr std::array<int, 9> GPUSpeed{30, 50, 90, 80, 110, 150, 190, 240, 300};
  static constexpr std::array<int, 5> MotherPower{10, 60, 150, 200, 290};
  static constexpr std::array<int, 5> MotherGraf{10, 25, 30, 35, 50};
  static constexpr std::array<int, 5> MotherSpeed{15, 30, 40, 60, 100};
  static constexpr std::array<int, 4> MonitorGraf{25, 35, 90, 150};
  static constexpr std::array<int, 4> OperaSpeed{5, 30, 80, 100};
  static constexpr std::array<int, 11> CPUVat{75, 100, 120, 140, 210, 190, 180, 190, 230, 220, 200};
  static constexpr std::array<int, 9> GrafVat{130, 160, 220, 320, 300, 310, 440, 500, 580};
  static constexpr std::array<int, 5> MotherVat{10, 15, 20, 25, 30};
  static constexpr std::array<int, 4> MonitorVat{50, 65, 80, 100};
  static constexpr std::array<int, 4> OperaVat{12, 12, 12, 10};
  static constexpr std::array<int, 8> ConsoleVat{220, 280, 350, 400, 220, 280, 550, 700};
  static constexpr std::array<int, 22> PhoneVat{0,   220, 200, 220, 240, 240, 200, 240,
                                                240, 243, 220, 200, 220, 240, 240, 200,
                                                240, 240, 243, 200, 210, 220};
  static constexpr float COMUNAL = 2.8f;
  std::array<RoomPos, 3> Rooms;

  // ---- screen ----
  ui::Text komputerText;              // the characteristics
  ui::Image computerImage;            // the case picture ("case" set)
  ui::Animator caseAnimator;          // trigger = the case number
  ui::Image roomImage;                // the room picture ("room" set: 0..2)
  std::array<ui::Image, 4> monitors;  // one shown: the equipped monitor
  ui::Image phoneImage, consoleImage;
  ui::Image cat;  // shown once the cat lives here
  ui::Image windowImage;

 private:
  Inspector table_;
  CatalogToken catalogToken_;
};

}  // namespace pf

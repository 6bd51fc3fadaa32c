// The debugging mini-game: lines of code are written by pressing the button with each line's key
// word before its timer runs out. Won, it pays off work; timed out, it adds work or a bug.
#pragma once

#include <array>
#include <string>

#include "engine/frame_loop.h"
#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

class MiniGame {
 public:
  MiniGame();
  ~MiniGame();
  static MiniGame& instance();
  static MiniGame* get();

  // chosen: six word buttons: enough that the right word has to be looked for, few enough to
  // read within the countdown.
  static constexpr int kButtons = 6;  // word buttons on the console

  // ---- the game ----
  void Start_minigame(int id);    // kind 0, started by the news queue; pauses the game
  void frame(float dt);           // the line timer; runs although the game is paused
  void Mini_1_PressText(int id);  // word button id
  void Mini_1_UpdateTEXT();       // the line is written: the next one, or the next block
  void checkMiniGameEnd();        // a win or a timeout, with its outcome
  void Close_minigame();

  // ---- state (not stored) ----
  bool gamemini = false;  // a mini-game runs
  int col = 0;            // blocks still to write
  int idBloc = 0;         // the block, in the language's code blocks
  int idText = 0;         // the line within it
  int idBttn = 0;         // the button holding the right word
  float time = 0;         // seconds spent on this line
  float timeEnd = 5;      // seconds allowed for it
  bool timebool = false;  // the timer ran out
  static constexpr std::array<const char*, 33> Haos = {
      "string", "abc",   "games",  "System", "to",    "switch", "usb",    "user", "wilduser",
      "ADD",    "{",     ".",      "close",  "pub",   "select", "remove", "up",   "down",
      "tiktak", "Mikki", "Virage", "Moscow", "delet", "reload", "piter",  "but",  "buy",
      "/",      "|",     "&",      "1",      "10101", "123"};

  // ---- screen ----
  ui::Panel MiniGamePanel;
  std::array<ui::Panel, 1> MiniGames;  // one page per kind
  ui::Text Console, ConsoleTE, TimeTE;
  std::array<ui::Text, kButtons> PressTE;
  std::array<ui::Button, kButtons> PressButtons;                         // Mini_1_PressText(i)
  std::array<ui::Image, kButtons> PressImg;                              // tinted with RedGray
  static constexpr std::uint32_t RedGray[2] = {0xC93131FF, 0xFFFFFFFF};  // wrong press, normal

 private:
  int lines() const;  // lines of the current block
  void pickBlock();
  void dealWords();  // a new right button, decoys everywhere, the key word on the right one
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
  HandlerToken frameToken_;
};

}  // namespace pf

/*
 * Runs a timed word-picking game and applies its result to the freelance contract or to the game
 * in development. Start_minigame picks a block of code and deals the first word; each right press
 * writes a line and deals the next one, while frame counts the time. Both a finished last block
 * and a timeout go through checkMiniGameEnd, which tells them apart by col and timebool and then
 * closes the game. The flag gamemini guards frame and the presses, so nothing moves once it is
 * false.
 */
#include "production/mini_game.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "engine/engine.h"
#include "engine/media.h"
#include "events/push_sent.h"
#include "production/work_panel.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {
MiniGame* g_mini = nullptr;

// A line needs both its text and its key word, so the shorter list sets the length: 5 texts with 4
// words make 4 playable lines.
int blockLines(const stringMiniGame& b) {
  return static_cast<int>(std::min(b.Text.size(), b.Word.size()));
}

// "#0.#"
std::string seconds(float v) {
  // Rounded before the choice of format, so 2.97 is shown as "3" and not "3.0", while 3.46 becomes
  // "3.5". Time below 0 is shown as 0.
  const double r = std::round(std::max(0.0f, v) * 10.0) / 10.0;
  char buf[32];
  if (r == std::floor(r))
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(r));
  else
    std::snprintf(buf, sizeof buf, "%.1f", r);
  return buf;
}
}  // namespace

MiniGame& MiniGame::instance() {
  assert(g_mini);
  return *g_mini;
}
MiniGame* MiniGame::get() { return g_mini; }

MiniGame::MiniGame() {
  g_mini = this;
  auto& e = Engine::instance();
  MiniGames[0].parent = &MiniGamePanel;
  Console.parent = ConsoleTE.parent = TimeTE.parent = &MiniGames[0];
  for (int i = 0; i < kButtons; ++i) {
    const auto s = static_cast<std::size_t>(i);
    PressButtons[s].parent = PressTE[s].parent = PressImg[s].parent = &MiniGames[0];
    PressButtons[s].op = "MiniGame.Mini_1_PressText", PressButtons[s].args = {std::to_string(i)};
    const std::string n = "[" + std::to_string(i) + "]";
    table_.widget("PressTE" + n, PressTE[s])
        .widget("PressButtons" + n, PressButtons[s])
        .widget("PressImg" + n, PressImg[s]);
  }
  table_.widget("MiniGamePanel", MiniGamePanel)
      .widget("MiniGames[0]", MiniGames[0])
      .widget("Console", Console)
      .widget("ConsoleTE", ConsoleTE)
      .widget("TimeTE", TimeTE)
      .field("gamemini", gamemini)
      .field("col", col)
      .field("idBloc", idBloc)
      .field("idText", idText)
      .field("idBttn", idBttn)
      .field("time", time)
      .field("timeEnd", timeEnd)
      .field("timebool", timebool);
  opsToken_ = OpsScope(e.ops)
                  .add("MiniGame.Mini_1_PressText", [this](int id) { Mini_1_PressText(id); })
                  .done();
  catalogToken_ = e.catalog.add("MiniGame", &table_);
  frameToken_ = e.loop.onFrame(FrameSlot::Screen, [this](const Frame& f) { frame(f.dt); });
}

MiniGame::~MiniGame() {
  if (g_mini == this) g_mini = nullptr;
}

// Also 0 when idBloc is outside the list, so a test of lines() is enough before indexing a block.
int MiniGame::lines() const {
  const auto& blocks = L().MiniGame_1;
  return idBloc >= 0 && idBloc < static_cast<int>(blocks.size())
             ? blockLines(blocks[static_cast<std::size_t>(idBloc)])
             : 0;
}

void MiniGame::pickBlock() {
  const auto& blocks = L().MiniGame_1;
  auto& rng = Engine::instance().rng;
  // With no blocks at all idBloc becomes 0, the loop below is not entered and its modulo by zero
  // is never reached. With only empty blocks the loop goes round once and lines() stays 0, which
  // the callers check.
  idBloc = rng.Int(0, std::max(0, static_cast<int>(blocks.size()) - 1));
  // A block without lines could never be written; another one is taken instead.
  for (std::size_t tries = 0; tries < blocks.size() && lines() == 0; ++tries)
    idBloc = (idBloc + 1) % static_cast<int>(blocks.size());
}

void MiniGame::dealWords() {
  auto& rng = Engine::instance().rng;
  idBttn = rng.Int(0, kButtons - 1);
  // The decoys go on all buttons first, and the right one is overwritten at the end. This also
  // takes back the red tint of wrong presses on the previous line.
  for (int i = 0; i < kButtons; ++i) {
    PressTE[static_cast<std::size_t>(i)].text =
        Haos[static_cast<std::size_t>(rng.Int(0, static_cast<int>(Haos.size()) - 1))];
    PressImg[static_cast<std::size_t>(i)].color = RedGray[1];
  }
  const auto& blocks = L().MiniGame_1;
  if (lines() == 0) return;
  const std::string& word =
      blocks[static_cast<std::size_t>(idBloc)].Word[static_cast<std::size_t>(idText)];
  ConsoleTE.text = word;
  PressTE[static_cast<std::size_t>(idBttn)].text = word;
}

void MiniGame::Start_minigame(int id) {
  (void)id;  // kind 0 is the only one
  auto& rng = Engine::instance().rng;
  ToolBox::PauseAllGame(true);
  Engine::instance().audio.typingMuted = true;
  MiniGames[0].active = true;
  MiniGamePanel.active = true;
  // Counts whole blocks, not lines: the player has one or two blocks to write.
  col = rng.Int(1, 2);
  idText = 0;
  Console.text.clear();
  time = 0;
  timeEnd = rng.Real(3.5f, 6.5f);
  timebool = false;
  pickBlock();
  gamemini = true;
  // col is at least 1 here, so the game closes without a win or a loss being applied.
  if (lines() == 0) {  // no code to write in this language file: nothing to play
    Close_minigame();
    return;
  }
  dealWords();
  TimeTE.text = seconds(timeEnd - time);
}

void MiniGame::frame(float dt) {
  if (!gamemini) return;
  time += dt;
  TimeTE.text = seconds(timeEnd - time);
  // A timeout is noticed only here. Closing clears gamemini, so the outcome is applied once.
  if (time >= timeEnd) {
    timebool = true;
    checkMiniGameEnd();
  }
}

void MiniGame::Mini_1_PressText(int id) {
  if (!gamemini || id < 0 || id >= kButtons) return;
  if (id == idBttn) {
    time = 0;
    timeEnd = Engine::instance().rng.Real(3.5f, 6.5f);
    Mini_1_UpdateTEXT();
    return;
  }
  // A wrong press costs a second: with 4.2 allowed and 3.4 used, the time becomes 4.4 and the next
  // frame ends the game. The dealt words stay, and pressing the same button again costs another
  // second.
  time += 1;
  PressImg[static_cast<std::size_t>(id)].color = RedGray[0];
  Engine::instance().audio.play(sound::kAttention);
}

void MiniGame::Mini_1_UpdateTEXT() {
  const auto& blocks = L().MiniGame_1;
  if (lines() == 0) return;
  const auto& block = blocks[static_cast<std::size_t>(idBloc)];
  if (idText + 1 >= lines()) {
    // The last line must be appended before pickBlock and the reset of idText, which move on to
    // another block. In a block of 3 lines this branch is taken at idText 2.
    Console.text += "\n" + block.Text[static_cast<std::size_t>(idText)];
    pickBlock();
    idText = 0;
    col -= 1;
    checkMiniGameEnd();
  } else {
    idText += 1;
    Console.text += "\n" + block.Text[static_cast<std::size_t>(idText - 1)];
  }
  // checkMiniGameEnd may just have closed the game, and then no further words are dealt.
  if (gamemini) dealWords();
}

void MiniGame::checkMiniGameEnd() {
  Save& sv = SV();
  auto* m = WorkPanel::get();
  auto& push = PushSent::instance();
  // Tested before the timeout, so a finished game counts as won. With neither a contract nor a
  // development running, both outcomes only close the game.
  if (col <= 0) {
    if (sv.isFreelance) {
      if (m) m->addTechBall(true, true), m->addDesignBall(true, true);
      push.SetSMS(L().Messages.Work.KindHacker, L().Messages.Work.KindHackerJob,
                  "<color=#FFC300>-2</color>  <color=#2AC4EC>-2</color>", 0, 5.0f);
    } else if (sv.isGameInDevelopment) {
      if (m) m->removeBugBall();
      push.SetSMS(L().Messages.Work.KindHacker, L().Messages.Work.KindHackerGame,
                  L().Messages.Work.BugRemoved, 0, 5.0f);
    }
    Close_minigame();
  } else if (timebool) {
    if (sv.isFreelance) {
      auto& c = sv.takenFreelanceJob;
      // chosen: a tenth more of what is left, and the card shows exactly what was added, so the
      // player reads the counters' change; work already overdone adds nothing.
      const int addT = std::max(c.techLeft, 0) / 10;
      const int addD = std::max(c.designLeft, 0) / 10;
      c.techLeft += addT;
      c.designLeft += addD;
      if (m)
        m->techBar.text = std::to_string(std::max(c.techLeft, 0)),
        m->designBar.text = std::to_string(std::max(c.designLeft, 0));
      // Only what was added is shown; a job too near its end to add to says so.
      std::string added;
      if (addT > 0) added = "<color=#FFC300>+" + std::to_string(addT) + "</color>";
      if (addD > 0)
        added += (added.empty() ? "" : "  ") + std::string("<color=#2AC4EC>+") +
                 std::to_string(addD) + "</color>";
      if (added.empty()) added = L().ComfortTexts.NothingAdded;
      push.SetSMS(textAt(L().freelanceClients, c.client), L().Messages.Work.ClientRedo, added, 0,
                  5.0f);
    } else if (sv.isGameInDevelopment) {
      if (m) m->addBugBall();
      push.SetSMS(L().Messages.Work.EvilHacker, L().Messages.Work.EvilHackerGame,
                  L().Messages.Work.BugAdded, 0, 5.0f);
    }
    Close_minigame();
  }
}

void MiniGame::Close_minigame() {
  // The flags are reset before CloseNews is called, so the game already counts as over by then.
  timebool = false;
  gamemini = false;
  MiniGamePanel.active = false;
  PushSent::instance().CloseNews();
}

}  // namespace pf

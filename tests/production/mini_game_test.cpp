/*
 * Plays the writing mini-game from its opening to its two endings, a finished text and a line
 * timer that has run out, both on a contract and in game development. Each test makes a new
 * career, and those that reach an ending first set the kind of work in the save, because the
 * result goes to that work's counters. Presses go through Mini_1_PressText, while frames let the
 * timer run. The outcome is read from the save, the front SMS and the pause flag.
 */
#include "production/mini_game.h"

#include <gtest/gtest.h>

#include "events/push_sent.h"
#include "state/lang_manager.h"
#include "state/toolbox.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::TestGame;

// The mini-game started as the news queue starts it, on block `block` with `blocks` to write.
MiniGame& start(int block, int blocks) {
  PushSent::instance().SetNews(NewsKind::MiniGame, "", "", 0, 0, 2, 0);
  auto& m = MiniGame::instance();
  EXPECT_TRUE(m.gamemini);
  // Overwrites the block and the count that opening the game has set, so these three assignments
  // must follow SetNews.
  m.idBloc = block;
  m.col = blocks;
  m.idText = 0;
  return m;
}

int lineCount(int block) {
  return static_cast<int>(L().MiniGame_1[static_cast<std::size_t>(block)].Text.size());
}

// Writes the rest of the current block with right presses.
void finishBlock(MiniGame& m) {
  // The count is taken before the loop, since the last right press may move idBloc on to another
  // block. The right button is read anew for every press, and gamemini ends the loop once the game
  // closes.
  const int lines = lineCount(m.idBloc);
  for (int i = m.idText; i < lines && m.gamemini; ++i) m.Mini_1_PressText(m.idBttn);
}

TEST(MiniGame, StartPausesAndDealsTheKeyWord) {
  TestGame g;
  g.newCareer();
  PushSent::instance().SetNews(NewsKind::MiniGame, "", "", 0, 0, 2, 0);
  auto& m = MiniGame::instance();
  EXPECT_TRUE(m.gamemini);
  EXPECT_TRUE(ToolBox::pauseBool);
  EXPECT_TRUE(m.MiniGamePanel.active);
  EXPECT_TRUE(m.col == 1 || m.col == 2);
  EXPECT_TRUE(m.timeEnd >= 3.5f && m.timeEnd <= 6.5f);
  const auto& block = L().MiniGame_1[static_cast<std::size_t>(m.idBloc)];
  EXPECT_EQ(m.ConsoleTE.text, block.Word[0]);
  EXPECT_EQ(m.PressTE[static_cast<std::size_t>(m.idBttn)].text, block.Word[0]);
  for (const auto& t : m.PressTE) EXPECT_FALSE(t.text.empty());
}

TEST(MiniGame, PressesAndTheLineTimer) {
  TestGame g;
  g.newCareer();
  g.sv().isGameInDevelopment = true;
  // A block of one line would be finished by the first right press, so one with at least two is
  // looked up.
  int block = 0;
  while (lineCount(block) < 2) ++block;
  auto& m = start(block, 1);
  // A fixed limit makes the countdown exact: 5 minus two one-second frames shows 3.
  m.timeEnd = 5;
  g.frames(1.0f, 2);  // runs although the game is paused
  EXPECT_FLOAT_EQ(m.time, 2);
  EXPECT_EQ(m.TimeTE.text, "3");
  const int wrong = (m.idBttn + 1) % MiniGame::kButtons;
  m.Mini_1_PressText(wrong);
  // A wrong press costs one second, 2 + 1 = 3, and the line stays unwritten.
  EXPECT_FLOAT_EQ(m.time, 3);
  EXPECT_EQ(m.PressImg[static_cast<std::size_t>(wrong)].color, MiniGame::RedGray[0]);
  EXPECT_EQ(Engine::instance().audio.last(), "attention");
  EXPECT_EQ(m.idText, 0);
  m.Mini_1_PressText(m.idBttn);
  EXPECT_EQ(m.time, 0);
  EXPECT_TRUE(m.timeEnd >= 3.5f && m.timeEnd <= 6.5f);
  EXPECT_EQ(m.idText, 1);
  EXPECT_EQ(m.Console.text, "\n" + L().MiniGame_1[static_cast<std::size_t>(block)].Text[0]);
  for (const auto& img : m.PressImg) EXPECT_EQ(img.color, MiniGame::RedGray[1]);
}

TEST(MiniGame, WinOnAContractPaysOffTwoAndTwo) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  sv.isFreelance = true;
  sv.takenFreelanceJob.techLeft = 1;
  sv.takenFreelanceJob.designLeft = 3;
  sv.takenFreelanceJob.MGDelay = 0;
  auto& m = start(0, 2);
  finishBlock(m);
  EXPECT_TRUE(m.gamemini);  // one more block to write
  EXPECT_EQ(m.col, 1);
  finishBlock(m);
  EXPECT_FALSE(m.gamemini);
  EXPECT_FALSE(ToolBox::pauseBool);
  // Two units come off each side without stopping at zero: 1 - 2 = -1 and 3 - 2 = 1.
  EXPECT_EQ(sv.takenFreelanceJob.techLeft, -1);
  EXPECT_EQ(sv.takenFreelanceJob.designLeft, 1);
  const auto& sms = PushSent::instance().smsItems.front().sms;
  EXPECT_EQ(sms.Name, "Добрый хакер");
  EXPECT_EQ(sms.infText, "Я случайно.");
  EXPECT_EQ(sms.MonText, "<color=#FFC300>-2</color>  <color=#2AC4EC>-2</color>");
}

TEST(MiniGame, TimeoutOnAContractAddsATenthOfWhatIsLeft) {
  // The SMS shows only what was added, and a job with nothing left to add says so.
  struct Case {
    int tech, design, addT, addD;
    const char* told;
  };
  // The tenth is a whole number rounded down: 25 gives 2 and 9 gives 0. A remainder below zero,
  // such as -3, adds nothing.
  for (const Case& c :
       {Case{25, 9, 2, 0, "<color=#FFC300>+2</color>"},
        Case{40, 108, 4, 10, "<color=#FFC300>+4</color>  <color=#2AC4EC>+10</color>"},
        Case{-3, 30, 0, 3, "<color=#2AC4EC>+3</color>"}, Case{5, 9, 0, 0, "переделывать нечего"}}) {
    TestGame g;
    g.newCareer();
    auto& sv = g.sv();
    sv.isFreelance = true;
    sv.takenFreelanceJob.client = 4;
    sv.takenFreelanceJob.techLeft = c.tech;
    sv.takenFreelanceJob.designLeft = c.design;
    sv.takenFreelanceJob.timeWork = sv.takenFreelanceJob.allTimeWork = 1000;
    sv.takenFreelanceJob.MGDelay = -1;
    auto& m = start(0, 1);
    // A line's limit is at most 6.5 s, so 20 half-second frames are enough, and the bound stops
    // the loop if the game never closes.
    for (int i = 0; i < 20 && m.gamemini; ++i) g.frames(0.5f);
    EXPECT_FALSE(m.gamemini);
    EXPECT_EQ(sv.takenFreelanceJob.techLeft, c.tech + c.addT);
    EXPECT_EQ(sv.takenFreelanceJob.designLeft, c.design + c.addD);
    const auto& sms = PushSent::instance().smsItems.front().sms;
    EXPECT_EQ(sms.Name, textAt(L().freelanceClients, 4));
    EXPECT_EQ(sms.infText, "Нам не понравилось, сделайте так.");
    EXPECT_EQ(sms.MonText, c.told);
  }
}

TEST(MiniGame, OutcomesInDevelopment) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  sv.isGameInDevelopment = true;
  sv.CreatGame.bugBalls = 0;
  sv.researchPoints = 0;
  auto& m = start(0, 1);
  finishBlock(m);
  // With no bugs there is nothing to take off, yet the win still pays a research point and the SMS
  // still reports one bug less.
  EXPECT_EQ(sv.CreatGame.bugBalls, 0);
  EXPECT_EQ(sv.researchPoints, 1);
  EXPECT_EQ(PushSent::instance().smsItems.front().sms.MonText, "<color=#EC0005>-1 баг</color>");
  start(0, 1);
  g.frames(1.0f, 7);
  EXPECT_EQ(sv.CreatGame.bugBalls, 1);
  EXPECT_EQ(PushSent::instance().smsItems.front().sms.infText,
            "Хахахаа, вот вам бесконечный цикл!");
  EXPECT_FALSE(ToolBox::pauseBool);
}

TEST(MiniGame, ClosingDuringAStageSetupKeepsThePause) {
  TestGame g;
  g.newCareer();
  g.sv().isGameInDevelopment = true;
  // The stage setup needs the pause for itself, so closing the mini-game lifts it only when
  // StageOn is false, as in the tests above.
  PushSent::instance().StageOn = true;
  auto& m = start(0, 1);
  g.frames(1.0f, 7);
  EXPECT_FALSE(m.gamemini);
  EXPECT_TRUE(ToolBox::pauseBool);
}

}  // namespace
}  // namespace pf

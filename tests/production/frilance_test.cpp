/*
 * Checks freelance work from offer to payment. freelanceDay fills and ages the offer slots in the
 * save, takeFreelanceJob copies one of them into takenFreelanceJob, and finishFreelanceJob decides
 * whether that contract is paid, fined or still running. The slots, the running contract and the
 * isFreelance flag are shared through the save, while the cards, the work panel and the SMS list
 * mirror them. Contract time is held in seconds, five to a game day.
 */
#include "production/frilance.h"

#include <gtest/gtest.h>

#include "events/push_sent.h"
#include "player/player_stats.h"
#include "production/work_panel.h"
#include "state/toolbox.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf {
namespace {

using test::TestGame;

// Both times start equal, as in a generated offer; 20 seconds means four days. The reload time of
// 10 keeps the offer from being due for replacement.
FreelanceJob offer(int tech, int design, int money, float seconds) {
  FreelanceJob w;
  w.techLeft = tech, w.designLeft = design, w.moneyWork = money;
  w.timeWork = w.allTimeWork = seconds;
  w.reloadTime = 10;
  return w;
}

// Sizes and pay are random, so the checks are bounds tied to the length: five days give 25 seconds
// and a reload time of 5 * 3 / 2 = 7.
TEST(Freelance, NewCareerGetsFiveOffersSizedToTheWorkForce) {
  TestGame g(3);
  g.newCareer();
  g.frames(0.02f);  // one fixed step: the work force is known
  Frilance::instance().freelanceDay();
  const float force = PlayerStats::instance().ps.techForce;
  for (const FreelanceJob& w : g.sv().freelanceJobs) {
    const int days = static_cast<int>(w.timeWork / 5);
    EXPECT_EQ(w.timeWork, 5.0f * days);
    EXPECT_EQ(w.allTimeWork, w.timeWork);
    EXPECT_TRUE(days >= 2 && days <= 14) << days;
    EXPECT_EQ(w.reloadTime, days * 3 / 2);
    EXPECT_FALSE(w.ready);
    const int tries = static_cast<int>(w.timeWork / force) + 1;
    EXPECT_LE(w.techLeft, tries);
    const int total = w.techLeft + w.designLeft;
    EXPECT_GE(w.moneyWork, 50 * total);
    EXPECT_LE(w.moneyWork, 74 * total);
    // Pay is a whole rate per unit of work, so it divides evenly. The max avoids a division by
    // zero for an offer without work.
    EXPECT_EQ(w.moneyWork % std::max(total, 1), 0);
  }
  for (int i = 0; i < Frilance::kSlots; ++i)  // each card pictures its own client
    EXPECT_EQ(Frilance::instance().clientImage[static_cast<std::size_t>(i)].sprite,
              g.sv().freelanceJobs[static_cast<std::size_t>(i)].client);
  EXPECT_TRUE(Frilance::instance().offerCards[0].active);
}

TEST(Freelance, TakingAnOfferStartsTheContract) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  sv.freelanceJobs[2] = offer(6, 4, 600, 20);
  auto& menu = MenuManager::instance();
  // Opened first so that taking the job has a panel to close.
  menu.JobsPanel();
  Frilance::instance().takeFreelanceJob(2);
  EXPECT_TRUE(sv.isFreelance);
  EXPECT_FALSE(menu.JobsB);
  const FreelanceJob& c = sv.takenFreelanceJob;
  EXPECT_EQ(c.techLeft, 6);
  EXPECT_EQ(c.moneyWork, 600);
  EXPECT_EQ(c.reloadTime, 0);
  EXPECT_TRUE(c.MGDelay >= 5 && c.MGDelay <= 9) << c.MGDelay;
  EXPECT_TRUE(sv.freelanceJobs[2].ready);
  EXPECT_TRUE(sv.freelanceJobs[2].delayWork >= 7 && sv.freelanceJobs[2].delayWork <= 24);
  EXPECT_TRUE(WorkPanel::instance().PanelStatsSharAnim.bools["Work"]);
  EXPECT_EQ(WorkPanel::instance().techBar.text, "6");
  EXPECT_FALSE(WorkPanel::instance().bugGB.active);
  auto& f = Frilance::instance();
  EXPECT_FALSE(f.JobSelectButton[0].interactable);
  EXPECT_EQ(f.WaitButton[0].sprite, f.ChangerSprite[1]);
  EXPECT_TRUE(f.waitingCards[2].active);
  // The card shows one day more than the stored count, since a slot at 0 still waits for the next
  // day.
  EXPECT_EQ(f.delayWork[2].text, "Новое задание через:\n<color=#A90018>" +
                                     std::to_string(sv.freelanceJobs[2].delayWork + 1) +
                                     " д.</color>");

  // While it runs nothing else can be taken, not even through the registry.
  sv.freelanceJobs[3] = offer(1, 1, 100, 10);
  Engine::instance().ops.call("Frilance.SelectFrilance", {"3"});
  EXPECT_FALSE(sv.freelanceJobs[3].ready);
  EXPECT_EQ(sv.takenFreelanceJob.moneyWork, 600);
}

TEST(Freelance, SmallContractsOfferNoMiniGame) {
  for (int seed = 1; seed <= 4; ++seed) {
    TestGame g(static_cast<std::uint64_t>(seed));
    g.newCareer();
    auto& sv = g.sv();
    sv.freelanceJobs[0] = offer(3, 2, 250, 100);
    Frilance::instance().takeFreelanceJob(0);
    EXPECT_GT(sv.takenFreelanceJob.MGDelay, 5);
    // Twenty seconds go past the mini-game delay of at most 9 yet stay well inside the 100-second
    // limit, so the contract ends by finished work and pays in full.
    g.frames(0.1f, 200);
    EXPECT_FALSE(sv.isFreelance);
    EXPECT_EQ(sv.statsPlayer.freelanceMoney, 250);
    for (const News& n : PushSent::instance()._newpaper) EXPECT_NE(n.IdPanel, 4);
  }
}

// Time is judged before work: at -0.01 the contract is fined even with nothing left to do, while
// exactly 0 is still on time. Work counts as done at zero or below, so an overshoot of -1 is paid.
TEST(Freelance, CompletionCheck) {
  struct Case {
    float timeLeft;
    int tech, design;
    std::int64_t change;  // money after - before
    bool ends;
  };
  for (const Case& c :
       {Case{0, 0, 0, 1001, true}, Case{3, -1, 0, 1001, true}, Case{-0.01f, 0, 0, -350, true},
        Case{-0.01f, 4, 2, -350, true}, Case{3, 1, 0, 0, false}}) {
    TestGame g;
    g.newCareer();
    auto& sv = g.sv();
    auto& stats = PlayerStats::instance();
    sv.isFreelance = true;
    sv.takenFreelanceJob = offer(c.tech, c.design, 1001, 50);
    sv.takenFreelanceJob.timeWork = c.timeLeft;
    const auto before = stats.Data.Money.value();
    const auto earned = sv.statsPlayer.allMoney;
    Frilance::instance().finishFreelanceJob();
    EXPECT_EQ(stats.Data.Money.value() - before, c.change) << c.timeLeft;
    EXPECT_EQ(sv.isFreelance, !c.ends);
    EXPECT_EQ(sv.statsPlayer.freelanceMoney, c.change > 0 ? 1001 : 0);
    // The fine lowers the balance but must not touch the lifetime earnings.
    EXPECT_EQ(sv.statsPlayer.allMoney - earned, c.change > 0 ? 1001 : 0);
    auto& items = PushSent::instance().smsItems;
    if (c.change > 0) {
      ASSERT_FALSE(items.empty());
      EXPECT_EQ(items.front().sms.Name, "CodeHunter");
      EXPECT_EQ(items.front().sms.infText, "С вами приятно иметь дело! Вот обещанная сумма.");
      EXPECT_EQ(items.front().sms.MonText, "<color=#30B454>+1001</color>");
    } else if (c.change < 0) {
      ASSERT_FALSE(items.empty());
      EXPECT_EQ(items.front().sms.infText, "Вы не вошли в срок работы. Прошу выплатить неустойку!");
      EXPECT_EQ(items.front().sms.MonText, "<color=#C93131>-350</color>");
    }
    if (c.ends) {
      EXPECT_FALSE(WorkPanel::instance().PanelStatsSharAnim.bools["Work"]);
    }
  }
}

TEST(Freelance, AContractLastsItsDaysOfUnpausedPlay) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  sv.freelanceJobs[0] = offer(10000, 0, 1000, 10);  // two days, never finished
  Frilance::instance().takeFreelanceJob(0);
  // -1 switches the mini-game offer off, so its panel cannot interrupt the timing.
  sv.takenFreelanceJob.MGDelay = -1;
  // 19 frames use 9.5 of the 10 seconds, and the 100 paused ones must use none. The next frame
  // reaches 0 and the one after goes below it, which ends the contract with the fine.
  g.frames(0.5f, 19);
  ToolBox::PauseAllGame(true);
  g.frames(0.5f, 100);
  ToolBox::PauseAllGame(false);
  EXPECT_TRUE(sv.isFreelance);
  g.frames(0.5f, 1);
  EXPECT_TRUE(sv.isFreelance);  // exactly 0 left
  g.frames(0.5f, 1);
  EXPECT_FALSE(sv.isFreelance);
  EXPECT_EQ(PlayerStats::instance().Data.Money.value(), -350);
}

// An open panel protects the offers on display from being swapped under the player's hand, but
// slots waiting for a new offer keep counting: 3 becomes 2.
TEST(Freelance, OffersDoNotExpireWhileTheJobsPanelIsOpen) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  auto& f = Frilance::instance();
  for (auto& w : sv.freelanceJobs) w = offer(5, 5, 500, 20), w.reloadTime = 0;
  sv.freelanceJobs[1].ready = true, sv.freelanceJobs[1].delayWork = 3;
  MenuManager::instance().JobsPanel();
  f.freelanceDay();
  EXPECT_EQ(sv.freelanceJobs[0].moneyWork, 500);  // would have been replaced
  EXPECT_EQ(sv.freelanceJobs[1].delayWork, 2);
  // The same call toggles the panel, so this one closes it.
  MenuManager::instance().JobsPanel();
  f.freelanceDay();
  // The old offers stood at 0, so any other value proves a replacement.
  EXPECT_NE(sv.freelanceJobs[0].reloadTime, 0);  // replaced now
  for (int day = 0; day < 3; ++day) f.freelanceDay();
  EXPECT_FALSE(
      sv.freelanceJobs[1].ready);  // waited its days, then a new offer that counts down at once
  // Two countdown days have already run on the new offer: a four-day job starts at 6 and shows 4
  // here.
  EXPECT_EQ(sv.freelanceJobs[1].reloadTime,
            static_cast<int>(sv.freelanceJobs[1].timeWork / 5) * 3 / 2 - 2);
  EXPECT_EQ(f.SrokTE[0].text,
            "Срок: <color=#A90018>" +
                std::to_string(static_cast<int>(sv.freelanceJobs[0].timeWork / 5)) + " д.</color>");
}

}  // namespace
}  // namespace pf

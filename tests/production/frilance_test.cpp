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

FrilanceWork offer(int texnol, int disain, int money, float seconds) {
  FrilanceWork w;
  w.texnolShar = texnol, w.disainShar = disain, w.moneyWork = money;
  w.timeWork = w.allTimeWork = seconds;
  w.reloadTime = 10;
  return w;
}

TEST(Freelance, NewCareerGetsFiveOffersSizedToTheWorkForce) {
  TestGame g(3);
  g.newCareer();
  g.frames(0.02f);  // one fixed step: the work force is known
  Frilance::instance().UpdateFrilance();
  const float force = PlayerStats::instance().ps.TexnolForce;
  for (const FrilanceWork& w : g.sv().frilanceWork) {
    const int days = static_cast<int>(w.timeWork / 5);
    EXPECT_EQ(w.timeWork, 5.0f * days);
    EXPECT_EQ(w.allTimeWork, w.timeWork);
    EXPECT_TRUE(days >= 2 && days <= 14) << days;
    EXPECT_EQ(w.reloadTime, days * 3 / 2);
    EXPECT_FALSE(w.ready);
    const int tries = static_cast<int>(w.timeWork / force) + 1;
    EXPECT_LE(w.texnolShar, tries);
    const int total = w.texnolShar + w.disainShar;
    EXPECT_GE(w.moneyWork, 50 * total);
    EXPECT_LE(w.moneyWork, 74 * total);
    EXPECT_EQ(w.moneyWork % std::max(total, 1), 0);
  }
  for (int i = 0; i < Frilance::kSlots; ++i)  // each card pictures its own client
    EXPECT_EQ(Frilance::instance().IzdatelImg[static_cast<std::size_t>(i)].sprite,
              g.sv().frilanceWork[static_cast<std::size_t>(i)].izdatel);
  EXPECT_TRUE(Frilance::instance().workFrilance[0].active);
}

TEST(Freelance, TakingAnOfferStartsTheContract) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  sv.frilanceWork[2] = offer(6, 4, 600, 20);
  auto& menu = MenuManager::instance();
  menu.JobsPanel();
  Frilance::instance().SelectFrilance(2);
  EXPECT_TRUE(sv.isFreelance);
  EXPECT_FALSE(menu.JobsB);
  const FrilanceWork& c = sv.selectFrilanceWork;
  EXPECT_EQ(c.texnolShar, 6);
  EXPECT_EQ(c.moneyWork, 600);
  EXPECT_EQ(c.reloadTime, 0);
  EXPECT_TRUE(c.MGDelay >= 5 && c.MGDelay <= 9) << c.MGDelay;
  EXPECT_TRUE(sv.frilanceWork[2].ready);
  EXPECT_TRUE(sv.frilanceWork[2].delayWork >= 7 && sv.frilanceWork[2].delayWork <= 24);
  EXPECT_TRUE(WorkPanel::instance().PanelStatsSharAnim.bools["Work"]);
  EXPECT_EQ(WorkPanel::instance().SharPanelTexnol.text, "6");
  EXPECT_FALSE(WorkPanel::instance().BagGB.active);
  auto& f = Frilance::instance();
  EXPECT_FALSE(f.JobSelectButton[0].interactable);
  EXPECT_EQ(f.WaitButton[0].sprite, f.ChangerSprite[1]);
  EXPECT_TRUE(f.delayFrilance[2].active);
  EXPECT_EQ(f.delayWork[2].text, "Новое задание через:\n<color=#A90018>" +
                                     std::to_string(sv.frilanceWork[2].delayWork + 1) +
                                     " д.</color>");

  // While it runs nothing else can be taken, not even through the registry.
  sv.frilanceWork[3] = offer(1, 1, 100, 10);
  Engine::instance().ops.call("Frilance.SelectFrilance", {"3"});
  EXPECT_FALSE(sv.frilanceWork[3].ready);
  EXPECT_EQ(sv.selectFrilanceWork.moneyWork, 600);
}

TEST(Freelance, SmallContractsOfferNoMiniGame) {
  for (int seed = 1; seed <= 4; ++seed) {
    TestGame g(static_cast<std::uint64_t>(seed));
    g.newCareer();
    auto& sv = g.sv();
    sv.frilanceWork[0] = offer(3, 2, 250, 100);
    Frilance::instance().SelectFrilance(0);
    EXPECT_GT(sv.selectFrilanceWork.MGDelay, 5);
    g.frames(0.1f, 200);
    EXPECT_FALSE(sv.isFreelance);
    EXPECT_EQ(sv.statsPlayer.moneyFrillance, 250);
    for (const News& n : PushSent::instance()._newpaper) EXPECT_NE(n.IdPanel, 4);
  }
}

TEST(Freelance, CompletionCheck) {
  struct Case {
    float timeLeft;
    int texnol, disain;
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
    sv.selectFrilanceWork = offer(c.texnol, c.disain, 1001, 50);
    sv.selectFrilanceWork.timeWork = c.timeLeft;
    const auto before = stats.Data.Money.value();
    const auto earned = sv.statsPlayer.allMoney;
    Frilance::instance().EndFrilance();
    EXPECT_EQ(stats.Data.Money.value() - before, c.change) << c.timeLeft;
    EXPECT_EQ(sv.isFreelance, !c.ends);
    EXPECT_EQ(sv.statsPlayer.moneyFrillance, c.change > 0 ? 1001 : 0);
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
  sv.frilanceWork[0] = offer(10000, 0, 1000, 10);  // two days, never finished
  Frilance::instance().SelectFrilance(0);
  sv.selectFrilanceWork.MGDelay = -1;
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

TEST(Freelance, OffersDoNotExpireWhileTheJobsPanelIsOpen) {
  TestGame g;
  g.newCareer();
  auto& sv = g.sv();
  auto& f = Frilance::instance();
  for (auto& w : sv.frilanceWork) w = offer(5, 5, 500, 20), w.reloadTime = 0;
  sv.frilanceWork[1].ready = true, sv.frilanceWork[1].delayWork = 3;
  MenuManager::instance().JobsPanel();
  f.UpdateFrilance();
  EXPECT_EQ(sv.frilanceWork[0].moneyWork, 500);  // would have been replaced
  EXPECT_EQ(sv.frilanceWork[1].delayWork, 2);
  MenuManager::instance().JobsPanel();
  f.UpdateFrilance();
  EXPECT_NE(sv.frilanceWork[0].reloadTime, 0);  // replaced now
  for (int day = 0; day < 3; ++day) f.UpdateFrilance();
  EXPECT_FALSE(
      sv.frilanceWork[1].ready);  // waited its days, then a new offer that counts down at once
  EXPECT_EQ(sv.frilanceWork[1].reloadTime,
            static_cast<int>(sv.frilanceWork[1].timeWork / 5) * 3 / 2 - 2);
  EXPECT_EQ(f.SrokTE[0].text,
            "Срок: <color=#A90018>" +
                std::to_string(static_cast<int>(sv.frilanceWork[0].timeWork / 5)) + " д.</color>");
}

}  // namespace
}  // namespace pf

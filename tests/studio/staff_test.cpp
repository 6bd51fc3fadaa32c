#include <gtest/gtest.h>

#include "events/push_sent.h"
#include "state/lang_manager.h"
#include "studio/studio_fixture.h"

namespace pf {
namespace {

using test::StudioGame;

TEST(StudioStaff, EnergyOverGameDaysThenRest) {
  StudioGame g(0, 0, 5);
  auto& w = g.sv().Studio.ListWorker[0];
  w = test::worker();
  w.maxEnergy = 120, w.energy = 16;
  g.sv().isGameInDevelopment = true;  // 6 a day on a game
  auto& s = g.studio();
  s.UpdateWorker();
  for (int expected : {10, 4, 0}) {
    s.updateWorkerEnergy();
    EXPECT_EQ(w.energy, expected);
    EXPECT_EQ(w.delayStopWork, 0);
  }
  EXPECT_FLOAT_EQ(s.Workerobj[0].energy.fill, 0);
  s.updateWorkerEnergy();  // worn out: a few days off, back at full energy
  const int rest = w.delayStopWork;
  EXPECT_GE(rest, 3);
  EXPECT_LE(rest, 7);
  EXPECT_EQ(w.energy, 120);
  EXPECT_EQ(s.Workerobj[0].face.color, StudioScript::kFaceResting);
  for (int d = 1; d < rest; ++d) {
    s.updateWorkerEnergy();
    EXPECT_EQ(w.energy, 120) << d;
    EXPECT_EQ(w.delayStopWork, rest - d);
  }
  s.updateWorkerEnergy();  // the last day off is a working day again
  EXPECT_EQ(w.delayStopWork, 0);
  EXPECT_EQ(w.energy, 114);
  EXPECT_EQ(s.Workerobj[0].face.color, StudioScript::kFaceWorking);

  // A contract takes 5 a day, idleness gives 3 up to the maximum.
  g.sv().isGameInDevelopment = false;
  g.sv().isFreelance = true;
  s.updateWorkerEnergy();
  EXPECT_EQ(w.energy, 109);
  g.sv().isFreelance = false;
  w.energy = 119;
  s.updateWorkerEnergy();
  EXPECT_EQ(w.energy, 120);
}

TEST(StudioStaff, PayDayChargesSalariesOfTheBuildingAndItsUpkeep) {
  {
    StudioGame g(1, 0);
    auto& list = g.sv().Studio.ListWorker;
    for (int k = 0; k < 5; ++k) list[static_cast<std::size_t>(k)] = test::worker(500, 6000);
    list[6] = test::worker(500, 9999);  // no desk for it in building 1: not paid
    g.sv().Studio.daysToBills = 0;
    g.sv().daysToUtilities = 30;  // no utility bill the same day
    g.setBalances(100000, 0);
    g.days(1);
    EXPECT_EQ(g.stats().Data.Money.value(), 100000 - 30000 - 14300);
    EXPECT_EQ(g.sv().Studio.daysToBills, 30);
    const auto& t = L().StudioTexts;
    const auto& items = PushSent::instance().smsItems;
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0].sms.Name, t.Bank);
    EXPECT_EQ(items[0].sms.infText, t.PayStudio);
    EXPECT_EQ(items[0].sms.MonText, "<color=#C93131>-14300</color>");
    EXPECT_EQ(items[1].sms.infText, t.PaySalaries);
    EXPECT_EQ(items[1].sms.MonText, "<color=#C93131>-30000</color>");
  }
  // An empty studio pays its upkeep alone, even into debt.
  StudioGame empty(0, 0);
  empty.setBalances(1000, 0);
  empty.studio().workerCost();
  EXPECT_EQ(empty.stats().Data.Money.value(), 1000 - 4600);
  int upkeep = 0, salaries = 0;
  for (const auto& item : PushSent::instance().smsItems) {
    upkeep += item.sms.infText == L().StudioTexts.PayStudio;
    salaries += item.sms.infText == L().StudioTexts.PaySalaries;
  }
  EXPECT_EQ(upkeep, 1);
  EXPECT_EQ(salaries, 0);
}

TEST(StudioStaff, SelectAndRemoveCheckThePlace) {
  StudioGame g(1, 0);
  g.sv().Studio.ListWorker[3] = test::worker();
  auto& s = g.studio();
  int closed = 0;
  s.hooks.closeWorkerCard = [&closed] { ++closed; };
  auto& push = PushSent::instance();
  std::vector<int> cards;  // the card area opens the worker's card (variant 0)
  push.hooks.openCard = [&cards](int variant) { cards.push_back(variant); };
  for (int bad : {-1, 8, 2, 6}) {  // out of range, empty, beyond the building's five places
    s.SelectWorkerInStudio(bad);
    EXPECT_TRUE(cards.empty()) << bad;
    EXPECT_EQ(s.idWorker, 0) << bad;
  }
  s.UpdateWorker();
  EXPECT_TRUE(s.Workerobj[3].obj.active);
  EXPECT_EQ(s.Workerobj[3].button.args, std::vector<std::string>{"3"});
  s.SelectWorkerInStudio(3);
  EXPECT_EQ(s.idWorker, 3);
  EXPECT_EQ(cards, std::vector<int>{0});
  s.RemoveWorkerInStudio();
  EXPECT_FALSE(g.sv().Studio.ListWorker[3].inPlace);
  EXPECT_EQ(g.sv().Studio.ListWorker[3].Money, 0);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(s.Workerobj[3].obj.active);
  s.idWorker = 8;  // a stale place: refused
  s.RemoveWorkerInStudio();
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace pf

// The confirming step: a button that asks first opens the card instead of calling its
// operation; "no" only closes it; "yes" makes the very call the press would have made, and that
// call is what a recorded session keeps. And when a spend is big enough to ask.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "player/spend_check.h"

namespace pf {
namespace {

TEST(Confirmation, AskingButtonCallsItsOperationOnlyOnYes) {
  Engine e(Engine::Options{});
  std::vector<int> paid;
  e.ops.add("Shop.Pay", [&paid](int amount) { paid.push_back(amount); });
  std::vector<std::string> heard;
  e.ops.setListener([&heard](const std::string& n, const std::vector<std::string>& a) {
    heard.push_back(n + (a.empty() ? "" : " " + a[0]));
  });
  ui::Button pay;
  pay.op = "Shop.Pay", pay.args = {"450000"}, pay.confirm = "Spend 450000?";
  auto& c = e.ops.confirmation;

  EXPECT_EQ(e.ops.press(pay), ui::PressResult::Pressed);
  EXPECT_TRUE(c.card.visible());
  EXPECT_EQ(c.question.text, "Spend 450000?");
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(e.ops.press(c.no), ui::PressResult::Pressed);
  EXPECT_FALSE(c.card.visible());
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(e.ops.press(c.yes), ui::PressResult::Hidden);  // nothing is asked now

  EXPECT_EQ(e.ops.press(pay), ui::PressResult::Pressed);
  EXPECT_EQ(e.ops.press(c.yes), ui::PressResult::Pressed);
  EXPECT_FALSE(c.card.visible());
  EXPECT_EQ(paid, std::vector<int>{450000});
  EXPECT_EQ(heard, (std::vector<std::string>{"Confirm.No", "Shop.Pay 450000"}));

  // A button that cannot be pressed asks nothing.
  pay.interactable = false;
  EXPECT_EQ(e.ops.press(pay), ui::PressResult::NotInteractable);
  EXPECT_FALSE(c.card.visible());
}

TEST(Confirmation, ABigSpendIsAboveHalfTheMoneyOrAboveOneHundredThousand) {
  struct Case {
    std::int64_t price, money;
    bool asks;
  };
  const Case cases[] = {
      {50000, 60000, true},      {50000, 100000, false},   {50001, 100000, true},
      {100000, 10000000, false}, {100001, 10000000, true}, {1200, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(asksFirst(c.price, c.money), c.asks) << c.price << " of " << c.money;
}

}  // namespace
}  // namespace pf

// A new career with the shop open, and short ways to press and read what the tests look at.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "player/player_stats.h"
#include "shop/shop_script.h"
#include "state/lang_manager.h"
#include "test_game.h"
#include "ui/menu_manager.h"

namespace pf::test {

// Starts a career from a seed and opens the shop panel through its named operation, so a test
// begins with the shop already up. Further presses go through the same operation table, while
// money, sounds and visibility are read straight from the live game objects.
struct ShopGame {
  explicit ShopGame(std::uint64_t seed = 1) : g(seed) {
    g.newCareer();
    call("MenuManager.ShopPanel");
  }
  void call(const std::string& op, std::vector<std::string> args = {}) {
    // ASSERT_TRUE returns from this helper only: a failed operation is recorded, but the calling
    // test runs on.
    ASSERT_TRUE(g.engine.ops.call(op, args).ok) << op;
  }
  void call(const std::string& op, int arg) {
    call(op, std::vector<std::string>{std::to_string(arg)});
  }
  void setMoney(long long m) { PlayerStats::instance().Data.Money = Securelong(m); }
  long long money() { return PlayerStats::instance().Data.Money.value(); }
  MenuManager& menu() { return MenuManager::instance(); }
  ShopScript& shop() { return ShopScript::instance(); }
  const Lang& lang() { return L(); }
  int sounds() { return g.engine.audio.count(); }
  const std::string& lastSound() { return g.engine.audio.last(); }
  int visible(auto& pool) {
    int n = 0;
    for (auto& b : pool) n += b.block.visible();
    return n;
  }

  TestGame g;
};

}  // namespace pf::test

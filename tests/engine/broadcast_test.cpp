#include "engine/broadcast.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pf {
namespace {

TEST(Broadcast, TellsListenersInOrderUntilTheirTokensGo) {
  Broadcast<int> b;
  std::string heard;
  std::optional<Broadcast<int>::Token> second;
  auto first = b.listen([&](int v) {
    heard += "a" + std::to_string(v);
    if (v == 2) second.reset();  // stops the other listener from the next notice on
  });
  second = b.listen([&](int v) { heard += "b" + std::to_string(v); });
  {
    auto scoped = b.listen([&](int v) { heard += "c" + std::to_string(v); });
    b.tell(1);
  }
  b.tell(2);
  b.tell(3);
  EXPECT_EQ(heard, "a1b1c1a2b2a3");

  // A moved token keeps the listener; the emptied one removes nothing.
  Broadcast<int>::Token kept = std::move(first);
  first.reset();
  b.tell(4);
  EXPECT_EQ(heard, "a1b1c1a2b2a3a4");
  kept.reset();
  EXPECT_EQ(b.size(), 0u);
}

}  // namespace
}  // namespace pf

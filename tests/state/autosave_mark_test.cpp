// The autosave mark: it shows on the frame the day's write of the career is known to have
// landed, in the player's language, and goes a moment later. The store's slice runs after every
// frame, as the main loop runs it where there is no writer thread.
#include <gtest/gtest.h>

#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "test_game.h"

namespace pf {
namespace {

TEST(AutosaveMark, ShowsWhenTheDaysWriteLandsThenGoes) {
  test::TestGame g;
  g.engine.store.useWriterThread(false);
  g.newCareer();
  auto frame = [&g](int n = 1) {
    for (int i = 0; i < n; ++i) {
      g.frames(0.1f);
      while (g.engine.store.runDeferred(1)) {
      }
    }
  };
  const auto& mark = PlayerSaves::instance().savedMark;
  EXPECT_FALSE(mark.visible());  // nothing written yet
  const int day = g.sv().day;
  int frames = 0;
  while (g.sv().day == day && frames < 200) {
    EXPECT_FALSE(mark.visible()) << frames;
    frame();
    ++frames;
  }
  ASSERT_NE(g.sv().day, day);
  EXPECT_FALSE(mark.visible());  // written after the frame: known on the next one
  frame();
  EXPECT_TRUE(mark.visible());
  EXPECT_EQ(mark.text, L().ComfortTexts.Saved);
  EXPECT_EQ(mark.text, "Сохранено");
  frame(13);  // 1.3 s on
  EXPECT_TRUE(mark.visible());
  frame(3);
  EXPECT_FALSE(mark.visible());
}

}  // namespace
}  // namespace pf

// A fresh game for every test: seeded generator, in-memory store, frames advanced by hand.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "game/game.h"
#include "game/session.h"
#include "state/player_saves.h"

namespace pf::test {

struct TestGame {
  explicit TestGame(std::uint64_t seed = 1, std::string dataDir = PF_SOURCE_DATA_DIR,
                    std::string store = ":memory:")
      : engine(Engine::Options{seed, std::move(store), std::move(dataDir), false,
                               PlayerSaves::storeSalvage()}),
        session(engine) {
    engine.browser.recordOnly(true);
    // A Russian device, whatever the machine running the tests says: with no stored choice the
    // game's texts are the Russian ones the tests spell out.
    engine.system.overrideLanguage("ru");
  }

  Save& sv() { return PlayerSaves::instance().sv; }

  // A new career as the start tutorial leaves it, then the game screen.
  void newCareer(const std::string& name = "Тест") {
    Save& s = sv();
    s = Save();
    s.Default();
    PlayerSaves::instance().sortThemes();
    s.namePlayer = name;
    s.tutors[0] = true;
    session.openGame();
  }

  void frames(float dt, int n = 1) {
    for (int i = 0; i < n; ++i) {
      session.frame(dt);
      if (autoclose) closeReadNews();
    }
  }
  // While on, every news panel whose only control is "close" is closed as soon as its buttons
  // show, as the runner's `autoclose on` does; panels that ask for a choice stay.
  bool autoclose = false;
  void closeReadNews() {
    for (auto* p = PushSent::get(); p && p->isNews && !p->_newpaper.empty();) {
      const News& head = p->_newpaper.front();
      if (head.IdPanel < 0 || head.IdPanel > 3 || head.IdPress != 1 || !p->PressNews[1].visible())
        return;
      p->CloseNews();
    }
  }
  // Whole in-game days at one frame per in-game second.
  void days(int n) { frames(1.0f, n * 5); }
  // `n` days, their writes sent to the file, and one more frame for the game to hear how they went.
  void daysWritten(int n) {
    days(n);
    engine.store.flush();
    frames(0.0f);
  }

  Engine engine;
  Session session;
};

}  // namespace pf::test

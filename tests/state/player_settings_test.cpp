// The player's settings: kept across restarts under their own key, applied to the engine's
// audio and scale, a stored text of the wrong shape told and replaced by defaults, a failed
// write told; the language switch on the settings tab.
#include "state/player_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/fields.h"
#include "player/player_stats.h"
#include "services/start_menu.h"
#include "state/lang_manager.h"
#include "test_game.h"

namespace pf {
namespace {

namespace fs = std::filesystem;
using test::TestGame;

void call(TestGame& g, const std::string& op, std::vector<std::string> args = {}) {
  ASSERT_TRUE(g.engine.ops.call(op, args).ok) << op;
}

TEST(PlayerSettings, ChangesSurviveARestartAndReachTheEngine) {
  const fs::path dir = fs::current_path() / ("player_settings_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string store = (dir / "store.sqlite").string();
  {
    TestGame g(1, PF_SOURCE_DATA_DIR, store);
    g.newCareer();
    call(g, "PlayerStats.SetMusicVolume", {"0.3"});
    call(g, "PlayerStats.SetSoundVolume", {"-2"});  // clamped to silence
    call(g, "PlayerStats.SetUiScale", {"1.52"});    // to the scale's step
    EXPECT_FLOAT_EQ(g.engine.audio.musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(g.engine.audio.soundVolume, 0.0f);
    EXPECT_FLOAT_EQ(g.engine.uiScale, 1.5f);
    // The rows say it, and the steps go from where the value is.
    const SettingsPanel& st = PlayerStats::instance().settings;
    EXPECT_EQ(st.musicText.text, "Музыка 30%");
    EXPECT_EQ(st.musicSteps[0].args, std::vector<std::string>{"0.2"});
    EXPECT_FALSE(st.soundSteps[0].interactable);  // nowhere below silence
    EXPECT_EQ(st.scaleSteps[1].args, std::vector<std::string>{"1.75"});
  }
  {
    TestGame g(1, PF_SOURCE_DATA_DIR, store);
    g.session.openMenu();
    const Settings& v = PlayerSettings::instance().values();
    EXPECT_FLOAT_EQ(v.musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(v.soundVolume, 0.0f);
    EXPECT_FLOAT_EQ(v.uiScale, 1.5f);
    EXPECT_FLOAT_EQ(g.engine.audio.musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(g.engine.uiScale, 1.5f);
    EXPECT_FALSE(StartMenu::instance().problemNotice.active);
  }
  fs::remove_all(dir);
}

TEST(PlayerSettings, AStoredTextOfTheWrongShapeFallsBackAndIsTold) {
  struct Case {
    const char* stored;
    Settings expected;
    const char* told;  // in the start menu's notice; nullptr: nothing to tell
  };
  const Case cases[] = {
      {"громко", {}, "Настройки не удалось прочитать"},
      {"[0.5, 0.5, 1]", {}, "Настройки не удалось прочитать"},
      {R"({"musicVolume":"loud","uiScale":1.25})", {1.0f, 1.0f, 1.25f}, "musicVolume"},
      {R"({"soundVolume":0.5,"uiScale":9})", {1.0f, 0.5f, 2.0f}, "uiScale"},
      {R"({"musicVolume":0.5,"extra":true})", {0.5f, 1.0f, 1.0f}, nullptr},
      {R"({"gameSpeed":3,"uiScale":1.25})", {1.0f, 1.0f, 1.25f, 1}, "gameSpeed"},
      {R"({"gameSpeed":4})", {1.0f, 1.0f, 1.0f, 4}, nullptr},
      {"{}", {}, nullptr},
  };
  for (const Case& c : cases) {
    TestGame g;
    g.engine.store.set(PlayerSettings::kKey, c.stored);
    g.session.openMenu();
    const Settings& v = PlayerSettings::instance().values();
    EXPECT_FLOAT_EQ(v.musicVolume, c.expected.musicVolume) << c.stored;
    EXPECT_FLOAT_EQ(v.soundVolume, c.expected.soundVolume) << c.stored;
    EXPECT_FLOAT_EQ(v.uiScale, c.expected.uiScale) << c.stored;
    EXPECT_EQ(v.gameSpeed, c.expected.gameSpeed) << c.stored;
    EXPECT_FLOAT_EQ(g.engine.uiScale, c.expected.uiScale) << c.stored;
    const StartMenu& m = StartMenu::instance();
    if (c.told) {
      EXPECT_TRUE(m.problemNotice.active) << c.stored;
      EXPECT_NE(m.problemText.text.find(c.told), std::string::npos) << m.problemText.text;
    } else {
      EXPECT_FALSE(m.problemNotice.active) << c.stored << ": " << m.problemText.text;
    }
    // The next change stores the settings whole again.
    ASSERT_TRUE(PlayerSettings::instance().setMusicVolume(0.25f));
    g.frames(0.016f, 2);  // it settles and goes to the store
    PlayerSettings::instance().load();
    EXPECT_TRUE(PlayerSettings::instance().problem().empty()) << c.stored;
    EXPECT_FLOAT_EQ(PlayerSettings::instance().values().uiScale, c.expected.uiScale);
  }
}

// A drag calls the slider's operation on every frame the knob moves: each step is heard at once,
// and the store is written once, when the knob stops. The store's slice runs after every frame,
// as the main loop runs it where there is no writer thread.
TEST(PlayerSettings, ADragWritesOnceWhenItStops) {
  TestGame g;
  g.engine.store.useWriterThread(false);
  g.newCareer();
  auto frame = [&g] {
    g.frames(0.016f);
    while (g.engine.store.runDeferred(1)) {
    }
  };
  frame();
  const unsigned before = g.engine.store.writeSerial();
  for (int percent = 20; percent <= 80; percent += 2) {
    call(g, "PlayerStats.SetMusicVolume", {"0." + std::to_string(percent)});
    frame();
    ASSERT_FLOAT_EQ(g.engine.audio.musicVolume, static_cast<float>(percent) / 100) << percent;
  }
  EXPECT_EQ(g.engine.store.writeSerial(), before);  // nothing written while it moves
  frame();                                          // the drag ended
  EXPECT_EQ(g.engine.store.writeSerial(), before + 1);
  frame();
  EXPECT_EQ(g.engine.store.writeSerial(), before + 1);
  Settings stored;
  ASSERT_TRUE(fields::fromJson(g.engine.store.get(PlayerSettings::kKey).value_or(""), stored));
  EXPECT_FLOAT_EQ(stored.musicVolume, 0.8f);
}

TEST(PlayerSettings, AFailedWriteIsToldAndTheValueStillApplies) {
  TestGame g;
  g.newCareer();
  ASSERT_TRUE(g.engine.store.exec("PRAGMA query_only=1"));
  const int before = g.engine.ops.notice.serial;
  call(g, "PlayerStats.SetMusicVolume", {"0.4"});
  EXPECT_FLOAT_EQ(g.engine.audio.musicVolume, 0.4f);
  g.frames(0.016f, 2);  // the change settles and goes to the store's writer
  EXPECT_FALSE(g.engine.store.flush());
  g.frames(0.016f);  // the write's outcome is told
  EXPECT_EQ(g.engine.ops.notice.serial, before + 1);
  EXPECT_NE(g.engine.ops.notice.text.find("Настройки не сохранились"), std::string::npos);
  EXPECT_FLOAT_EQ(g.engine.audio.musicVolume, 0.4f);
}

TEST(PlayerSettings, TheLanguageSwitchReopensTheGameInIt) {
  TestGame g;
  g.newCareer();
  PlayerStats::instance().Data.Money = Securelong(4321);
  ASSERT_EQ(LangManager::instance().code(), "ru_RU");
  call(g, "PlayerStats.SwitchLanguage");
  EXPECT_EQ(g.engine.store.get("Language").value_or(""), "en_US");
  EXPECT_EQ(LangManager::instance().code(), "en_US");
  g.frames(0.016f);  // the screen opens again after the frame
  ASSERT_EQ(g.session.screen(), 1);
  EXPECT_EQ(PlayerStats::instance().settings.musicText.text, "Music 100%");
  EXPECT_EQ(PlayerStats::instance().Data.Money.value(), 4321);  // the career came along
  call(g, "PlayerStats.SwitchLanguage");
  g.frames(0.016f);
  EXPECT_EQ(PlayerStats::instance().settings.musicText.text, "Музыка 100%");
}

}  // namespace
}  // namespace pf
